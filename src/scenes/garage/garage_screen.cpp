/*
 * Builds the garage's controls over the canvas and wires them to a GarageController that the
 * caller supplies. Each helper builds one region, binds its buttons to the controller and stores
 * the nodes in the controller's fields, so those fields are not filled until buildGarageScreen has
 * run. The item tabs' lists are left empty: the controller gets tileOf to make tiles with. Values,
 * prices and levels also start blank. The whole screen ends up inactive.
 */
#include "app/localization_terms.h"
#include "art/bikes/bike_models.h"
#include "engine/render/named_textures.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/share/share_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using menus::GarageController, menus::GarageTab, menus::GarageTabType;

// A row of 4.5 units holds a caption of 2.5 at its top and a bar of 1.5 raised by 0.25 at its
// foot, which leaves a quarter of a unit between them.
constexpr float statsWidth = 44 * grid::unit, rowHeight = 4.5f * grid::unit;
constexpr float ratingWidth = 10 * grid::unit;  // room for "666/1131"
constexpr float tabBarHeight = 8 * grid::unit, drawerHeight = 17 * grid::unit;
// In plain canvas measure, not grid units. tileOf repeats the width of 146 for the picture and the
// selection bar, and fits the price and the picture's height to this size, so those change with
// it.
constexpr Vec2 tileSize{146, 100};
constexpr Color decalGround = rgb(0x6e788c);  // a grey that white, black and colours all stand on

/// The captions of the five values, in the garage's order.
constexpr const char* valueTerms[] = {"maxspeed", "acceleration", "handling", "braking", "nitro"};
// The names passed to buttonUpgradeClicked and given to the buttons' nodes. They pair by index
// with valueTerms but are not the same strings: the first is "maxSpeed" here and "maxspeed" there.
constexpr const char* upgradeNames[] = {"maxSpeed", "acceleration", "handling", "braking", "nitro"};

// The index of a line is shared by valueTerms, barValues, bars and upgradeBars, so reordering the
// terms changes which value each bar stands for.
void addStats(Node& garageUi, GarageController& garage) {
    auto& panel = kit::panel(garageUi, "carProperties");
    // The height of zero is a start: the column layout fits it to the lines, and the pivot at the
    // top left makes the panel grow downwards.
    panel.rect().place(ui::anchor::topLeft, {3 * grid::unit, -9 * grid::unit}, {statsWidth, 0});
    panel.rect().pivot(ui::anchor::topLeft);
    auto& body = panel.node().add<ui::ColumnLayout>(grid::unit);
    body.padding = ui::Edges::symmetric(3 * grid::unit, grid::gap);
    body.fitHeight = true;
    body.stretchChildren = true;
    garage.carPropertiesGroup = panel.node().add<ui::CanvasGroup>();
    garage.carProperties = panel.node();

    auto& head = ui::addRect(panel.node(), "head");
    head.size({statsWidth, 6 * grid::unit});
    // The name and the rating share the line without meeting: the longest name shrinks to fit.
    auto& name = kit::heading(head.node(), "carName", "", 36);
    name.rect().stretch({.right = ratingWidth + grid::unit});
    garage.carName = name;
    auto& rating = ui::add<ui::Text>(
        head.node(), "rating", "",
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 22, .minSize = 14, .alignment = ui::anchor::right},
        palette::amber);
    // Anchored to the right edge and reaching 10 units left of it. The name stops 11 units from
    // that edge, which leaves one unit between them.
    rating.rect().stretch({1, 0}, {1, 1}, {.left = -ratingWidth});
    garage.carPRValue = rating;
    for (int i = 0; i < 5; ++i) {
        auto& line = ui::addRect(panel.node(), valueTerms[i]);
        line.size({statsWidth, rowHeight});
        auto& caption = kit::label(line.node(), "caption", "", 22, palette::muted);
        caption.term(valueTerms[i]);
        caption.rect().place(ui::anchor::topLeft, {0, 0}, {26 * grid::unit, 2.5f * grid::unit});
        auto& value = ui::add<ui::Text>(
            line.node(), "value", "",
            ui::TextStyle{
                .font = ui::Font::Bold, .size = 22, .minSize = 14, .alignment = ui::anchor::right},
            palette::paper);
        value.rect().place(ui::anchor::topRight, {0, 0}, {14 * grid::unit, 2.5f * grid::unit});
        garage.barValues[i] = value;
        auto& track = ui::add<ui::Image>(line.node(), "track", ui::Sprite{}, palette::steel);
        track.skew = kit::buttonLean;
        track.rect().place(ui::anchor::bottomLeft, {0, 0.25f * grid::unit},
                           {statsWidth - 5 * grid::unit, 1.5f * grid::unit});
        // Both fills start with no width at the track's left end and full height, and the
        // controller gets their rects to set the lengths. The pale base is added second and so
        // lies over the amber, which shows just where it reaches further.
        auto& upgraded = ui::add<ui::Image>(track.node(), "upgraded", ui::Sprite{}, palette::amber);
        upgraded.rect().stretch({0, 0}, {0, 1});
        garage.upgradeBars[i] = upgraded.rect();
        auto& base = ui::add<ui::Image>(track.node(), "base", ui::Sprite{}, palette::paper);
        base.rect().stretch({0, 0}, {0, 1});
        garage.bars[i] = base.rect();
        // Nitro is the last of the five values. Its line is kept separately as well, so this index
        // has to follow any change in the order of valueTerms.
        if (i == 4) garage.propertiesNitroGO = line.node();
    }
}

