/*
 * Builds the strip along the top of the menu and hands its live widgets to a SharedMenusController
 * on the bar's own node. buildTopBar makes the bar and the controller first, because the helpers
 * that follow write their labels, images and nodes into it. Clicks are split: profile and settings
 * call the MenuController, while coins, tickets and the vip badge call the SharedMenusController.
 * Three panels hang below the bar, switched off, and a PanelFigure on each reads its number when
 * enabled. The layer for flying prizes is the bar's sibling, added last.
 */
#include <cmath>

#include <map>

#include "app/application_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/widgets/display_widgets.h"
#include "modes/racing/racing_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

constexpr float barHeight = 10 * grid::unit;

/// A count with its sign in front, such as the coins.
ui::Text& count(Node& parent, std::string name, const char* sign, Color tone) {
    // The plate is the parent of both texts, but the caller gets the figure back, so anything
    // meant for the plate has to be reached through the figure's parent.
    auto& plate = ui::add<ui::Image>(parent, name, ui::Sprite{"kit/panel"});
    plate.skew = kit::panelLean;
    plate.rect().size({22 * grid::unit, 6 * grid::unit});
    auto& symbol = ui::add<ui::Text>(plate.node(), "sign", sign,
                                     ui::TextStyle{.font = ui::Font::Bold, .size = 30}, tone);
    symbol.rect().place(ui::anchor::left, {grid::unit, 0}, {6 * grid::unit, 5 * grid::unit});
    // The sign ends at 1 + 6 = 7 units, where the figure begins, which leaves the figure 22 - 7 -
    // 2 = 13 units. Right alignment keeps the last digit in place as the amount grows.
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
    // The button sits on the plate itself, so the whole profile area is one click target.
    plate.node().add<ui::Button>(BIND(menu, buttonProfileClicked));

    auto& face = ui::add<ui::Image>(plate.node(), "picture", ui::Sprite{"kit/round"});
    face.type = ui::ImageType::Simple;
    face.rect().place(ui::anchor::left, {grid::unit, 0}, {6 * grid::unit, 6 * grid::unit});
    // The glyph is a child of the picture, while the controller is given the picture's image and
    // not the glyph.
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

    // The level takes the rightmost 2 to 8 units of the 44-unit plate, so it starts at 36. The
    // name and the bar both end at 9 + 26 = 35, one unit short of it; widening either means moving
    // the level.
    auto& level =
        ui::add<ui::Text>(plate.node(), "level", "1",
                          ui::TextStyle{.font = ui::Font::Heading, .size = 30}, palette::amber);
    level.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {6 * grid::unit, 6 * grid::unit});
    top.levelLabel = level;

    auto& track = ui::add<ui::Image>(plate.node(), "levelBar", ui::Sprite{}, palette::steel);
    track.skew = kit::buttonLean;
    track.rect().place(ui::anchor::bottomLeft, {9 * grid::unit, 1.5f * grid::unit},
                       {26 * grid::unit, 1.25f * grid::unit});
    // Negative edges push the glow 4 beyond the track on all sides. It starts at alpha 0, so it is
    // present but invisible until its colour is changed, and it is added before the fill so that
    // it lies beneath it.
    auto& glow =
        ui::add<ui::Image>(track.node(), "glow", ui::Sprite{}, palette::amber.withAlpha(0));
    glow.rect().stretch(ui::Edges::all(-4));
    top.levelGlow = glow;
    // The fill is stretched over the full track and cut horizontally, so progress is set as a
    // share of the image and the rect keeps its size.
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    fill.type = ui::ImageType::Simple;
    fill.fill = ui::Fill::Horizontal;
    fill.rect().stretch();
    top.levelBar = fill;
}

