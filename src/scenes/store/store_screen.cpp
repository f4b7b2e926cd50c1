/*
 * Builds the store's whole screen once, hidden: a panel with four tabs, a page for each, and a
 * comment line below them. The builders run in turn on one StoreController and store references to
 * what they make in its fields, and the buttons call back into the same controller. Coin and
 * ticket cards come from a copy of the application's catalogue taken during the build, while free
 * offers get two templates and an empty grid. Pages and container start inactive, so nothing shows
 * until the controller opens a page.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "engine/ui/ui.h"
#include "menus/store/store_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_kit.h"
#include "scenes/store/store_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using menus::StoreController;

// Below the offers' canvas at 460, so that an offer can open over the store.
constexpr int storeSortOrder = 450;
// A page is 75 - 12 - 7 = 56 units high, so two rows of 26-unit cards fit with 4 units to spare
// for the gap. Three cards side by side take 102 of the 115 units, leaving 13 for gaps and
// paddings.
constexpr Vec2 panelSize{115 * grid::unit, 75 * grid::unit};
constexpr Vec2 cardSize{34 * grid::unit, 26 * grid::unit};
// The tabs start 3 units below the panel's top and end at 10, so pages that begin at 12 keep clear
// of them.
constexpr float tabHeight = 7 * grid::unit, pageTop = 12 * grid::unit;
constexpr float stepWidth = 18 * grid::unit;

// Both code points belong to the icon font and need a text in ui::Font::Icons.
const char* giftGlyph = "\ue8f6";
const char* videoGlyph = "\ue04a";

// Given to a text style as its `display`, so the controller sets the bare figure and the sign is
// added for show: "500" becomes "500 ©".
std::string withCoin(std::string_view figure) {
    return std::string(figure) + " ©";
}
std::string withTicket(std::string_view figure) {
    return std::string(figure) + " ®";
}
// Shared by the card badges, the rungs of the ladder and the player's total: "120" becomes "120
// VIP".
std::string asVipPoints(std::string_view figure) {
    return std::string(figure) + " VIP";
}

/// Small, middle and large art for a pack, by its place among the packs.
std::string packArt(const char* kind, std::size_t index, std::size_t count) {
    // Compares index / count with one and two thirds, multiplied out so that integer division
    // loses nothing. With 5 packs, indexes 0 and 1 are small (0 and 3 are below 5), 2 and 3 medium
    // (6 and 9 are below 10) and 4 large. A single pack is small.
    const char* size = index * 3 < count ? "small" : index * 3 < 2 * count ? "medium" : "large";
    return fmt::format("store/{}_{}", kind, size);
}

// The steel face is the tab at rest. The lighter face and its underline hang under one node, which
// the toggle shows while it is on, so the two cannot come apart. Sharing one group is what ties
// the four tabs together as one choice.
ui::Toggle& tab(Node& row, std::string name, ui::ToggleGroup& group, ui::Binding binding) {
    auto& face = ui::add<ui::Image>(row, std::move(name), ui::Sprite{"kit/button_steel"});
    face.skew = kit::buttonLean;
    face.rect().size({24 * grid::unit, tabHeight});
    auto& lit = ui::add<ui::Image>(face.node(), "on", ui::Sprite{}, rgb(0x56627c));
    lit.skew = kit::buttonLean;
    lit.rect().stretch();
    auto& underline = ui::add<ui::Image>(lit.node(), "underline", ui::Sprite{}, palette::amber);
    underline.skew = kit::buttonLean;
    underline.rect().stretch({0, 0}, {1, 0}, {.left = grid::unit, .right = grid::unit});
    underline.rect().pivot(ui::anchor::bottom);
    underline.rect().height(4);
    auto& toggle = face.node().add<ui::Toggle>(std::move(binding));
    toggle.shownWhenOn = lit.node();
    toggle.group(&group);
    return toggle;
}

/// A tab's sign and caption; the caption is its "label", which the store tints. A sign is a
/// glyph of the icon font, or the coin or ticket symbol of the text.
void tabFace(ui::Toggle& toggle, const char* sign, bool glyph, const char* caption,
             const char* labelName = "label", Color tone = colors::white) {
    auto& line = ui::add<kit::IconLine>(toggle.node(), "line");
    line.rect().stretch(ui::Edges::symmetric(grid::gap, 0));
    // The coin and ticket signs are ordinary characters of the bold font, while the other signs
    // exist in the icon font, so `glyph` picks the font along with the size.
    auto& icon = ui::add<ui::Text>(line.node(), "icon", sign,
                                   ui::TextStyle{.font = glyph ? ui::Font::Icons : ui::Font::Bold,
                                                 .size = glyph ? 32.f : 30.f},
                                   tone);
    icon.rect().size({6 * grid::unit, tabHeight});
    line.icon = icon;
    // The VIP tab names this text "caption", so a search for "label" passes it by and it keeps its
    // own colour.
    auto& text = ui::add<ui::Text>(line.node(), labelName, "",
                                   ui::TextStyle{.font = ui::Font::Heading,
                                                 .size = 28,
                                                 .minSize = 16,
                                                 .alignment = ui::anchor::left,
                                                 .uppercase = true},
                                   tone);
    text.term(caption);
    text.rect().size({0, tabHeight});
    line.label = text;
}

// Each toggle is stored first and then dressed through the store's field. The row starts at width
// 0 and grows with its tabs through fitWidth.
void addTabs(Node& panel, StoreController& store) {
    auto& row = kit::row(panel, "tabs", grid::unit);
    row.rect().place(ui::anchor::topLeft, {grid::padding, -3 * grid::unit}, {0, tabHeight});
    row.rect().pivot(ui::anchor::topLeft);
    row.fitWidth = true;
    auto& group = row.node().add<ui::ToggleGroup>();
    store.coinsToggle = tab(row.node(), "coinsTab", group, BIND(store, tabCoinsClicked));
    tabFace(*store.coinsToggle, "©", false, "coinstore");
    store.ticketsToggle = tab(row.node(), "ticketsTab", group, BIND(store, tabTicketsClicked));
    tabFace(*store.ticketsToggle, "®", false, "storetickets");
    store.freeToggle = tab(row.node(), "freeTab", group, BIND(store, tabFreeClicked));
    tabFace(*store.freeToggle, giftGlyph, true, "free");
    store.vipToggle = tab(row.node(), "vipTab", group, BIND(store, tabVipClicked));
    tabFace(*store.vipToggle, kit::icons::star, true, "storeviptitle", "caption",
            app::GameColors::vipBgColor);
}

// The 7 units kept free at the bottom hold the VIP comment, which belongs to the panel and not to
// a page. Pages start inactive, so the controller has to switch one on.
Node& page(Node& panel, std::string name) {
    auto& area = ui::addRect(panel, std::move(name));
    area.stretch(
        {.left = grid::padding, .bottom = 7 * grid::unit, .right = grid::padding, .top = pageTop});
    area.node().setActive(false);
    return area.node();
}

ui::GridLayout& packGrid(Node& page) {
    // The local `grid` does not get in the way of `grid::gap`: a name before `::` is looked up
    // among namespaces and types only.
    auto& grid = ui::add<ui::GridLayout>(page, "packs", cardSize, Vec2{grid::gap, grid::gap}, 3);
    grid.rect().stretch();
    return grid;
}

// The node is named after the pack's id or, for the templates, after the kind of offer. The face
// has no button yet: on pack cards the whole face becomes one, on offers just the bar at the foot.
ui::Image& card(Node& grid, const std::string& name) {
    auto& face = ui::add<ui::Image>(grid, name, ui::Sprite{"kit/panel"}, rgb(0xdfe6f5));
    face.skew = kit::panelLean;
    face.rect().size(cardSize);
    return face;
}

// The picture ends 13.5 units below the card's top, which is 12.5 above its foot. The amount
// reaches up to 13.5, so it lies over the picture's lowest unit, where its outline and shadow set
// it off.
void cardArt(Node& card, const std::string& picture) {
    auto& art = ui::add<ui::Image>(card, "art", ui::Sprite{picture});
    art.type = ui::ImageType::Simple;
    art.preserveAspect = true;
    art.rect().place(ui::anchor::top, {0, -grid::unit}, {26 * grid::unit, 12.5f * grid::unit});
    art.rect().pivot(ui::anchor::top);
}

// Sits in the top left corner because the ribbon has the top right one. With 10 units for the
// badge and 15 of the ribbon's 16 inside the card, both fit in its 34.
ui::Text& vipBadge(Node& card) {
    auto& pill = ui::add<ui::Image>(card, "vip", ui::Sprite{}, app::GameColors::vipColor);
    pill.skew = kit::buttonLean;
    pill.rect().place(ui::anchor::topLeft, {grid::gap, -grid::gap},
                      {10 * grid::unit, 3 * grid::unit});
    pill.rect().pivot(ui::anchor::topLeft);
    auto& text = ui::add<ui::Text>(
        pill.node(), "points", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 18, .minSize = 10, .display = asVipPoints},
        colors::white);
    text.rect().stretch();
    return text;
}

// Stands 8.5 units above the foot to stay over the price bar, which is 6 units high and raised by
// a gap.
ui::Text& cardAmount(Node& card, Color tone, std::string (*display)(std::string_view)) {
    auto& figure = store::amount(card, "amount", tone, display);
    figure.rect().place(ui::anchor::bottom, {0, 8.5f * grid::unit},
                        {30 * grid::unit, 5 * grid::unit});
    figure.rect().pivot(ui::anchor::bottom);
    return figure;
}

// Adds one card for each pack in the catalogue's order; an empty catalogue gives an empty page.
// The catalogue is a local of buildStoreScreen, so nothing that outlives the build may refer into
// it.
void addCoinPage(Node& panel, StoreController& store, const app::StoreData& catalogue) {
    store.coinsTabGO = page(panel, "coinsPage");
    auto& grid = packGrid(*store.coinsTabGO);
    const std::size_t count = catalogue.coinPacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const app::CoinPackData& pack = catalogue.coinPacks[i];
        auto& face = card(grid.node(), pack.sku);
        // The binding passes the card's node, and the same node becomes the tile's container
        // below. That is the link from a tapped card to its pack, so the two must stay the same
        // node.
        face.node().add<ui::Button>(BIND(store, buttonCoinPackClicked, face.node()));
        cardArt(face.node(), packArt("coins", i, count));
        menus::CoinPack tile{.sku = pack.sku, .container = face.node()};
        tile.vipPointLabel = vipBadge(face.node());
        tile.coinsLabel = cardAmount(face.node(), palette::amber, withCoin);
        tile.priceLabel = store::priceBar(face.node());
        // The middle of the range sells best, the largest gives the most for the money.
        if (i == count / 2) store::ribbon(face.node(), rgb(0xe0492f)).label.term("mostpopular");
        // With 5 packs, the third is marked as most popular and the fifth as best bid. A lone pack
        // is both the middle and the last; `count > 1` leaves it with the first ribbon alone, as
        // both would lie in the same corner.
        if (i + 1 == count && count > 1) {
            store::ribbon(face.node(), rgb(0x2f8fe0)).label.term("bestbid");
        }
        store.coinPacks.push_back(std::move(tile));
    }
}

// Works like the coin page, with two differences: the pack's `id` serves as the tile's sku, and
// each card gets a discount ribbon instead of the two fixed ones.
void addTicketPage(Node& panel, StoreController& store, const app::StoreData& catalogue) {
    store.ticketsTabGO = page(panel, "ticketsPage");
    auto& grid = packGrid(*store.ticketsTabGO);
    const std::size_t count = catalogue.ticketPacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const app::TicketPackData& pack = catalogue.ticketPacks[i];
        auto& face = card(grid.node(), pack.id);
        face.node().add<ui::Button>(BIND(store, buttonTicketPackClicked, face.node()));
        cardArt(face.node(), packArt("tickets", i, count));
        menus::TicketPack tile{.sku = pack.id, .container = face.node()};
        tile.vipPointLabel = vipBadge(face.node());
        tile.ticketsLabel = cardAmount(face.node(), app::GameColors::ticketColor, withTicket);
        tile.priceLabel = store::priceBar(face.node());
        const auto discount = store::ribbon(face.node(), rgb(0xe0492f));
        // Made for each card up front but hidden. The tile keeps both the strip and its label, so
        // a discount can be written and shown later without building anything.
        discount.node.setActive(false);
        tile.discountGO = discount.node;
        tile.discountLabel = discount.label;
        store.ticketPacks.push_back(std::move(tile));
    }
}

/// An offer's card, copied for each offer; `coins` is the video's, which needs no data.
Node& offerTemplate(Node& holder, bool video) {
    // The two templates differ in their name, their first glyph and the handler of their button;
    // the rest is shared.
    auto& face = card(holder, video ? "coinOffer" : "offer");
    auto& offer = face.node().add<menus::FreeOffer>();
    offer.container = face.node();
    offer.containerImage = face;
    // The signs and colours for the kinds of offer are kept on the component itself, so one
    // template can serve them all and a single place changes their looks.
    offer.likeIcon = "\ue8dc";
    offer.signinIcon = "\ue7fd";
    offer.rateIcon = "\ue838";
    offer.mailIcon = "\ue0be";
    offer.twitterIcon = "\ue0b7";
    offer.facebookColor = rgb(0x3b5ba0);
    offer.signInColor = rgb(0xd9503f);
    offer.appColor = rgb(0xf0c419);
    offer.twitterColor = rgb(0x3ea6e8);
    offer.rateColor = rgb(0xf0c419);
    offer.mailColor = rgb(0xbfc7d6);
    auto& icon =
        ui::add<ui::Text>(face.node(), "icon", video ? videoGlyph : "",
                          ui::TextStyle{.font = ui::Font::Icons, .size = 64}, palette::paper);
    icon.rect().place(ui::anchor::top, {0, -grid::gap}, {12 * grid::unit, 10 * grid::unit});
    icon.rect().pivot(ui::anchor::top);
    offer.iconText = icon;
    // Takes the same spot as the glyph above and starts hidden, so an offer with a picture of its
    // own can show this one instead. Showing both would draw one over the other.
    auto& appIcon = ui::add<ui::RawImage>(face.node(), "appIcon");
    appIcon.preserveAspect = true;
    appIcon.rect().place(ui::anchor::top, {0, -grid::gap}, {10 * grid::unit, 10 * grid::unit});
    appIcon.rect().pivot(ui::anchor::top);
    appIcon.node().setActive(false);
    offer.appIcon = appIcon;
    auto& about = kit::label(face.node(), "description", "", 20, palette::paper);
    about.rect().place(ui::anchor::center, {0, 0}, {30 * grid::unit, 4 * grid::unit});
    offer.description = about;
    offer.coinText = cardAmount(face.node(), palette::amber, withCoin);
    // priceBar returns the text, so its parent is the amber bar. The bar gets both the button and
    // the role of buttonImage, which lets its colour be changed for an offer.
    auto& button = store::priceBar(face.node(), "button");
    offer.buttonText = button;
    offer.buttonImage = button.node().parent()->get<ui::Image>();
    button.node().parent()->add<ui::Button>(video ? BIND(offer, buttonCoinOfferClicked)
                                                  : BIND(offer, buttonClicked));
    return face.node();
}

// The "nothing left" message and the grid of offers fill the same page, and both are left active
// here, so choosing between them is up to the controller.
void addFreePage(Node& panel, StoreController& store) {
    store.freeTabGO = page(panel, "freePage");
    auto& none = kit::column(*store.freeTabGO, "noOffersLeft", grid::gap);
    none.rect().stretch();
    none.alignment = ui::anchor::center;
    auto& gift = ui::add<ui::Image>(none.node(), "gift", ui::Sprite{"store/gift"});
    gift.type = ui::ImageType::Simple;
    gift.preserveAspect = true;
    gift.rect().size({18 * grid::unit, 18 * grid::unit});
    auto& comment = kit::label(none.node(), "comment", "", 30, palette::paper);
    comment.editStyle().alignment = ui::anchor::center;
    comment.term("nofreeofferleft");
    comment.rect().size({80 * grid::unit, 6 * grid::unit});
    store.noOffersLeftGO = none.node();
    auto& offers = packGrid(*store.freeTabGO);
    store.freeOffersContainer = offers.node();
    // The templates live under an inactive node of their own and not in the grid. There they are
    // never drawn and take up no cell among the real offers.
    auto& templates = ui::addRect(*store.freeTabGO, "templates");
    templates.node().setActive(false);
    store.offerTemplate = offerTemplate(templates.node(), false);
    store.coinOfferTemplate = offerTemplate(templates.node(), true);
}

/// One rung of the VIP ladder, taller for each level.
void vipStep(Node& ladder, StoreController& store, int level) {
    // Level 1 gives 27 units and level 5 gives 39, which is the height addVipPage gives the
    // ladder. A steeper step or a sixth level needs a taller ladder.
    const float height = float(24 + 3 * level) * grid::unit;
    auto& step = ui::add<ui::Image>(ladder, fmt::format("vip{}", level), ui::Sprite{"kit/panel"});
    step.skew = kit::panelLean;
    // The pivot below is the bottom right corner, so this x is where the rung ends, not where it
    // starts. Level 1 ends at one step and one gap, and level 5 exactly at the ladder's full
    // width.
    step.rect().place(ui::anchor::bottomLeft, {float(level) * (stepWidth + grid::gap), 0},
                      {stepWidth, height});
    step.rect().pivot(ui::anchor::bottomRight);
    // The controller's arrays for rungs count from 0, so level 1 uses slot 0. vipGains further
    // down is indexed by the level itself, without the minus one.
    store.vipLevelBg[std::size_t(level - 1)] = step;
    auto& badge =
        ui::add<ui::Image>(step.node(), "badge", ui::Sprite{fmt::format("menu/vip{}", level)});
    badge.type = ui::ImageType::Simple;
    badge.preserveAspect = true;
    badge.rect().place(ui::anchor::top, {0, -grid::gap}, {7 * grid::unit, 7 * grid::unit});
    badge.rect().pivot(ui::anchor::top);
    auto& name = kit::heading(step.node(), "name", fmt::format("VIP {}", level), 32);
    name.editStyle().alignment = ui::anchor::center;
    // Badge and name hang from the rung's top and rise with it, while gain and points stand level
    // across the ladder. On the lowest rung, 27 units high, the name ends 14.5 below the top and
    // the gain starts at 16, so a rung much shorter would make them collide.
    name.rect().place(ui::anchor::top, {0, -9.5f * grid::unit}, {stepWidth, 5 * grid::unit});
    name.rect().pivot(ui::anchor::top);
    // What the rung gives on every pack.
    auto& gain = ui::add<ui::Text>(
        step.node(), "gain", fmt::format("+{}%", StoreController::vipGains[std::size_t(level)]),
        ui::TextStyle{.font = ui::Font::Heading, .size = 28, .minSize = 16}, palette::amber);
    gain.rect().place(ui::anchor::bottom, {0, 6 * grid::unit}, {stepWidth, 5 * grid::unit});
    gain.rect().pivot(ui::anchor::bottom);
    auto& points = ui::add<ui::Text>(
        step.node(), "points", "",
        ui::TextStyle{.font = ui::Font::Bold, .size = 22, .minSize = 12, .display = asVipPoints},
        palette::muted);
    points.rect().place(ui::anchor::bottom, {0, grid::gap}, {stepWidth, 4 * grid::unit});
    points.rect().pivot(ui::anchor::bottom);
    store.vipLevelPoint[std::size_t(level - 1)] = points;
}

// Lays out the comment and the player's points at the top and the ladder with its progress bar
// below. Marker, bar and tick are children of the ladder, so they share its coordinates with the
// rungs and have to be changed along with them.
void addVipPage(Node& panel, StoreController& store) {
    store.vipTabGO = page(panel, "vipPage");
    auto& about = kit::paragraph(*store.vipTabGO, "about", "", 24);
    about.term("storevipcomment");
    about.color(palette::muted);
    about.rect().place(ui::anchor::topLeft, {0, 0}, {70 * grid::unit, 7 * grid::unit});
    about.rect().pivot(ui::anchor::topLeft);
    auto& plate =
        ui::add<ui::Image>(*store.vipTabGO, "points", ui::Sprite{}, app::GameColors::vipColor);
    plate.skew = kit::buttonLean;
    plate.rect().place(ui::anchor::topRight, {0, 0}, {26 * grid::unit, 6 * grid::unit});
    plate.rect().pivot(ui::anchor::topRight);
    auto& figure = ui::add<ui::Text>(
        plate.node(), "figure", "",
        ui::TextStyle{.font = ui::Font::Heading, .size = 32, .minSize = 14, .display = asVipPoints},
        colors::white);
    figure.rect().stretch(ui::Edges::symmetric(grid::unit, 0));
    store.vipPoint = figure;

    // Each rung ends where the bar's fill stands when its level is reached.
    const float ladderWidth = 5 * (stepWidth + grid::gap);
    auto& ladder = ui::addRect(*store.vipTabGO, "ladder");
    // The 5 units below the ladder make room for what hangs under it: the marker from -1.5 to
    // -0.5, the bar from -4 to -2.5, and the tick from -5 to -1.5.
    ladder.place(ui::anchor::bottom, {-grid::unit, 5 * grid::unit}, {ladderWidth, 39 * grid::unit});
    ladder.pivot(ui::anchor::bottom);
    // Levels run from 1 to 5 inclusive, which ties this loop to the factor 5 in ladderWidth and to
    // the slots that vipStep fills.
    for (int level = 1; level <= 5; ++level) vipStep(ladder.node(), store, level);
    auto& marker = ui::add<ui::Image>(ladder.node(), "selected", ui::Sprite{}, palette::amber);
    marker.skew = kit::buttonLean;
    // Starts under the first rung: same width, same right edge and same pivot as vipStep uses for
    // level 1. Multiplying the x by a level moves it under that level's rung.
    marker.rect().place(ui::anchor::bottomLeft, {stepWidth + grid::gap, -1.5f * grid::unit},
                        {stepWidth, grid::unit});
    marker.rect().pivot(ui::anchor::bottomRight);
    store.vipSelected = marker.rect();

    auto& track = ui::add<ui::Image>(ladder.node(), "bar", ui::Sprite{}, palette::steel);
    // As wide as the ladder, so a level's rung ends at level / 5 of the bar: level 3 at 60 %. A
    // fill computed on that scale lines up with the rungs above.
    track.rect().place(ui::anchor::bottomLeft, {0, -4 * grid::unit},
                       {ladderWidth, 1.5f * grid::unit});
    track.rect().pivot(ui::anchor::bottomLeft);
    store.vipBarBg = track.rect();
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, app::GameColors::vipColor);
    // Empty at first. The pivot at the left edge makes it grow to the right when its width is set;
    // the controller has the track's rect as well, to measure against.
    fill.rect().place(ui::anchor::left, {0, 0}, {0, 1.5f * grid::unit});
    fill.rect().pivot(ui::anchor::left);
    store.vipBarFg = fill.rect();
    auto& tick = ui::add<ui::Image>(ladder.node(), "tick", ui::Sprite{}, colors::white);
    // Begins at the end of the first rung, like the marker, with its right edge on the line that
    // the level marks.
    tick.rect().place(ui::anchor::bottomLeft, {stepWidth + grid::gap, -5 * grid::unit},
                      {grid::unit / 2, 3.5f * grid::unit});
    tick.rect().pivot(ui::anchor::bottomRight);
    store.vipBarTick = tick.rect();
}

}  // namespace

// The controller goes on the canvas node and its container is a child, so the store can be hidden
// without switching off what opens it.
void buildStoreScreen(Node& root) {
    auto& canvas = ui::Canvas::create(root, "store", storeSortOrder);
    auto& store = canvas.node().add<StoreController>();
    auto& holder = ui::addRect(canvas.node(), "container");
    holder.stretch();
    kit::backdrop(holder.node());
    store.container = holder.node();

    auto& panel = kit::panel(holder.node(), "panel");
    panel.rect().place(ui::anchor::center, {0, -4 * grid::unit}, panelSize);
    addTabs(panel.node(), store);
    auto& close =
        kit::iconButton(panel.node(), "close", kit::icons::close, BIND(store, buttonCloseClicked));
    close.rect().place(ui::anchor::topRight, {-grid::gap, -grid::gap}, close.rect().size());
    close.rect().pivot(ui::anchor::topRight);

    // Stays empty if there is no application yet; the pages are then built without pack cards
    // instead of failing. Since this is a copy, a later change to the application's data adds no
    // cards to a store already built.
    app::StoreData catalogue;
    if (const auto application = app::ApplicationController::instance()) {
        catalogue = application->storedata;
    }
    addCoinPage(panel.node(), store, catalogue);
    addTicketPage(panel.node(), store, catalogue);
    addFreePage(panel.node(), store);
    addVipPage(panel.node(), store);

    // Placed on the panel and not on the VIP page, so it does not vanish when that page is hidden.
    // It runs from 2 to 6 units above the foot, inside the 7 that page() leaves free.
    auto& comment = kit::label(panel.node(), "vipComment", "", 22, app::GameColors::vipBgColor);
    comment.rect().place(ui::anchor::bottom, {0, 2 * grid::unit},
                         {100 * grid::unit, 4 * grid::unit});
    comment.rect().pivot(ui::anchor::bottom);
    store.vipComment = comment;
    // Hides backdrop, panel and pages at once; the controller opens the store through this same
    // node.
    holder.node().setActive(false);
}

}  // namespace scenes