// Handed to the controller as its tileMaker. The button has no handler yet, and the badge and the
// selection bar are both active on a new tile, so whoever asks for the tile has to bind the one
// and set the others. The parts are told apart by their node names.
Node& tileOf(Node& list, GarageTabType kind) {
    auto& tile = ui::add<ui::Image>(list, "tile", ui::Sprite{}, palette::ink.withAlpha(0.8f));
    tile.rect().size(tileSize);
    tile.node().add<ui::Button>();
    auto& image = ui::add<ui::Image>(tile.node(), "image", ui::Sprite{}, colors::white);
    // 92 of the tile's 100 leaves 8 at the foot, where the selection bar of 6 fits without
    // covering the picture.
    image.rect().place(ui::anchor::top, {0, 0}, {146, 92});
    // A decal gets a plain ground with the mark laid on it. Any other kind gets a band of shine
    // and a fading reflection over its colour.
    if (kind == GarageTabType::Decal) {
        image.color(decalGround);
        auto& mark = ui::add<ui::RawImage>(image.node(), "decal");
        mark.uvRect = {{0.3f, 0.15f}, {0.98f, 0.92f}};  // the front half, where every decal shows
        mark.preserveAspect = true;
        mark.rect().stretch(ui::Edges::symmetric(grid::unit, grid::unit / 2));
    } else {
        auto& specular = ui::add<ui::Image>(image.node(), "specular", ui::Sprite{}, colors::white);
        // The anchors are shares of the picture's height: of 92, from about 57 to 72, a band some
        // 15 tall.
        specular.rect().stretch({0, 0.62f}, {1, 0.78f});
        auto& reflection =
            ui::add<ui::Image>(image.node(), "reflection", ui::Sprite{}, colors::white);
        reflection.gradient =
            ui::Image::Gradient{colors::white.withAlpha(0.35f), colors::white.withAlpha(0)};
        reflection.rect().stretch({0, 0.5f}, {1, 1});
    }
    // Lies over the lower part of the picture. A long price shrinks from 24 down to 14 to stay
    // within the 140.
    auto& price = ui::add<ui::Text>(
        tile.node(), "price", "", ui::TextStyle{.font = ui::Font::Bold, .size = 24, .minSize = 14},
        palette::amber);
    price.rect().place(ui::anchor::bottom, {0, 4}, {140, 36});
    // On a disc of its own, so that it reads on the palest paint as on the darkest.
    auto& badge =
        ui::add<ui::Image>(tile.node(), "purchase", ui::Sprite{"kit/round"}, colors::white);
    badge.rect().place(ui::anchor::topRight, {-4, -4}, {30, 30});
    auto& padlock =
        ui::add<ui::Text>(badge.node(), "lock", kit::icons::lock,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 20}, palette::paper);
    padlock.rect().stretch();
    auto& selected = ui::add<ui::Image>(tile.node(), "selected", ui::Sprite{}, palette::amber);
    selected.rect().place(ui::anchor::bottom, {0, 0}, {146, 6});
    return tile.node();
}