void addCounts(Node& bar, menus::SharedMenusController& top, menus::MenuController& menu) {
    auto& counts = kit::row(bar, "counts", grid::gap);
    // The width of 0 is only a start: fitWidth takes it from the row's contents. With the pivot on
    // the right edge, the row then grows leftwards and stays 2 units from the bar's end.
    counts.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {0, 8 * grid::unit});
    counts.rect().pivot(ui::anchor::right);
    counts.fitWidth = true;
    counts.alignment = ui::anchor::center;
    top.coinsLabel = count(counts.node(), "coins", "©", palette::amber);
    // count returned the figure, so its parent is the plate, and the button covers sign and number
    // together. The label must be assigned before this line uses it.
    top.coinsLabel->node().parent()->add<ui::Button>(BIND(top, buttonCoinClicked));
    top.ticketsLabel = count(counts.node(), "tickets", "®", palette::paper);
    top.ticketsLabel->node().parent()->add<ui::Button>(BIND(top, buttonTicketClicked));
    auto& vip = ui::add<ui::Image>(counts.node(), "vip", ui::Sprite{"menu/vip0"});
    vip.node().add<ui::Button>(BIND(top, buttonVipLevelClicked));
    vip.type = ui::ImageType::Simple;
    vip.preserveAspect = true;
    vip.rect().size({6 * grid::unit, 6 * grid::unit});
    top.vipLevel = vip;
    // Six sprites, menu/vip0 to menu/vip5, are appended so that the index equals the number in the
    // name. The list has to start empty for that to hold, which it does for the controller
    // buildTopBar has just added.
    for (int i = 0; i <= 5; ++i) top.vipIcons.emplace_back(fmt::format("menu/vip{}", i));
    auto& settings = kit::iconButton(counts.node(), "settings", kit::icons::settings,
                                     BIND(menu, buttonSettingsClicked));
    // This node goes to the MenuController, unlike the other references gathered in this function.
    menu.settingsButtonGO = settings.node();
}

constexpr float panelHeight = 6 * grid::unit;

/// A plate that hangs under the counts while its screen shows: a sign, a caption and a figure.
struct BarPanel {
    // The members are references into the node tree, which owns the widgets. A BarPanel is just a
    // handle for finishing a plate and must not outlive it.
    Node& node;
    Node& sign;  // where the sign stands, at the plate's left
    ui::Text& figure;
};

// Makes the shared shell of the three panels. They all take the same spot, so two shown at once
// would cover each other. The caller fills in the sign and attaches the source of the figure.
BarPanel barPanel(Node& bar, std::string name, const char* caption) {
    auto& plate = ui::add<ui::Image>(bar, std::move(name), ui::Sprite{"kit/panel"});
    plate.skew = kit::panelLean;
    // With the pivot at the bottom right, the plate's lower edge lies 6 + 1 = 7 units under the
    // bar's, so its top leaves a gap of one unit below the bar.
    plate.rect().place(ui::anchor::bottomRight, {-2 * grid::unit, -panelHeight - grid::unit},
                       {34 * grid::unit, panelHeight});
    plate.rect().pivot(ui::anchor::bottomRight);
    auto& sign = ui::addRect(plate.node(), "sign");
    sign.place(ui::anchor::left, {grid::unit, 0}, {5 * grid::unit, 5 * grid::unit});
    auto& title = ui::add<ui::Text>(
        plate.node(), "caption", "",
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 20, .minSize = 12, .alignment = ui::anchor::left},
        palette::muted);
    title.term(caption);
    // The caption runs from 7 units at the left to 12 at the right, 15 of the plate's 34. The
    // figure needs those last 12: 10 for itself and 2 of margin.
    title.rect().stretch({.left = 7 * grid::unit, .right = 12 * grid::unit});
    auto& figure = ui::add<ui::Text>(
        plate.node(), "figure", "",
        ui::TextStyle{
            .font = ui::Font::Heading, .size = 28, .minSize = 16, .alignment = ui::anchor::right},
        palette::amber);
    figure.rect().place(ui::anchor::right, {-2 * grid::unit, 0}, {10 * grid::unit, panelHeight});
    // The plate is off before addPanels attaches a PanelFigure, whose text is fetched on enabling
    // and so belongs to the moment the panel is shown.
    plate.node().setActive(false);
    return {plate.node(), sign.node(), figure};
}

