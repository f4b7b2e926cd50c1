/*
 * Shows modal cards for a video and for a text. `card` builds a kept canvas with a dialog panel,
 * and the card's component is added to that panel, so destroying the panel's parent removes the
 * whole card. The video card counts down in `update` and answers through `finish`; the text card
 * just closes.
 */
#include "standins/cards.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"

namespace standins {
namespace {

/// A kept canvas over everything, darkened, with a dialog in its middle. The card's component
/// sits on the dialog's panel, whose parent is the canvas.
kit::Dialog card(const std::string& name, const std::string& title, float width) {
    auto& canvas = ui::Canvas::create(Scene::root(), name, 2000);
    Scene::keep(canvas.node());
    kit::backdrop(canvas.node());
    return kit::dialog(canvas.node(), "panel", title, width);
}

}  // namespace

void VideoCard::open(std::function<void(bool watched)> done) {
    auto box = card("videoCard", "Video", 60 * kit::grid::unit);
    auto& self = box.panel.node().add<VideoCard>();
    // Must not be empty: `finish` takes an empty `done` as already answered and leaves the card
    // open.
    self.done = std::move(done);

    // The seconds left, in a ring that empties with them.
    auto& dial = ui::addRect(box.body, "dial");
    dial.size({0, 18 * kit::grid::unit});
    auto& ring =
        ui::add<ui::Image>(dial.node(), "ring", ui::Sprite{"ui/ring"}, kit::palette::amber);
    ring.type = ui::ImageType::Simple;
    ring.fill = ui::Fill::Radial;
    ring.preserveAspect = true;
    ring.rect().place(ui::anchor::center, {0, 0}, Vec2{18 * kit::grid::unit});
    self.ring = ring;
    auto& count = kit::heading(dial.node(), "countdown", fmt::format("{:.0f}", length), 64);
    count.editStyle().alignment = ui::anchor::center;
    count.rect().stretch();
    self.countdown = count;

    kit::paragraph(box.body, "reward", "Watch to the end for your reward.", 24)
        .editStyle()
        .alignment = ui::anchor::center;
    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::close, "Close", BIND(self, buttonCloseClicked));
}

void VideoCard::update() {
    // Unscaled time keeps the countdown running while the game's time is stopped.
    left -= Time::unscaledDeltaTime();
    // Rounded up, so 0.2 s left still shows 1, and 0 appears only at the end.
    if (countdown) countdown->text(fmt::format("{:.0f}", std::ceil(std::max(left, 0.f))));
    if (ring) ring->fillAmount(std::max(left, 0.f) / length);
    if (left <= 0) finish(true);
}

void VideoCard::finish(bool watched) {
    if (!done) return;
    // Emptying `done` first lets the answer go out only once, however often `finish` is called.
    const auto answer = std::exchange(done, {});
    enabled(false);
    destroy(*node().parent());
    // Called last and from a local, since the card is already given up and the callback may open
    // another.
    answer(watched);
}

void TextCard::open(const std::string& title, const std::string& text) {
    auto box = card("textCard", title, 100 * kit::grid::unit);
    auto& self = box.panel.node().add<TextCard>();
    kit::paragraph(box.body, "text", text);
    auto& buttons = kit::buttonRow(box.body);
    kit::mainButton(buttons.node(), kit::icons::check, "Close", BIND(self, buttonCloseClicked));
}

void TextCard::buttonCloseClicked() {
    // The parent is the canvas, so the backdrop goes too; destroying the panel alone would leave
    // the screen dark.
    destroy(*node().parent());
}

}  // namespace standins
