/*
 * Builds the gangs screen from a table of seven gangs, laid out as a row of four cards above a row
 * of three. Each card gets a button with no handler, and its node goes to GangsController through
 * mapButtons at the gang's place in the table. Percentages, leader portraits and lock texts are
 * left blank here under fixed node names. The frame ends up inactive.
 */
#include "scenes/gangs/gangs_screen.h"

#include "engine/ui/ui.h"
#include "modes/gangs/gangs_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;

// Four cards and three gaps of 2 units make the longer row 114 units wide; two rows and their gap
// stand 54 units tall.
constexpr Vec2 cardSize{27 * grid::unit, 26 * grid::unit};
constexpr float pictureHeight = 15 * grid::unit;

/// Each gang's card is painted in its map's colours, with the gang's name over them.
struct GangLook {
    // The map's name becomes the name of the card's node. The two terms are keys for translated
    // text, not text to show.
    const char* map;
    const char* mapTerm;
    const char* crewTerm;
    Color sky, ground;
};
// The order sets both a card's place on the screen and its index in mapButtons. The rows below
// cover eight entries, so a ninth would get no card without a further row.
constexpr GangLook gangs[] = {
    {"Village", "village", "villageCrewName", rgb(0x7fb6e8), rgb(0x4d7a34)},
    {"Desert", "desert", "desertCrewName", rgb(0xf2b56b), rgb(0xb5652d)},
    {"Winter", "winter", "winterCrewName", rgb(0xbcd4ea), rgb(0xe8eef5)},
    {"City", "city", "cityCrewName", rgb(0x30395a), rgb(0x1b1f2b)},
    {"Winter2", "winter2", "winter2CrewName", rgb(0x3b5a86), rgb(0xa8c2dc)},
    {"City2", "city2", "city2CrewName", rgb(0x5a2a6e), rgb(0x1a1426)},
    {"Desert2", "desert2", "desert2CrewName", rgb(0xc8553d), rgb(0x5a2418)},
};

// Lays a gradient over the card, half a unit in from its edges. It lets the pointer through, as
// otherwise it would keep clicks from the card's button.
ui::Image& veil(Node& card, std::string name, Color top, Color bottom) {
    auto& cover = ui::add<ui::Image>(card, std::move(name), ui::Sprite{}, colors::white);
    cover.gradient = ui::Image::Gradient{top, bottom};
    cover.skew = kit::panelLean;
    cover.blocksPointer = false;
    cover.rect().stretch(ui::Edges::all(grid::unit / 2));
    return cover;
}

