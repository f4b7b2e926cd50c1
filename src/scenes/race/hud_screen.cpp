#include "menus/widgets/display_widgets.h"
#include "race/hud/in_game_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/race/police_hud.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

using kit::palette::amber, kit::palette::paper, kit::palette::muted;

/// A figure of the run with its caption, and the badge that hangs under it while a streak runs.
struct Figure {
    ui::RectTransform& panel;
    ui::Text& value;
    ui::Text& unit;
    ui::Image& badge;
    ui::Text& badgeText;
};

// The three figures stand in a row about the middle, narrow enough to pass between the pause and
// camera buttons on a 4:3 screen; each badge hangs under its own panel, so none ever hides another.
constexpr float figureHeight = 8 * kit::grid::unit;
constexpr float figureGap = 3 * kit::grid::unit;
constexpr float badgeWidth = 15 * kit::grid::unit, badgeHeight = 5 * kit::grid::unit;

/// `badgeSide` is the corner of the slot under which the badge hangs: the outer one at the sides.
Figure figure(Node& bar, std::string name, float x, float width, std::string unit, Vec2 badgeSide) {
    auto& slot = ui::addRect(bar, name);
    slot.place(ui::anchor::center, {x, 0}, {width, figureHeight});

    auto& badge = ui::add<ui::Image>(slot.node(), "badge", ui::Sprite{"kit/button_steel"});
    badge.skew = kit::buttonLean;
    badge.rect().place(badgeSide, {0, -badgeHeight - kit::grid::unit / 2},
                       {badgeWidth, badgeHeight});
    auto& badgeText = kit::label(badge.node(), "text", "", 22);
    badgeText.editStyle().font = ui::Font::Heading;
    badgeText.editStyle().minSize = 14;
    badgeText.rect().stretch(ui::Edges::symmetric(kit::grid::unit, 0));
    badge.node().setActive(false);

    auto& panel = kit::panel(slot.node(), "panel");
    panel.color(colors::white.withAlpha(0.9f));
    panel.rect().place(ui::anchor::center, {0, 0}, {width, figureHeight});
    auto& value = kit::heading(panel.node(), "value", "0", 40);
    value.editStyle().alignment = ui::anchor::right;
    value.editStyle().minSize = 22;
    const bool hasUnit = !unit.empty();
    const float unitWidth = hasUnit ? 7 * kit::grid::unit : 0;
    value.rect().stretch({.left = kit::grid::unit * 2, .right = kit::grid::unit * 2 + unitWidth});
    auto& unitText = kit::label(panel.node(), "unit", std::move(unit), 20, muted);
    unitText.editStyle().alignment = ui::anchor::left;
    unitText.rect().place(ui::anchor::right, {-kit::grid::unit, 0}, {unitWidth, figureHeight});
    return {panel.rect(), value, unitText, badge, badgeText};
}

ui::Image& crackedGlass(Node& parent, std::string name, bool isLeft) {
    auto& glass = ui::add<ui::Image>(parent, std::move(name), ui::Sprite{"hud/cracked_glass"});
    glass.type = ui::ImageType::Simple;
    glass.blocksPointer = false;
    glass.rect().stretch(isLeft ? Vec2{0, 0} : Vec2{0.5f, 0}, isLeft ? Vec2{0.5f, 1} : Vec2{1, 1});
    glass.node().setActive(false);
    return glass;
}

}  // namespace

/// The banner of a near pass or of a ride against the traffic, over the road below the figures;
/// off until something prepares it, and off again once it has faded.
void buildNotification(Node& canvas, race::InGameController& hud) {
    auto& banner = ui::add<ui::Image>(canvas, "notification", ui::Sprite{"kit/button_steel"});
    banner.skew = kit::buttonLean;
    banner.rect().place(ui::anchor::center, {0, 120}, {46 * kit::grid::unit, 8 * kit::grid::unit});
    auto& line = kit::label(banner.node(), "text", "", 28);
    line.editStyle().font = ui::Font::Heading;
    line.editStyle().minSize = 16;
    line.rect().stretch(ui::Edges::symmetric(2 * kit::grid::unit, 0));
    auto& widget = banner.node().add<menus::NotificationWidget>();
    widget.notificationBG = widget.widget = banner;
    widget.notificationLabel = line;
    hud.notificationBG = banner;
    hud.notificationLabel = line;
    banner.enabled(false);
    line.enabled(false);
    widget.enabled(false);
}

