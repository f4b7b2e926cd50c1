/*
 * Builds two map-choosing screens from one template, one run by FreeRideController and one by
 * PoliceController, so that both keep the same layout. Each is a frame on the canvas with a
 * heading, a centred row of four map cards and a back button. The controller sits on the frame
 * itself and receives the card nodes through mapButtons. Fixed captions are set here as terms,
 * while figures and lock texts are created empty under fixed node names. Both frames end up
 * inactive.
 */
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "modes/freeride/free_ride_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/shared/map_looks.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

constexpr Vec2 cardSize{25 * grid::unit, 40 * grid::unit};

// Another name for the shared table, not a copy. The loop in rideScreen reads entries 0 to 3, so
// the table needs at least four, and their order is the order of the cards.
constexpr const auto& looks = mapLooks;

// Screen must offer OnButtonStartRace taking a map's name. The police flag decides which named
// lines the card gets: "title" without it, "distance" and "police" with it.
template <class Screen>
Node& mapCard(Node& row, const MapLook& look, Screen& screen, bool police) {
    auto& card = ui::add<ui::Image>(row, look.name, ui::Sprite{"kit/panel"});
    card.skew = kit::panelLean;
    card.rect().size(cardSize);
    card.node().add<ui::Button>(BIND(screen, OnButtonStartRace, std::string{look.name}));
    auto& picture = ui::add<ui::Image>(card.node(), "picture", ui::Sprite{}, colors::white);
    picture.gradient = ui::Image::Gradient{look.sky, look.ground};
    picture.skew = kit::panelLean;
    // The card is 40 units tall, so insets of 12 below and 1 above leave a picture of 27, with the
    // space under it for the bars.
    picture.rect().stretch(ui::Edges{
        .left = grid::unit, .bottom = 12 * grid::unit, .right = grid::unit, .top = grid::unit});
    auto& icon = ui::add<ui::Text>(picture.node(), "icon", police ? glyph::police : glyph::road,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = 96},
                                   colors::white.withAlpha(0.85f));
    icon.rect().stretch();
    auto& name = kit::heading(card.node(), "name", "", 36);
    name.term(look.term);
    name.rect().place(ui::anchor::top, {0, -2 * grid::unit},
                      {cardSize.x - 4 * grid::unit, 6 * grid::unit});

    auto& titleBack = ui::addRect(card.node(), "titleBack");
    titleBack.place(ui::anchor::bottom, {0, 6 * grid::unit},
                    {cardSize.x - 2 * grid::unit, 5 * grid::unit});
    auto& bottomBar = ui::addRect(card.node(), "bottomBar");
    bottomBar.place(ui::anchor::bottom, {0, grid::unit},
                    {cardSize.x - 2 * grid::unit, 10 * grid::unit});
    // Both bars exist on either kind of card, but one stays empty: the free ride lines go into
    // titleBack, the police ones into bottomBar. The lock must follow them.
    Node& lockHome = police ? bottomBar.node() : titleBack.node();
    auto& padlock =
        ui::add<ui::Text>(lockHome, "lock", kit::icons::lock,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::muted);
    padlock.rect().place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
    // The bar is 23 units wide. The padlock takes units 1 to 5 and this text the 17 that end one
    // short of the right edge, so the two meet without overlapping.
    auto& lockTitle =
        kit::placedLine(lockHome, "lockTitle", 24, palette::muted, ui::anchor::right,
                        {-grid::unit, 0}, {cardSize.x - 8 * grid::unit, 4 * grid::unit});
    // Shown only on a map that is still locked.
    padlock.node().setActive(false);
    lockTitle.node().setActive(false);
    // This title lies across the same strip as the lock and its text, so they would be drawn over
    // each other if shown together.
    if (!police) {
        kit::placedLine(titleBack.node(), "title", 28, palette::amber, ui::anchor::center, {0, 0},
                        {cardSize.x - 4 * grid::unit, 4 * grid::unit});
        return card.node();
    }
    // 11.5 units for each column. A caption of 4 above a figure of 5 uses 9 of the bar's 10 units
    // of height.
    const float half = (cardSize.x - 2 * grid::unit) / 2;
    auto& distanceCaption =
        kit::placedLine(bottomBar.node(), "labelDistance", 18, palette::muted, ui::anchor::topLeft,
                        {grid::unit, 0}, {half, 4 * grid::unit});
    distanceCaption.term("distance");
    kit::placedLine(bottomBar.node(), "distance", 24, palette::amber, ui::anchor::bottomLeft,
                    {grid::unit, 0}, {half, 5 * grid::unit});
    auto& policeCaption =
        kit::placedLine(bottomBar.node(), "labelPolice", 18, palette::muted, ui::anchor::topRight,
                        {-grid::unit, 0}, {half, 4 * grid::unit});
    policeCaption.term("Police");
    kit::placedLine(bottomBar.node(), "police", 24, palette::amber, ui::anchor::bottomRight,
                    {-grid::unit, 0}, {half, 5 * grid::unit});
    return card.node();
}

// Screen also needs container, OnButtonBackClicked and room for four nodes in mapButtons. The
// title argument is a term to look up, not the text to show.
template <class Screen>
void rideScreen(MenuParts parts, const char* name, const char* title, bool police) {
    auto& frame = ui::addRect(parts.canvas, name);
    frame.stretch({.top = 12 * grid::unit});
    auto& screen = frame.node().add<Screen>();
    screen.container = frame.node();
    auto& heading = kit::heading(frame.node(), "title", "", 52);
    heading.term(title);
    heading.rect().place(ui::anchor::top, {0, -grid::unit}, {100 * grid::unit, 8 * grid::unit});
    heading.editStyle().alignment = ui::anchor::center;
    auto& row = kit::row(frame.node(), "maps", 3 * grid::unit);
    // The width starts at zero and is fitted to the cards: four of 25 units and three gaps of 3
    // make 109, centred on the screen.
    row.rect().place(ui::anchor::center, {0, -2 * grid::unit}, {0, cardSize.y});
    row.fitWidth = true;
    for (int i = 0; i < 4; ++i) {
        screen.mapButtons[std::size_t(i)] = mapCard(row.node(), looks[i], screen, police);
    }
    auto back = kit::button(frame.node(), kit::icons::back, "", BIND(screen, OnButtonBackClicked));
    back.label.term("back");
    // Placing sets the size too, so the button's own size is passed back to keep it.
    back.face.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 3 * grid::unit},
                           back.face.rect().size());
    frame.node().setActive(false);
}

}  // namespace

void buildRideScreens(MenuParts parts) {
    rideScreen<modes::FreeRideController>(parts, "freeRide", "freeride", false);
    rideScreen<modes::PoliceController>(parts, "police", "Police", true);
}

}  // namespace scenes