// The picture, portrait, strips and veils all let the pointer through, so that a click on them
// reaches the button on the card itself.
Node& gangCard(Node& row, const GangLook& look) {
    auto& card = ui::add<ui::Image>(row, look.map, ui::Sprite{"kit/panel"});
    card.skew = kit::panelLean;
    card.rect().size(cardSize);
    card.node().add<ui::Button>();  // bound by the screen, as the gang's lock says

    auto& picture = ui::add<ui::Image>(card.node(), "picture", ui::Sprite{}, colors::white);
    picture.gradient = ui::Image::Gradient{look.sky, look.ground};
    picture.skew = kit::panelLean;
    picture.blocksPointer = false;
    // Both anchors lie on the card's top edge, so the negative bottom inset pushes the lower side
    // down: it ends 16 units below the top, the upper side starts at 1, and the picture is 15
    // tall.
    picture.rect().stretch({0, 1}, {1, 1},
                           {.left = grid::unit,
                            .bottom = -pictureHeight - grid::unit,
                            .right = grid::unit,
                            .top = grid::unit});
    auto& leader = ui::add<ui::Image>(card.node(), "leader", ui::Sprite{}, colors::white);
    leader.blocksPointer = false;
    leader.preserveAspect = true;
    // The offset works out as -1 - 15 + 16 = 0. Hung by its top middle, the 16-unit square runs
    // from the card's top down to the picture's lower edge, so the portrait stands on that edge. A
    // change of pictureHeight moves both together.
    leader.rect().place(ui::anchor::top, {0, -grid::unit - pictureHeight + 16 * grid::unit},
                        {16 * grid::unit, 16 * grid::unit});
    leader.rect().pivot({0.5f, 1});

    auto& titleBack =
        ui::add<ui::Image>(card.node(), "titleBack", ui::Sprite{}, palette::ink.withAlpha(0.85f));
    titleBack.skew = kit::panelLean;
    titleBack.blocksPointer = false;
    // The strip's top is 11 units above the card's foot and the picture ends at 10, so the strip
    // covers the picture's last unit.
    titleBack.rect().place(ui::anchor::bottom, {0, 6 * grid::unit},
                           {cardSize.x - 2 * grid::unit, 5 * grid::unit});
    auto& crew =
        kit::placedLine(titleBack.node(), "crew", 26, palette::paper, ui::anchor::center, {0, 0},
                        {cardSize.x - 4 * grid::unit, 5 * grid::unit}, ui::Font::Heading);
    crew.term(look.crewTerm);

    auto& percentBack =
        ui::add<ui::Image>(card.node(), "percentBack", ui::Sprite{}, palette::amber);
    percentBack.skew = kit::buttonLean;
    percentBack.blocksPointer = false;
    percentBack.rect().place(ui::anchor::topRight, {-grid::unit, -grid::unit},
                             {10 * grid::unit, 4 * grid::unit});
    kit::placedLine(percentBack.node(), "percent", 22, palette::inkOnAmber, ui::anchor::center,
                    {0, 0}, {9 * grid::unit, 4 * grid::unit});

    veil(card.node(), "half_transparent", colors::white.withAlpha(0.08f),
         colors::white.withAlpha(0));
    // The dark veil starts hidden, unlike the light one. Both come before bottomBar is added, so
    // the map's title and the lock are not beneath them.
    veil(card.node(), "half_transparent_bw", palette::ink.withAlpha(0.55f),
         palette::ink.withAlpha(0.75f))
        .node()
        .setActive(false);

    auto& bottomBar = ui::addRect(card.node(), "bottomBar");
    bottomBar.place(ui::anchor::bottom, {0, grid::unit},
                    {cardSize.x - 2 * grid::unit, 5 * grid::unit});
    kit::placedLine(bottomBar.node(), "title", 24, palette::amber, ui::anchor::center, {0, 0},
                    {cardSize.x - 4 * grid::unit, 4 * grid::unit})
        .term(look.mapTerm);
    // In a bar 25 units wide the padlock takes units 2 to 6, and the lock text, 17 wide and ending
    // 2 from the right, begins at 6. The map's title is centred across the same bar.
    auto& padlock =
        ui::add<ui::Text>(bottomBar.node(), "lock", kit::icons::lock,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 28}, palette::muted);
    padlock.rect().place(ui::anchor::left, {2 * grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
    kit::placedLine(bottomBar.node(), "lockTitle", 22, palette::muted, ui::anchor::right,
                    {-2 * grid::unit, 0}, {cardSize.x - 10 * grid::unit, 4 * grid::unit});
    padlock.node().setActive(false);
    // The line was not kept when it was made, so it is found again by name; the two names have to
    // stay the same.
    bottomBar.node().find("lockTitle")->setActive(false);
    return card.node();
}

}  // namespace

void buildGangsScreen(MenuParts parts) {
    auto& frame = ui::addRect(parts.canvas, "gangs");
    frame.stretch({.top = 12 * grid::unit});
    auto& screen = frame.node().add<modes::GangsController>();
    screen.container = frame.node();

    auto& heading = kit::heading(frame.node(), "title", "", 52);
    heading.term("gangs");
    heading.rect().place(ui::anchor::top, {0, -grid::unit}, {100 * grid::unit, 8 * grid::unit});
    heading.editStyle().alignment = ui::anchor::center;

    auto& rows = kit::column(frame.node(), "rows", 2 * grid::unit);
    // Starts with no size at all and is fitted both ways to its rows, so it stays centred whatever
    // number of cards they hold.
    rows.rect().place(ui::anchor::center, {0, -grid::unit}, {0, 0});
    rows.fitHeight = true;
    rows.fitWidth = true;
    rows.alignment = ui::anchor::center;
    // The first pass takes gangs 0 to 3. The second would run from 4 to 7, but the smaller of 8
    // and the table's size, 7, stops it after gang 6.
    for (std::size_t first : {std::size_t{0}, std::size_t{4}}) {
        auto& row = kit::row(rows.node(), first == 0 ? "near" : "far", 2 * grid::unit);
        row.fitWidth = true;
        // The width is fitted to the cards, but the height is not, so it has to be given.
        row.rect().size({0, cardSize.y});
        for (std::size_t i = first; i < std::min(first + 4, std::size(gangs)); ++i) {
            // One index serves both tables, so a button's place tells the controller which gang it
            // stands for.
            screen.mapButtons[i] = gangCard(row.node(), gangs[i]);
        }
    }

    auto back = kit::button(frame.node(), kit::icons::back, "", BIND(screen, OnButtonBackClicked));
    back.label.term("back");
    back.face.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 3 * grid::unit},
                           back.face.rect().size());
    frame.node().setActive(false);
}

}  // namespace scenes
