/*
 * Builds the bar that shows a mission's title, its state as one of three icons, and a row of
 * counters. The widgets are made once, with placeholder text, and handed to the missions
 * controller, which sits on the canvas node and fills and shows them during the run. The bar's
 * container, the icons and the counters all start hidden.
 */
#include "scenes/race/mission_bar.h"

#include "app/localization_terms.h"
#include "modes/missions/missions_ui_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using app::term;
namespace grid = kit::grid;
namespace palette = kit::palette;

// The icon fills its parent, and the three icons share one parent, so they lie on top of each
// other: two active at once would be drawn together.
Node& statusIcon(Node& parent, std::string name, const char* glyph, Color color) {
    ui::TextStyle style{.font = ui::Font::Icons, .size = 40, .alignment = ui::anchor::center};
    auto& icon = ui::add<ui::Text>(parent, std::move(name), glyph, style, color);
    icon.rect().stretch();
    icon.node().setActive(false);
    return icon.node();
}

/// A counter: its caption over its figure, hidden until the race first fills it.
void counter(Node& parent, modes::MissionsUIController::Stat& stat, std::string caption) {
    // The node takes its name from the stat's key, while the caption comes from the caller.
    auto& box = ui::add<ui::Image>(parent, std::string(stat.key), ui::Sprite{"kit/button_steel"});
    box.skew = kit::buttonLean;
    box.rect().width(15 * grid::unit);
    box.color(colors::white.withAlpha(0.8f));
    auto& value = kit::heading(box.node(), "value", "0", 28);
    value.rect().stretch(
        {.left = grid::unit, .bottom = grid::unit, .right = grid::unit, .top = 2 * grid::unit});
    auto& name = kit::label(box.node(), "caption", std::move(caption), 14, palette::muted);
    name.rect().stretch({.left = grid::unit, .bottom = 4 * grid::unit, .right = grid::unit});
    box.node().setActive(false);
    stat.widget = &box.node();
    stat.value = &value;
    stat.caption = &name;
}

}  // namespace

// Canvas order 6 is one above the 5 of the figures' canvas, so the bar is drawn over it where they
// meet.
modes::MissionsUIController& buildMissionBar(Node& root) {
    auto& canvas = ui::Canvas::create(root, "missionBar", 6);
    auto& bar = canvas.node().add<modes::MissionsUIController>();
    auto& container = ui::addRect(canvas.node(), "container");
    // Between the pause and camera buttons, which stand in the upper corners, and under the
    // badges that hang from the figures.
    container.stretch({0, 1}, {1, 1},
                      {.left = 24 * grid::unit,
                       .bottom = -31 * grid::unit,
                       .right = 24 * grid::unit,
                       .top = 17 * grid::unit});
    bar.missionsContainer = &container.node();

    auto& strip = kit::panel(container.node(), "panel");
    strip.rect().stretch({0, 1}, {1, 1}, {.bottom = -7 * grid::unit});
    auto& icons = ui::addRect(strip.node(), "icon");
    icons.place(ui::anchor::left, {grid::gap, 0}, {5 * grid::unit, 5 * grid::unit});
    bar.iconRocket = &statusIcon(icons.node(), "iconRocket", "\ue52f", palette::amber);
    bar.iconCheck = &statusIcon(icons.node(), "iconCheck", kit::icons::check, rgb(0x43d675));
    bar.iconFailed = &statusIcon(icons.node(), "iconFailed", kit::icons::close, rgb(0xff4d4d));
    auto& title = kit::label(strip.node(), "title", "", 26);
    title.editStyle().alignment = ui::anchor::left;
    title.editStyle().minSize = 16;
    title.rect().stretch({.left = 8 * grid::unit, .right = grid::gap});
    bar.title = &title;

    auto& counters = kit::row(container.node(), "counters", grid::unit);
    counters.rect().stretch({0, 0}, {1, 0}, {.top = 8 * grid::unit});
    // Paired with `bar.stats` by index, and the loop runs to the size of `stats`: both must keep
    // the same order, and a new stat needs its caption here.
    const char* captions[] = {"time_left", "nearmiss2", "wronglane", "eliminated_police"};
    for (std::size_t i = 0; i < bar.stats.size(); ++i) {
        counter(counters.node(), bar.stats[i], term(captions[i]));
    }
    // Only the container is switched off. The controller is on the canvas node above it, which
    // stays active, so it can still show the bar later.
    container.node().setActive(false);
    return bar;
}

}  // namespace scenes