/// The decal tiles' pictures: each decal as it lies on the bodywork.
void defineDecalIcons() {
    for (const char* folder : art::decalFolders) {
        const std::string path = std::string{"Decals/"} + folder + "/icon";
        // A picture that is already defined is left alone, so building the screen again does not
        // define it twice.
        if (render::NamedTextures::isDefined(path)) continue;
        // The function captures the folder's pointer and not its text, so the names in
        // decalFolders must last as long as the picture may be drawn from it.
        render::NamedTextures::define(path, 128, 64,
                                      [folder] { return art::decalPicture(folder); });
    }
}

/// A drawer above the tabs: an item tab's holds its list of tiles, which scrolls sideways.
Node& drawer(Node& garageUi, std::string name, float rightMargin = 36 * grid::unit) {
    auto& strip = ui::add<ui::Image>(garageUi, std::move(name), ui::Sprite{"kit/panel"});
    strip.skew = kit::panelLean;
    // Anchored along the bottom edge, so the width follows the canvas less the two margins, while
    // the height is set on its own below.
    strip.rect().stretch({0, 0}, {1, 0}, {.left = 3 * grid::unit, .right = rightMargin});
    strip.rect().pivot(ui::anchor::bottom);
    // Keeps the margins' difference: x is the middle's offset from the canvas's middle.
    strip.rect().anchoredPosition(
        {(3 * grid::unit - rightMargin) / 2, tabBarHeight + 3 * grid::unit});
    strip.rect().height(drawerHeight);
    strip.node().setActive(false);
    return strip.node();
}

// The strip is at once the frame, the scroll view and the mask, and the list inside it is what
// moves. The colours, decals and tires drawers are all built here and report their drags to the
// same two handlers.
void addItemDrawer(Node& garageUi, GarageTab& tab, std::string name, GarageController& garage) {
    Node& strip = drawer(garageUi, std::move(name));
    auto& view = strip.add<ui::ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.onBeginDrag.add(BIND(garage, scrollerDragStarted));
    view.onEndDrag.add(BIND(garage, scrollerDragFinished));
    // Starts empty and with no width at the strip's left end. Fitting the width makes it grow to
    // the right as tiles are added, which gives the view something to scroll.
    auto& content = ui::add<ui::RowLayout>(strip, "list", grid::gap);
    content.rect().stretch({0, 0}, {0, 1});
    content.rect().pivot(ui::anchor::left);
    content.padding = ui::Edges::symmetric(3 * grid::unit, grid::gap);
    content.fitWidth = true;
    content.alignment = ui::anchor::left;
    // Cuts off the tiles that reach past the strip's ends.
    strip.add<ui::Mask>();
    view.content = content.rect();
    tab.container = strip;
}

// Unlike an item drawer this one has a fixed set of buttons, so it has no scroll view, list or
// mask. The index pairs upgradeNames with valueTerms and with the controller's level and price
// labels.
void addUpgradeDrawer(Node& garageUi, GarageController& garage) {
    // No price shows beside it, so it may reach across.
    Node& strip = drawer(garageUi, "upgrades", 3 * grid::unit);
    auto& row = kit::row(strip, "buttons", grid::gap);
    row.rect().stretch(ui::Edges::symmetric(3 * grid::unit, grid::gap));
    row.alignment = ui::anchor::center;
    for (int i = 0; i < 5; ++i) {
        auto& button =
            ui::add<ui::Image>(row.node(), upgradeNames[i], ui::Sprite{"kit/button_steel"});
        button.skew = kit::buttonLean;
        // Five buttons of 20 units take 100 units of width before the gaps. The height is 17 - 4 =
        // 13.
        button.rect().size({20 * grid::unit, drawerHeight - 4 * grid::unit});
        button.node().add<ui::Button>(
            BIND(garage, buttonUpgradeClicked, std::string{upgradeNames[i]}));
        auto& caption = kit::label(button.node(), "caption", "", 22, palette::muted);
        caption.term(valueTerms[i]);
        caption.editStyle().alignment = ui::anchor::center;
        caption.rect().place(ui::anchor::top, {0, -grid::unit}, {18 * grid::unit, 3 * grid::unit});
        auto& level = ui::add<ui::Text>(
            button.node(), "level", "",
            ui::TextStyle{.font = ui::Font::Heading, .size = 30, .minSize = 18}, palette::paper);
        level.rect().place(ui::anchor::center, {0, 0}, {18 * grid::unit, 5 * grid::unit});
        garage.upgradePercents[i] = level;
        auto& price = ui::add<ui::Text>(
            button.node(), "price", "",
            ui::TextStyle{.font = ui::Font::Bold, .size = 24, .minSize = 14}, palette::amber);
        price.rect().place(ui::anchor::bottom, {0, grid::unit},
                           {18 * grid::unit, 3.5f * grid::unit});
        garage.upgradeCoinLabels[i] = price;
        // The nitro button is kept separately too, under the same index as its line among the
        // stats.
        if (i == 4) garage.upgradeNitroGO = button.node();
    }
    garage.upgradesTab.container = strip;
}