ui::Text& glyphSign(Node& sign, const char* glyph) {
    auto& icon = ui::add<ui::Text>(
        sign, "icon", glyph, ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::amber);
    icon.rect().stretch();
    return icon;
}

/// Keeps a panel's figure up to date while it shows.
class PanelFigure : public Component {
public:
    Ref<ui::Text> figure;
    // Supplies the finished text. It is called again on each enable, so it should read current
    // state and not a value captured while building.
    std::function<std::string()> read;

private:
    void onEnable() override {
        // Both members are assigned after the component is added, so an enable that came before
        // that would find them empty and must do nothing.
        if (figure && read) figure->text(read());
    }
};

// Adds up progress over all maps as "won/all". Maps of 5 and 6 races with lastRaceId 5 and 2 give
// "7/11". Without a racing controller the text is empty.
std::string careerRacesWon() {
    const auto racing = modes::RacingController::instance();
    if (!racing) return {};
    int won = 0, all = 0;
    for (const modes::Maps& map : racing->maps) {
        // The clamp keeps one map from adding less than nothing or more than its own races: with 5
        // races, a lastRaceId of -1 counts 0 and one of 9 counts 5, so the first number cannot
        // pass the second.
        won += std::clamp(map.lastRaceId, 0, int(map.races.size()));
        all += int(map.races.size());
    }
    return fmt::format("{}/{}", won, all);
}

// One boss is counted per map, beaten when the map is complete: 3 complete maps out of 8 read
// "3/8".
std::string bossesBeaten() {
    const auto racing = modes::RacingController::instance();
    if (!racing) return {};
    const auto beaten = std::ranges::count_if(racing->maps, &modes::Maps::isComplete);
    return fmt::format("{}/{}", beaten, racing->maps.size());
}

/// The rooms are listed several times over: each counts once.
std::string ridersOnline() {
    std::map<int, int> rooms;
    for (const app::MultiPlayerGameType& room :
         app::ApplicationController::instance()->syncedData.gameTypes) {
        // Keyed by room, so a repeated listing overwrites the count instead of adding to it, and
        // the last one stands. Rooms 1, 2 and 1 again with 40, 10 and 40 online make 50 riders,
        // not 90.
        rooms[room.RoomID] = room.Online;
    }
    int riders = 0;
    for (const auto& [id, online] : rooms) riders += online;
    return formatThousands(riders);
}

/// Riders' flags on a turning globe; each shows while it is on the near side.
void addGlobe(Node& sign) {
    // The globe fills its sign, inside the panel.
    auto& body = ui::add<ui::Image>(sign, "globe", ui::Sprite{"menu/globe"});
    body.type = ui::ImageType::Simple;
    body.round = true;
    body.rect().stretch();
    body.rect().pivot({0.5f, 0.5f});
    // The markers turn unseen about the globe's axis, through its middle, near enough to it that
    // the flags drawn flat over them stay on its face.
    Node& axis = body.node().addChild("axis");
    // The markers lie at radius 0.5 in the axis's space, so this scale puts them 1.8 units from
    // the centre of a sign whose half-width is 2.5.
    axis.localScale(Vec3{3.6f * grid::unit});
    auto& world = axis.add<menus::World>();
    // The number is a latitude in degrees, negative to the south. Longitude comes from the
    // position in the list: eight entries at 45 degrees close the circle, so adding or removing
    // one means changing that step too.
    const std::pair<const char*, float> riders[] = {{"us", 20},  {"br", -25}, {"de", 35},
                                                    {"za", -20}, {"in", 10},  {"jp", 25},
                                                    {"au", -30}, {"mx", 5}};
    for (std::size_t i = 0; i < std::size(riders); ++i) {
        const auto [country, latitude] = riders[i];
        const float yaw = 45.f * float(i), up = latitude * engine::pi / 180;
        const float across = yaw * engine::pi / 180;
        Node& marker = axis.addChild(country);
        // Turns latitude and longitude into a point on the sphere. For "de", third in the list,
        // yaw is 90 and latitude 35, which gives about (0.41, 0.29, 0).
        marker.localPosition({0.5f * std::cos(up) * std::sin(across), 0.5f * std::sin(up),
                              0.5f * std::cos(up) * std::cos(across)});
        marker.localEulerAngles({0, yaw, 0});
        // The flag is a child of the sign and not of its marker, so it takes on neither the axis's
        // scale nor its turning. The pair pushed into world.points is what links the two.
        auto& flag = ui::add<ui::Image>(sign, std::string("flag_") + country,
                                        ui::Sprite::staged(fmt::format("flags/{}.png", country)));
        flag.type = ui::ImageType::Simple;
        flag.rect().size({2.5f * grid::unit, 1.875f * grid::unit});
        world.points.push_back({.tranform = marker, .image = flag});
    }
}

