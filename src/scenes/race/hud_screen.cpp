#include "race/hud/in_game_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/race/police_hud.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

using kit::palette::amber, kit::palette::paper, kit::palette::muted;

/// A figure of the run with its caption, in a slot that leaves room for a badge on its right.
struct Figure {
    ui::RectTransform& panel;
    ui::Text& value;
    ui::Text& unit;
    ui::Image& badge;
    ui::Text& badgeText;
};

Figure figure(Node& bar, std::string name, Vec2 anchor, Vec2 at, std::string unit) {
    auto& slot = ui::addRect(bar, name);
    slot.place(anchor, at, {kit::grid::unit * 36, kit::grid::unit * 8});

    auto& badge = ui::add<ui::Image>(slot.node(), "badge", ui::Sprite{"kit/button_steel"});
    badge.skew = kit::buttonLean;
    badge.rect().place(ui::anchor::right, {0, 0}, {kit::grid::unit * 16, kit::grid::unit * 6});
    auto& badgeText = kit::label(badge.node(), "text", "", 22);
    badgeText.editStyle().font = ui::Font::Heading;
    badgeText.rect().stretch(ui::Edges::symmetric(kit::grid::unit, 0));
    badge.node().setActive(false);

    auto& panel = kit::panel(slot.node(), "panel");
    panel.color(colors::white.withAlpha(0.9f));
    panel.rect().place(ui::anchor::center, {2, 0}, {kit::grid::unit * 24, kit::grid::unit * 8});
    auto& value = kit::heading(panel.node(), "value", "0", 40);
    value.editStyle().alignment = ui::anchor::right;
    value.rect().stretch({.left = kit::grid::unit * 2, .right = kit::grid::unit * 9});
    auto& unitText = kit::label(panel.node(), "unit", std::move(unit), 20, muted);
    unitText.editStyle().alignment = ui::anchor::left;
    unitText.rect().stretch({.left = kit::grid::unit * 16, .right = kit::grid::unit});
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

race::InGameController& buildHud(Node& root) {
    auto& canvas = ui::Canvas::create(root, "hud", 5);
    auto& hud = canvas.node().add<race::InGameController>();
    hud.container = canvas.node();

    hud.brokenGlassLeftGO = crackedGlass(canvas.node(), "glassLeft", true).node();
    hud.brokenGlassRightGO = crackedGlass(canvas.node(), "glassRight", false).node();

    auto& bar = ui::addRect(canvas.node(), "bar");
    bar.stretch({0, 1}, {1, 1}, {.bottom = -kit::grid::unit * 13});
    bar.ignoresLayout = true;
    const Figure speed =
        figure(bar.node(), "speed", ui::anchor::left, {kit::grid::unit * 25, 0}, "kmh");
    const Figure score = figure(bar.node(), "score", ui::anchor::center, {0, 0}, "");
    const Figure distance =
        figure(bar.node(), "distance", ui::anchor::right, {-kit::grid::unit * 25, 0}, "KM");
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
    timer.rect().place(ui::anchor::center, {0, 60}, {800, 260});
    timer.node().setActive(false);
    hud.timerLabel = timer;
    return hud;
}

}  // namespace scenes