// A tab is filled in two steps: the drawer helpers set its container, and the loop below sets its
// type, highlight, icon and button. A new tab needs both.
void addTabs(Node& garageUi, GarageController& garage) {
    addItemDrawer(garageUi, garage.colorsTab, "colors", garage);
    addItemDrawer(garageUi, garage.decalsTab, "decals", garage);
    addUpgradeDrawer(garageUi, garage);
    addItemDrawer(garageUi, garage.tiresTab, "tires", garage);

    auto& row = kit::row(garageUi, "tabs", grid::gap);
    row.rect().place(ui::anchor::bottomLeft, {3 * grid::unit, 2 * grid::unit}, {0, tabBarHeight});
    row.rect().pivot(ui::anchor::bottomLeft);
    row.fitWidth = true;
    garage.tabsGO = row.node();
    // The tab is held by reference, so the loop writes to the controller's own tabs even though
    // the table is const.
    const struct {
        GarageTab& tab;
        GarageTabType type;
        const char* icon;
        const char* caption;
    } tabs[] = {{garage.colorsTab, GarageTabType::Color, glyph::paint, "paint"},
                {garage.decalsTab, GarageTabType::Decal, glyph::decal, "decals"},
                {garage.upgradesTab, GarageTabType::Upgrades, glyph::upgrade, "upgrades"},
                {garage.tiresTab, GarageTabType::Tires, glyph::tire, "tires"}};
    for (const auto& each : tabs) {
        // Made without a handler, because tabClicked is given the button's node, which does not
        // exist until this call returns. The handler is added a few lines down.
        auto parts = kit::button(row.node(), each.icon, "", {});
        parts.label.term(each.caption);
        Node& button = parts.face.node();
        parts.face.rect().size({19 * grid::unit, tabBarHeight});
        button.name = std::string{each.caption} + "Tab";
        parts.button.onClick.add(BIND(garage, tabClicked, button));
        auto& highlight = ui::add<ui::Image>(button, "highlight", ui::Sprite{}, palette::amber);
        highlight.skew = kit::buttonLean;
        highlight.rect().place(ui::anchor::bottom, {0, -grid::unit}, {17 * grid::unit, 6});
        highlight.node().setActive(false);
        each.tab.type = each.type;
        each.tab.highlight = highlight.node();
        each.tab.icon = parts.icon;
        each.tab.button = button;
        // The controller holds the upgrades button twice, in its tab like the others and in a
        // field of its own.
        if (each.type == GarageTabType::Upgrades) garage.upgradesButtonGO = button;
    }
    garage.selectedTabColor = palette::amber;
    garage.normalTabColor = palette::paper;
}

