#include "standins/cards.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"

namespace standins {
namespace {

constexpr Color shade = rgb(0x000000, 0.85f), panelColor = rgb(0x1d2a44), amber = rgb(0xffb21f);

/// A kept canvas over everything, with a dark panel in its middle.
Node& card(const std::string& name, Vec2 size) {
    auto& canvas = ui::Canvas::create(Scene::root(), name, 2000);
    Scene::keep(canvas.node());
    ui::add<ui::Image>(canvas.node(), "shade", ui::Sprite{}, shade).rect().stretch();
    auto& panel = ui::add<ui::Image>(canvas.node(), "panel", ui::Sprite{}, panelColor);
    panel.rect().place(ui::anchor::center, {0, 0}, size);
    return panel.node();
}

ui::Text& label(Node& panel, const std::string& name, const std::string& text, float size, Vec2 at,
                Vec2 extent) {
    ui::TextStyle style{.size = size, .wrap = true, .richText = false};
    auto& made = ui::add<ui::Text>(panel, name, text, style, colors::white);
    made.rect().place(ui::anchor::center, at, extent);
    return made;
}

template <class Owner>
void closeButton(Node& panel, Owner& owner, Vec2 at) {
    auto& button = ui::add<ui::Image>(panel, "close", ui::Sprite{}, amber);
    button.rect().place(ui::anchor::center, at, {200, 64});
    button.node().add<ui::Button>(BIND(owner, buttonCloseClicked));
    label(button.node(), "text", "Close", 28, {0, 0}, {200, 64});
}

}  // namespace

void VideoCard::open(std::function<void(bool watched)> done) {
    Node& panel = card("videoCard", {640, 400});
    auto& self = panel.add<VideoCard>();
    self.done = std::move(done);
    label(panel, "title", "Video", 40, {0, 120}, {600, 60});
    self.countdown =
        label(panel, "countdown", fmt::format("{:.0f}", length), 72, {0, 20}, {600, 100});
    closeButton(panel, self, {0, -130});
}

void VideoCard::update() {
    left -= Time::unscaledDeltaTime();
    if (countdown) countdown->text(fmt::format("{:.0f}", std::ceil(std::max(left, 0.f))));
    if (left <= 0) finish(true);
}

void VideoCard::finish(bool watched) {
    if (!done) return;
    const auto answer = std::exchange(done, {});
    enabled(false);
    destroy(*node().parent());
    answer(watched);
}

void TextCard::open(const std::string& title, const std::string& text) {
    Node& panel = card("textCard", {900, 560});
    auto& self = panel.add<TextCard>();
    label(panel, "title", title, 40, {0, 220}, {860, 60});
    label(panel, "text", text, 26, {0, 10}, {840, 340});
    closeButton(panel, self, {0, -220});
}

void TextCard::buttonCloseClicked() {
    destroy(*node().parent());
}

}  // namespace standins
