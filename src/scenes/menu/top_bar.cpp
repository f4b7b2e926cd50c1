#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

constexpr float barHeight = 10 * grid::unit;

/// A count with its sign in front, such as the coins.
ui::Text& count(Node& parent, std::string name, const char* sign, Color tone) {
    auto& plate = ui::add<ui::Image>(parent, name, ui::Sprite{"kit/panel"});
    plate.skew = kit::panelLean;
    plate.rect().size({22 * grid::unit, 6 * grid::unit});
    auto& symbol = ui::add<ui::Text>(plate.node(), "sign", sign,
                                     ui::TextStyle{.font = ui::Font::Bold, .size = 30}, tone);
    symbol.rect().place(ui::anchor::left, {grid::unit, 0}, {6 * grid::unit, 5 * grid::unit});
    auto& figure = ui::add<ui::Text>(
        plate.node(), "figure", "0",
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 28, .minSize = 16, .alignment = ui::anchor::right},
        palette::paper);
    figure.rect().stretch({.left = 7 * grid::unit, .right = 2 * grid::unit});
    return figure;
}

void addProfile(Node& bar, menus::SharedMenusController& top, menus::MenuController& menu) {
    auto& plate = ui::add<ui::Image>(bar, "profile", ui::Sprite{"kit/panel"});
    plate.skew = kit::panelLean;
    plate.rect().place(ui::anchor::left, {2 * grid::unit, 0}, {44 * grid::unit, 8 * grid::unit});
    plate.node().add<ui::Button>(BIND(menu, buttonProfileClicked));

    auto& face = ui::add<ui::Image>(plate.node(), "picture", ui::Sprite{"kit/round"});
    face.type = ui::ImageType::Simple;
    face.rect().place(ui::anchor::left, {grid::unit, 0}, {6 * grid::unit, 6 * grid::unit});
    auto& glyphText =
        ui::add<ui::Text>(face.node(), "icon", glyph::rider,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 32}, palette::paper);
    glyphText.rect().stretch();
    top.userPicture = face;

    // A name may be anything a player types: shown as it stands, never read for tags.
    auto& name = ui::add<ui::Text>(plate.node(), "username", "",
                                   ui::TextStyle{.font = ui::Font::Bold,
                                                 .size = 24,
                                                 .minSize = 12,
                                                 .alignment = ui::anchor::left,
                                                 .richText = false},
                                   palette::paper);
    name.rect().place(ui::anchor::topLeft, {9 * grid::unit, -grid::unit},
                      {26 * grid::unit, 3.5f * grid::unit});
    top.usernameLabel = name;

    auto& level =
        ui::add<ui::Text>(plate.node(), "level", "1",
                          ui::TextStyle{.font = ui::Font::Heading, .size = 30}, palette::amber);
    level.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {6 * grid::unit, 6 * grid::unit});
    top.levelLabel = level;

    auto& track = ui::add<ui::Image>(plate.node(), "levelBar", ui::Sprite{}, palette::steel);
    track.skew = kit::buttonLean;
    track.rect().place(ui::anchor::bottomLeft, {9 * grid::unit, 1.5f * grid::unit},
                       {26 * grid::unit, 1.25f * grid::unit});
    auto& glow =
        ui::add<ui::Image>(track.node(), "glow", ui::Sprite{}, palette::amber.withAlpha(0));
    glow.rect().stretch(ui::Edges::all(-4));
    top.levelGlow = glow;
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    fill.type = ui::ImageType::Simple;
    fill.fill = ui::Fill::Horizontal;
    fill.rect().stretch();
    top.levelBar = fill;
}

void addCounts(Node& bar, menus::SharedMenusController& top, menus::MenuController& menu) {
    auto& counts = kit::row(bar, "counts", grid::gap);
    counts.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {0, 8 * grid::unit});
    counts.rect().pivot(ui::anchor::right);
    counts.fitWidth = true;
    counts.alignment = ui::anchor::center;
    top.coinsLabel = count(counts.node(), "coins", "©", palette::amber);
    top.coinsLabel->node().parent()->add<ui::Button>(BIND(top, buttonCoinClicked));
    top.ticketsLabel = count(counts.node(), "tickets", "®", palette::paper);
    top.ticketsLabel->node().parent()->add<ui::Button>(BIND(top, buttonTicketClicked));
    auto& vip = ui::add<ui::Image>(counts.node(), "vip", ui::Sprite{"menu/vip0"});
    vip.node().add<ui::Button>(BIND(top, buttonVipLevelClicked));
    vip.type = ui::ImageType::Simple;
    vip.preserveAspect = true;
    vip.rect().size({6 * grid::unit, 6 * grid::unit});
    top.vipLevel = vip;
    for (int i = 0; i <= 5; ++i) top.vipIcons.emplace_back(fmt::format("menu/vip{}", i));
    auto& settings = kit::iconButton(counts.node(), "settings", kit::icons::settings,
                                     BIND(menu, buttonSettingsClicked));
    menu.settingsButtonGO = settings.node();
}

}  // namespace

menus::SharedMenusController& buildTopBar(MenuParts parts) {
    auto& bar = ui::addRect(parts.canvas, "topBar");
    bar.stretch({0, 1}, {1, 1});
    bar.pivot(ui::anchor::top);
    bar.height(barHeight);
    auto& top = bar.node().add<menus::SharedMenusController>();
    top.containerGO = bar.node();
    auto& shade = ui::add<ui::Image>(bar.node(), "shade", ui::Sprite{}, colors::white);
    shade.gradient = ui::Image::Gradient{palette::ink.withAlpha(0.75f), palette::ink.withAlpha(0)};
    shade.rect().stretch({.bottom = -4 * grid::unit});
    addProfile(bar.node(), top, parts.menu);
    addCounts(bar.node(), top, parts.menu);
    return top;
}

}  // namespace scenes