// The column stands on the bottom right corner and is fitted in height, so it grows upwards. Its
// price, buy and next parts are all active at first, and each node is kept so that the controller
// can switch it by itself.
void addPurchaseBar(Node& garageUi, GarageController& garage) {
    auto& bar = ui::add<ui::ColumnLayout>(garageUi, "purchase", grid::unit);
    bar.rect().place(ui::anchor::bottomRight, {-3 * grid::unit, 2 * grid::unit},
                     {grid::buttonWidth, 0});
    bar.rect().pivot(ui::anchor::bottomRight);
    bar.fitHeight = true;
    bar.alignment = ui::anchor::bottomRight;
    auto& price =
        ui::add<ui::Image>(bar.node(), "price", ui::Sprite{}, palette::ink.withAlpha(0.8f));
    price.skew = kit::buttonLean;
    price.rect().size({grid::buttonWidth, 7 * grid::unit});
    // The price panel and its text go to separate fields: one to show or hide the whole, the other
    // to write the figure.
    auto& figure = ui::add<ui::Text>(
        price.node(), "figure", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 32, .minSize = 16}, palette::amber);
    figure.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    garage.purchasePriceContainerGO = price.node();
    garage.purchasePrice = figure;
    auto buy = kit::mainButton(bar.node(), kit::icons::cart, "", BIND(garage, buttonBuyClicked));
    buy.label.term("buy");
    buy.face.node().name = "buy";
    garage.buyButtonGO = buy.face.node();
    auto next = kit::mainButton(bar.node(), kit::icons::play, "", BIND(garage, buttonNextClicked));
    next.label.term("next");
    next.face.node().name = "next";
    garage.nextButtonGO = next.face.node();
}

// The left arrow hangs from the canvas's middle and the right one from its right edge, so the
// space between them widens with the canvas.
void addArrows(Node& garageUi, GarageController& garage) {
    auto& previous = kit::iconButton(garageUi, "previousCar", glyph::previous,
                                     BIND(garage, buttonPreviousCarClicked));
    previous.rect().place(ui::anchor::center, {-10 * grid::unit, 4 * grid::unit},
                          {8 * grid::unit, 8 * grid::unit});
    auto& next =
        kit::iconButton(garageUi, "nextCar", glyph::next, BIND(garage, buttonNextCarClicked));
    next.rect().place(ui::anchor::right, {-6 * grid::unit, 4 * grid::unit},
                      {8 * grid::unit, 8 * grid::unit});
    garage.previousCarGO = previous.node();
    garage.nextCarGO = next.node();
}

// Children are not stretched, so they keep the sizes set here and line up on the right. The camera
// button calls the share controller, though its node is kept by the garage.
void addBadges(Node& garageUi, GarageController& garage, menus::ShareController& share) {
    auto& column = kit::column(garageUi, "badges", grid::unit);
    column.stretchChildren = false;
    column.alignment = ui::anchor::topRight;
    column.rect().place(ui::anchor::topRight, {-4 * grid::unit, -12 * grid::unit},
                        {44 * grid::unit, 0});
    column.rect().pivot(ui::anchor::topRight);
    auto& extraLife = ui::add<ui::Text>(
        column.node(), "extraLife", glyph::heart,
        ui::TextStyle{.font = ui::Font::Icons, .size = 36, .alignment = ui::anchor::right},
        palette::amber);
    extraLife.rect().size({44 * grid::unit, 5 * grid::unit});
    garage.extraLifeSprite = extraLife;
    auto& testDrive = kit::label(column.node(), "testDrive", "", 22, palette::amber);
    testDrive.editStyle().alignment = ui::anchor::right;
    garage.testDriveText = testDrive;
    // Both the text and its node are kept, as the line starts hidden and without words.
    garage.testDriveGO = testDrive.node();
    testDrive.node().setActive(false);
    auto& photo =
        kit::iconButton(column.node(), "share", glyph::camera, BIND(share, buttonPictureClicked));
    garage.shareIconGO = photo.node();
}

}  // namespace

// The controller must already exist, and the menu is given it here as well. The order of the
// helpers matters little to the controller, but share has to be made before addBadges binds to it.
void buildGarageScreen(MenuParts parts, GarageController& garage) {
    auto& screen = ui::addRect(parts.canvas, "garage");
    screen.stretch({.top = 10 * grid::unit});
    garage.containerGO = screen.node();
    parts.menu.garageController = garage;
    garage.tileMaker = tileOf;
    // Defined before the screen can be shown, so that the pictures' names are known by the time
    // decal tiles are made.
    defineDecalIcons();
    // Added to the canvas and not to the garage's own node, so making that node inactive does not
    // switch it off.
    auto& share = parts.canvas.add<menus::ShareController>();
    addStats(screen.node(), garage);
    addTabs(screen.node(), garage);
    addPurchaseBar(screen.node(), garage);
    addArrows(screen.node(), garage);
    addBadges(screen.node(), garage, share);
    screen.node().setActive(false);
}

}  // namespace scenes