race::InGameController& buildHud(Node& root) {
    auto& canvas = ui::Canvas::create(root, "hud", 5);
    auto& hud = canvas.node().add<race::InGameController>();
    hud.container = canvas.node();

    hud.brokenGlassLeftGO = crackedGlass(canvas.node(), "glassLeft", true).node();
    hud.brokenGlassRightGO = crackedGlass(canvas.node(), "glassRight", false).node();

    auto& bar = ui::addRect(canvas.node(), "bar");
    bar.stretch({0, 1}, {1, 1}, {.bottom = -kit::grid::unit * 13});
    bar.ignoresLayout = true;
    const float scoreWidth = 22 * kit::grid::unit, sideWidth = 25 * kit::grid::unit;
    const float sideX = (scoreWidth + sideWidth) / 2 + figureGap;
    const Figure speed =
        figure(bar.node(), "speed", -sideX, sideWidth, "kmh", ui::anchor::bottomLeft);
    const Figure score = figure(bar.node(), "score", 0, scoreWidth, "", ui::anchor::bottom);
    const Figure distance =
        figure(bar.node(), "distance", sideX, sideWidth, "KM", ui::anchor::bottomRight);
    // Its badge hangs under the panel, so the panel need not step aside for it.
    hud.badgeShownX = hud.badgeHiddenX = 0;
    hud.speedRect = speed.panel, hud.speedValueLabel = speed.value, hud.speedUnitLabel = speed.unit;
    hud.highSpeedBG = speed.badge, hud.highSpeedValueLabel = speed.badgeText;
    hud.scoreRect = score.panel, hud.scoreValueLabel = score.value;
    hud.multiplierBG = score.badge, hud.multiplierValueLabel = score.badgeText;
    hud.distanceRect = distance.panel, hud.distanceValueLabel = distance.value;
    hud.distanceUnitLabel = distance.unit;
    hud.wrongLaneBG = distance.badge, hud.wrongLaneValueLabel = distance.badgeText;

    // The multiplier's time drains along the foot of its badge.
    auto& drain = ui::add<ui::Image>(score.badge.node(), "drain", ui::Sprite{}, amber);
    drain.type = ui::ImageType::Simple;
    drain.rect().stretch({0, 0}, {1, 0}, {.left = 6, .right = 6, .top = -5});
    hud.multiplierFG = drain;

    buildPoliceHud(canvas.node());
    buildNotification(canvas.node(), hud);

    auto& pops = ui::addRect(canvas.node(), "nearPasses");
    pops.stretch();
    pops.pivot(ui::anchor::bottomLeft);
    hud.nearPassContainer = pops;
    for (int i = 0; i < 4; ++i) {
        ui::TextStyle style{.font = ui::Font::Heading, .size = 44, .alignment = ui::anchor::center};
        style.shadow = {colors::black, {2, -3}};
        auto& pop = ui::add<ui::Text>(pops.node(), fmt::format("pop{}", i), "", style, paper);
        pop.rect().anchors(ui::anchor::bottomLeft).pivot(ui::anchor::center).size({240, 60});
        pop.node().setActive(false);
        hud.nearPassTexts.push_back(pop);
    }

    ui::TextStyle countdown{
        .font = ui::Font::Heading, .size = 200, .alignment = ui::anchor::center};
    countdown.outline = {colors::white, 4};
    auto& timer = ui::add<ui::Text>(canvas.node(), "countdown", "", countdown);
    // Below the race's goal and its bonus, over the road ahead.
    timer.rect().place(ui::anchor::center, {0, 10}, {800, 260});
    timer.node().setActive(false);
    hud.timerLabel = timer;
    return hud;
}

}  // namespace scenes
