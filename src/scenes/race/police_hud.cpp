/*
 * Builds the police panel of a chase: glowing lights along the top, and a box with the chase's
 * level, the count of eliminated cars and a badge for each rank. Helpers make the parts and store
 * their addresses in the police controller, which changes them during the chase. The controller
 * sits on an outer node that stays active, while everything visible hangs in a container that
 * starts hidden.
 */
#include "scenes/race/police_hud.h"

#include <fmt/format.h>

#include "app/localization_terms.h"
#include "race/traffic/police_ui_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {

namespace {

using app::term;
namespace grid = kit::grid;
namespace palette = kit::palette;

/// Red and blue glows along the top of the screen.
ui::CanvasGroup& lights(Node& parent) {
    auto& area = ui::addRect(parent, "lights");
    area.stretch({0, 1}, {1, 1}, {.bottom = -22 * grid::unit});
    auto& group = area.node().add<ui::CanvasGroup>();
    // The strip covers the full width of the upper screen, so it must let touches through to what
    // lies below. Alpha 0 keeps it unseen, even with the container shown, until the alpha is
    // raised.
    group.blocksPointer = false;
    group.alpha(0);
    const std::pair<const char*, Color> halves[] = {{"red", engine::rgb(0xff2030)},
                                                    {"blue", engine::rgb(0x2a6cff)}};
    // Each glow takes half the width: red from 0 to 0.5, blue from 0.5 to 1.
    for (int i = 0; i < 2; ++i) {
        auto& glow = ui::add<ui::Image>(area.node(), halves[i].first);
        // Fades from three quarters opaque to nothing in the same colour, so the glow ends without
        // a hard edge.
        glow.gradient =
            ui::Image::Gradient{halves[i].second.withAlpha(0.75f), halves[i].second.withAlpha(0)};
        glow.rect().stretch({0.5f * float(i), 0}, {0.5f * float(i + 1), 1});
    }
    return group;
}

/// The chase's level as a bar, with its figure at the end.
void levelBar(Node& parent, race::PoliceUIController& police) {
    auto& line = kit::row(parent, "level", grid::unit);
    line.rect().height(3 * grid::unit);
    kit::label(line.node(), "caption", term("Level"), 22, palette::muted)
        .rect()
        .width(11 * grid::unit);
    auto& track = ui::add<ui::Image>(line.node(), "track", ui::Sprite{}, palette::steel);
    track.skew = kit::buttonLean;
    // The track takes the width that the caption's 11 units and the figure's 4 leave in the row.
    track.rect().height(grid::gap).flex = 1;
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    fill.skew = kit::buttonLean;
    fill.rect().stretch();
    police.difficultyFG = &fill;
    police.difficultyLabel = &kit::label(line.node(), "figure", "0", 26, palette::amber);
    police.difficultyLabel->rect().width(4 * grid::unit);
}

/// A round badge for each police rank, with the number of its cars on the road.
void rankBadges(Node& parent, race::PoliceUIController& police) {
    static constexpr Color ranks[] = {engine::rgb(0x4d8df0), engine::rgb(0xf0a030),
                                      engine::rgb(0xe04040)};
    auto& line = kit::row(parent, "ranks", grid::unit);
    line.rect().height(5 * grid::unit);
    // The bound matches the three colours above and the slots of `badges` and `badgeValues`: a
    // further rank needs room in all of them. Index 0 is the node "police1".
    for (std::size_t i = 0; i < 3; ++i) {
        auto& badge = ui::add<ui::Image>(line.node(), fmt::format("police{}", i + 1),
                                         ui::Sprite{"ui/circle"}, ranks[i]);
        badge.rect().size({5 * grid::unit, 5 * grid::unit});
        auto& value = kit::label(badge.node(), "value", "0", 24, palette::ink);
        value.editStyle().alignment = ui::anchor::center;
        value.rect().stretch();
        badge.node().setActive(false);
        police.badges[i] = &badge.node();
        police.badgeValues[i] = &value;
    }
}

}  // namespace

race::PoliceUIController& buildPoliceHud(Node& hud) {
    auto& root = ui::addRect(hud, "police");
    root.stretch();
    auto& police = root.node().add<race::PoliceUIController>();
    auto& container = ui::addRect(root.node(), "container");
    container.stretch();
    police.policeContainer = &container.node();
    // Made before the panel, so the lights lie behind it.
    police.policeLights = &lights(container.node());

    auto& box = kit::panel(container.node(), "panel");
    box.rect().place(ui::anchor::left, {3 * grid::unit, 6 * grid::unit},
                     {34 * grid::unit, 26 * grid::unit});
    // The rows are 4, 3, 3 and 5 units high; with three spaces of one unit they need 18 of the
    // panel's 26, and the rest covers the margins.
    auto& body = kit::column(box.node(), "body", grid::unit);
    body.rect().stretch({.left = grid::gap + grid::unit,
                         .bottom = grid::gap,
                         .right = grid::gap,
                         .top = grid::gap});
    kit::heading(body.node(), "title", term("Police"), 30).rect().height(4 * grid::unit);
    levelBar(body.node(), police);
    auto& taken = kit::row(body.node(), "eliminated", grid::unit);
    // The caption below flexes, which pushes the figure to the right end of the row.
    taken.rect().height(3 * grid::unit);
    kit::label(taken.node(), "caption", term("eliminated_police"), 22, palette::muted).rect().flex =
        1;
    police.eliminatedValueLabel = &kit::label(taken.node(), "figure", "0", 26);
    police.eliminatedValueLabel->rect().width(5 * grid::unit);
    rankBadges(body.node(), police);
    container.node().setActive(false);
    return police;
}

}  // namespace scenes