void addPanels(Node& bar, menus::SharedMenusController& top) {
    // The captions are localization keys. The three panels differ only in sign, reading function
    // and the controller field that receives the plate.
    auto maps = barPanel(bar, "maps", "raceswon");
    glyphSign(maps.sign, glyph::trophy);
    auto& mapsFigure = maps.node.add<PanelFigure>();
    mapsFigure.figure = maps.figure;
    mapsFigure.read = careerRacesWon;
    top.maps = maps.node;

    auto gangs = barPanel(bar, "gangs", "bossesbeaten");
    glyphSign(gangs.sign, glyph::boss);
    auto& gangsFigure = gangs.node.add<PanelFigure>();
    gangsFigure.figure = gangs.figure;
    gangsFigure.read = bossesBeaten;
    top.gangsMenu = gangs.node;

    auto duels = barPanel(bar, "duels", "ridersonline");
    addGlobe(duels.sign);
    auto& duelsFigure = duels.node.add<PanelFigure>();
    duelsFigure.figure = duels.figure;
    duelsFigure.read = ridersOnline;
    top.onlineRacesMenu = duels.node;
}

/// Coins and tickets fly in over everything else of the menu.
void addFlights(Node& canvas, menus::SharedMenusController& top) {
    // Sits on the canvas and spans all of it, since the flights are not confined to the bar. Such
    // a layer would swallow the menu's clicks, so its group lets the pointer through.
    auto& flights = ui::addRect(canvas, "barFlights");
    flights.stretch();
    auto& group = flights.node().add<ui::CanvasGroup>();
    group.blocksPointer = false;
    auto& coins = ui::addRect(flights.node(), "coins");
    coins.stretch();
    top.coinParticles = coins.node().add<menus::PrizeFlight>();
    auto& tickets = ui::addRect(flights.node(), "tickets");
    tickets.stretch();
    top.ticketParticles = tickets.node().add<menus::PrizeFlight>();
    top.coinSprite = ui::Sprite{"icons/coin"};
    top.ticketSprite = ui::Sprite{"icons/ticket"};
}

}  // namespace

menus::SharedMenusController& buildTopBar(MenuParts parts) {
    auto& bar = ui::addRect(parts.canvas, "topBar");
    // Anchored along the canvas's top edge at full width; with the pivot at the top, the height
    // extends downwards.
    bar.stretch({0, 1}, {1, 1});
    bar.pivot(ui::anchor::top);
    bar.height(barHeight);
    auto& top = bar.node().add<menus::SharedMenusController>();
    top.containerGO = bar.node();
    // Added before the other children so that it lies behind them. It reaches 4 units below the
    // bar, so the fade from dark to clear spans 14 units and has no hard edge at the bar's end.
    auto& shade = ui::add<ui::Image>(bar.node(), "shade", ui::Sprite{}, colors::white);
    shade.gradient = ui::Image::Gradient{palette::ink.withAlpha(0.75f), palette::ink.withAlpha(0)};
    shade.rect().stretch({.bottom = -4 * grid::unit});
    addProfile(bar.node(), top, parts.menu);
    addCounts(bar.node(), top, parts.menu);
    addPanels(bar.node(), top);
    addFlights(parts.canvas, top);
    return top;
}

}  // namespace scenes
