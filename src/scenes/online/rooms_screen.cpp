/*
 * Builds the menu's screen of duel rooms and the win ladder under its cards. buildRoomsScreen
 * first puts an OnlineRacesController on its frame, because the cards, the find button and the
 * back button bind their clicks to it. It then has roomCard make a card for each of four map looks
 * and keeps the nodes by index. buildWinLadder puts a MultiPlayerController on its own panel,
 * fills that controller's fields and reward table, and returns it so that the rooms' controller
 * can hold it. The frame is switched off last, so the screen starts hidden.
 */
#include "engine/ui/ui.h"
#include "modes/multiplayer/multiplayer_controller.h"
#include "modes/multiplayer/online_races_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/map/standings.h"
#include "scenes/online/online_screens.h"
#include "scenes/shared/map_looks.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using modes::MultiPlayerReward, modes::MultiPlayerRewardTypes;

// Four cards of 23 units and three gaps of 2 make a row of 98. A card's bands hang from its top
// and bottom edges and the picture stretches between them, so a change of height is taken up by
// the picture alone.
constexpr Vec2 cardSize{23 * grid::unit, 34 * grid::unit};
constexpr float cardGap = 2 * grid::unit;
constexpr float roomsWidth = 4 * cardSize.x + 3 * cardGap;
constexpr const char* gift = "\ue8f6";
constexpr const char* people = "\ue7fb";

// buildRoomsScreen reads entries 0 to 3 and files each card under the same index in mapButtons, so
// the order of the looks is the order of the cards.
constexpr const auto& looks = mapLooks;

/// What the steps of each map's ladder give, by map: Village, Desert, City, Winter.
constexpr int ladderCoins[] = {2000, 4000, 8000, 12000};

// Builds the open and the locked face of a room together, and leaves it to others to switch
// between them. The head count, distance, prize and payout are made without figures. Just the
// card's node is returned, so the names given to the nodes here are the handle on the lines
// inside; renaming one can cut it off from whatever fills it.
Node& roomCard(Node& row, const MapLook& look, modes::OnlineRacesController& rooms) {
    auto& card = ui::add<ui::Image>(row, look.name, ui::Sprite{"kit/panel"});
    card.skew = kit::panelLean;
    card.rect().size(cardSize);
    // One controller serves the four cards, so the look's name goes along with the click to tell
    // it which room was chosen.
    card.node().add<ui::Button>(BIND(rooms, OnRoomButtonClicked, std::string{look.name}));
    auto& selected = ui::add<ui::Image>(card.node(), "selected", ui::Sprite{"kit/panel"},
                                        palette::amber.withAlpha(0.9f));
    selected.skew = kit::panelLean;
    // The negative edges make the frame reach 5 beyond the card on every side, which is the rim
    // that shows around a selected room.
    selected.rect().stretch(ui::Edges::all(-5));
    // First among the children, so that the picture and the bars are drawn over the frame and not
    // hidden by it.
    selected.node().siblingIndex(0);
    selected.node().setActive(false);
    auto& picture = ui::add<ui::Image>(card.node(), "picture", ui::Sprite{}, colors::white);
    picture.gradient = ui::Image::Gradient{look.sky, look.ground};
    picture.skew = kit::panelLean;
    // The insets leave the picture 34 - 9 - 17 = 8 units of height, with a unit of air to the
    // title above and to the figures below.
    picture.rect().stretch(ui::Edges{
        .left = grid::unit, .bottom = 17 * grid::unit, .right = grid::unit, .top = 9 * grid::unit});
    auto& map = kit::heading(picture.node(), "map", "", 30);
    map.term(look.term);
    map.color(colors::white);
    map.editStyle().alignment = ui::anchor::center;
    map.rect().stretch();
    auto& info = kit::iconButton(picture.node(), "info", kit::icons::info,
                                 BIND(rooms, InfoClicked, std::string{look.name}));
    info.rect().place(ui::anchor::topRight, {-grid::unit / 2, -grid::unit / 2},
                      {4 * grid::unit, 4 * grid::unit});

    // The 7 units of this band are shared by the title, 4 at the top, and the line with the head
    // count, 3 at the bottom.
    auto& titleBack = ui::addRect(card.node(), "titleBack");
    titleBack.place(ui::anchor::top, {0, -grid::unit},
                    {cardSize.x - 2 * grid::unit, 7 * grid::unit});
    auto& title = kit::placedLine(titleBack.node(), "title", 26, palette::amber, ui::anchor::top,
                                  {0, 0}, {cardSize.x - 4 * grid::unit, 4 * grid::unit});
    title.editStyle().alignment = ui::anchor::center;
    auto& players =
        ui::add<ui::Text>(titleBack.node(), "people", people,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 18}, palette::muted);
    players.rect().place(ui::anchor::bottom, {-4 * grid::unit, 0},
                         {3 * grid::unit, 3 * grid::unit});
    kit::placedLine(titleBack.node(), "userCount", 18, palette::muted, ui::anchor::bottom,
                    {grid::unit, 0}, {8 * grid::unit, 3 * grid::unit});

    auto& bottomBar = ui::addRect(card.node(), "bottomBar");
    // Stands on the winner's bar: that one fills units 1 to 5 from the card's foot, this one units
    // 5 to 16.
    bottomBar.place(ui::anchor::bottom, {0, 5 * grid::unit},
                    {cardSize.x - 2 * grid::unit, 11 * grid::unit});
    // The bar is 23 - 2 = 21 units wide, so a half is 10.5. Less the unit of margin, each column
    // gets 9.5: the distance runs from 1 to 10.5 and the prize from 10.5 to 20, touching but not
    // overlapping.
    const float half = (cardSize.x - 2 * grid::unit) / 2;
    auto& distanceCaption =
        kit::placedLine(bottomBar.node(), "labelDistance", 18, palette::muted, ui::anchor::topLeft,
                        {grid::unit, 0}, {half - grid::unit, 4 * grid::unit});
    distanceCaption.term("distance");
    distanceCaption.editStyle().alignment = ui::anchor::left;
    // The two figures keep to their own sides, so that long ones never meet.
    kit::placedLine(bottomBar.node(), "distance", 22, palette::paper, ui::anchor::bottomLeft,
                    {grid::unit, grid::unit}, {half - grid::unit, 5 * grid::unit})
        .editStyle()
        .alignment = ui::anchor::left;
    auto& prizeCaption =
        kit::placedLine(bottomBar.node(), "labelPrize", 18, palette::muted, ui::anchor::topRight,
                        {-grid::unit, 0}, {half - grid::unit, 4 * grid::unit});
    prizeCaption.term("bet");
    prizeCaption.editStyle().alignment = ui::anchor::right;
    kit::placedLine(bottomBar.node(), "prize", 22, palette::amber, ui::anchor::bottomRight,
                    {-grid::unit, grid::unit}, {half - grid::unit, 5 * grid::unit})
        .editStyle()
        .alignment = ui::anchor::right;
    // The sign takes units 1 to 5 of the bar and the lockTitle line beside it units 5 to 20,
    // across both columns of figures. The sign starts hidden, while the line is merely without
    // text.
    auto& padlock =
        ui::add<ui::Text>(bottomBar.node(), "lock", kit::icons::lock,
                          ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::muted);
    padlock.rect().place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
    kit::placedLine(bottomBar.node(), "lockTitle", 24, palette::muted, ui::anchor::right,
                    {-grid::unit, 0}, {cardSize.x - 8 * grid::unit, 4 * grid::unit});
    padlock.node().setActive(false);

    // What the winner takes home.
    auto& winner = ui::addRect(card.node(), "winnerBar");
    winner.place(ui::anchor::bottom, {0, grid::unit},
                 {cardSize.x - 2 * grid::unit, 4 * grid::unit});
    auto& winnerCaption =
        kit::placedLine(winner.node(), "labelWinner", 18, palette::muted, ui::anchor::left,
                        {grid::unit, 0}, {half - grid::unit, 4 * grid::unit});
    winnerCaption.term("winnerpaid");
    winnerCaption.editStyle().alignment = ui::anchor::left;
    kit::placedLine(winner.node(), "winnerPaid", 22, palette::amber, ui::anchor::right,
                    {-grid::unit, 0}, {half - grid::unit, 4 * grid::unit})
        .editStyle()
        .alignment = ui::anchor::right;

    // Until the Day of the room's map is open, the room says so in place of its figures.
    auto& locked = ui::addRect(card.node(), "roomLocked");
    // Covers units 1 to 16 from the foot, exactly the space of the winner's bar and the bottom bar
    // together. It is a bare rectangle with no face of its own, so those two must be hidden while
    // it is shown, or their figures would stand among its words.
    locked.place(ui::anchor::bottom, {0, grid::unit},
                 {cardSize.x - 2 * grid::unit, 15 * grid::unit});
    ui::add<ui::Text>(locked.node(), "lock", kit::icons::lock,
                      ui::TextStyle{.font = ui::Font::Icons, .size = 30}, palette::muted)
        .rect()
        .place(ui::anchor::top, {0, -grid::unit}, {4 * grid::unit, 4 * grid::unit});
    auto& why = kit::paragraph(locked.node(), "description", "", 20);
    why.color(palette::muted);
    why.editStyle().alignment = ui::anchor::center;
    // The 6 units at the top keep the text clear of the padlock, which ends 5 units down.
    why.rect().stretch(
        {.left = grid::unit, .bottom = grid::unit, .right = grid::unit, .top = 6 * grid::unit});
    locked.node().setActive(false);
    return card.node();
}

}  // namespace

// The controller lives on the panel's node, so the returned reference is good for as long as that
// node is.
modes::MultiPlayerController& buildWinLadder(Node& parent, float width, bool across) {
    const float stepHeight = 5 * grid::unit;
    auto& panel = kit::panel(parent, "winLadder");
    // Both heights follow from the steps, which begin 11.5 units down. Side by side they end at
    // 11.5 + 5 = 16.5 of 17.5; stacked they need 3 * 5 + 2 * 0.5 = 16 and end at 27.5 of 30.
    panel.rect().place(ui::anchor::top, {0, 0}, {width, (across ? 17.5f : 30) * grid::unit});
    auto& ladder = panel.node().add<modes::MultiPlayerController>();
    const float inner = width - 4 * grid::unit;

    auto& title = kit::heading(panel.node(), "title", "", 26);
    title.term("onlinewins");
    title.rect().place(ui::anchor::topLeft, {2 * grid::unit, -grid::unit},
                       {inner * 0.5f, 4 * grid::unit});
    auto& clock =
        ui::add<ui::Text>(panel.node(), "clock", "\ue425",
                          ui::TextStyle{.font = ui::Font::Icons, .size = 20}, palette::muted);
    // The time's text takes 13 units and a margin of 2 on the right, so at 15 the clock stands
    // directly before it.
    clock.rect().place(ui::anchor::topRight, {-15 * grid::unit, -1.5f * grid::unit},
                       {3 * grid::unit, 3 * grid::unit});
    auto& remaining = kit::label(panel.node(), "remainingTime", "", 20, palette::muted);
    remaining.editStyle().alignment = ui::anchor::right;
    remaining.rect().place(ui::anchor::topRight, {-2 * grid::unit, -1.5f * grid::unit},
                           {13 * grid::unit, 3 * grid::unit});
    ladder.remainingTimeText = remaining;

    auto& track =
        ui::add<ui::Image>(panel.node(), "track", ui::Sprite{}, palette::paper.withAlpha(0.2f));
    track.type = ui::ImageType::Simple;
    track.rect().place(ui::anchor::top, {0, -6.5f * grid::unit}, {inner, 8});
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, palette::amber);
    fill.type = ui::ImageType::Simple;
    // The fill's rectangle is the whole track at any score; fillAmount alone decides how much of
    // it is seen, and it starts at none.
    fill.rect().stretch();
    fill.fillAmount(0);
    ladder.rewardLine = fill;
    auto& wins = kit::heading(panel.node(), "wins", "0", 22);
    wins.color(palette::amber);
    wins.rect().place(ui::anchor::topLeft, {2 * grid::unit, -8 * grid::unit},
                      {10 * grid::unit, 3 * grid::unit});
    ladder.winCount = wins;

    // The steps one under the other, or side by side on a wide ladder.
    ui::Layout* steps = nullptr;
    // The size for stacked steps, which take the full inner width; a wide ladder narrows it below.
    Vec2 stepSize{inner, stepHeight};
    if (across) {
        auto& row = kit::row(panel.node(), "steps", grid::unit);
        row.rect().place(ui::anchor::top, {0, -11.5f * grid::unit}, {inner, stepHeight});
        // Two gaps of a unit lie between three steps. In the rooms screen the inner width is 98 -
        // 4 = 94, so a step gets (94 - 2) / 3, about 30.7 units.
        stepSize.x = (inner - 2 * grid::unit) / 3;
        steps = &row;
    } else {
        auto& column = kit::column(panel.node(), "steps", grid::unit / 2);
        // The height of 0 is a placeholder: fitHeight lets the column take its height from the
        // steps put into it.
        column.rect().place(ui::anchor::top, {0, -11.5f * grid::unit}, {inner, 0});
        column.fitHeight = true;
        steps = &column;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        // A row of the race's standings is borrowed, and its parts get other uses: the place shows
        // the wins that the step asks for, the name becomes the reward's label, and the photo is
        // hidden.
        modes::StandingsRow row = standingsRow(steps->node(), fmt::format("step{}", k), stepSize);
        Node& strip = *row.node;
        // The row's place and photo may be unset, so both are tested before use.
        if (ui::Text* place = row.position.get()) {
            place->text(std::to_string(modes::MultiPlayerController::rewardCounts[k]));
            place->color(palette::muted);
        }
        auto& active = ui::addRect(strip, "active");
        active.place(ui::anchor::left, {grid::unit / 2, 0}, {5 * grid::unit, 5 * grid::unit});
        auto& reached = kit::heading(active.node(), "Text", "", 35);
        reached.editStyle().alignment = ui::anchor::center;
        reached.color(palette::amber);
        reached.rect().stretch();
        active.node().setActive(false);
        auto& icon =
            ui::add<ui::Text>(strip, "icon", gift,
                              ui::TextStyle{.font = ui::Font::Icons, .size = 24}, palette::amber);
        icon.rect().place(ui::anchor::right, {-grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
        // The number passed is the step within the current map, 0 to 2, not an index into
        // multiplayerRewards, which also counts the maps.
        auto& button = strip.add<ui::Button>(BIND(ladder, CollectReward, int(k)));
        if (ui::Image* photo = row.photo.get()) photo->node().setActive(false);
        ladder.rewardPoints[k] = strip;
        ladder.rewardButtons[k] = button;
        ladder.rewardLabels[k] = row.name;
    }
    for (std::size_t map = 0; map < 4; ++map) {
        // The table is flat, three entries to a map, so step k of a map is at map * 3 + k. For map
        // 2 that is 6, 7 and 8: 8000 coins, a silver case and a gold case. It needs room for 12
        // entries.
        ladder.multiplayerRewards[map * 3] = {MultiPlayerRewardTypes::COIN, ladderCoins[map]};
        ladder.multiplayerRewards[map * 3 + 1] = {MultiPlayerRewardTypes::SILVER_CASE, 1};
        ladder.multiplayerRewards[map * 3 + 2] = {MultiPlayerRewardTypes::GOLD_CASE, 1};
    }
    return ladder;
}

void buildRoomsScreen(Node& canvas) {
    auto& frame = ui::addRect(canvas, "onlineRaces");
    frame.stretch({.top = 12 * grid::unit});
    // Must exist before the cards and buttons below, which take a reference to it.
    auto& rooms = frame.node().add<modes::OnlineRacesController>();
    rooms.container = frame.node();
    auto& heading = kit::heading(frame.node(), "title", "", 52);
    heading.term("multiplayerrooms");
    heading.rect().place(ui::anchor::top, {0, -grid::unit}, {100 * grid::unit, 8 * grid::unit});
    heading.editStyle().alignment = ui::anchor::center;

    auto& row = kit::row(frame.node(), "rooms", cardGap);
    // The parts are stacked by hand: the cards cover units 10 to 44 of the frame and the ladder
    // begins at 46. A taller card has to push the ladder down too.
    row.rect().place(ui::anchor::top, {0, -10 * grid::unit}, {roomsWidth, cardSize.y});
    for (std::size_t i = 0; i < 4; ++i) rooms.mapButtons[i] = roomCard(row.node(), looks[i], rooms);

    auto& under = ui::addRect(frame.node(), "ladder");
    under.place(ui::anchor::top, {0, -46 * grid::unit}, {roomsWidth, 18 * grid::unit});
    rooms.multiplayerController = buildWinLadder(under.node(), roomsWidth, true);

    auto find = kit::mainButton(frame.node(), kit::icons::play, "", BIND(rooms, buttonFindClicked));
    find.label.term("findopponent");
    // Moves the button and hands its own size back to it, so the kit's measure is kept.
    find.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, find.face.rect().size());
    rooms.buttonSearchOpponentGO = find.face.node();
    rooms.buttonSearchLabel = find.label;
    rooms.buttonSearchFace = find.face;

    auto& searching = kit::panel(frame.node(), "searching");
    searching.rect().place(ui::anchor::bottomRight, {-4 * grid::unit, 4 * grid::unit},
                           {36 * grid::unit, 6 * grid::unit});
    auto& wait = kit::label(searching.node(), "text", "", 22, palette::paper);
    wait.term("opponentsearching");
    wait.editStyle().alignment = ui::anchor::center;
    wait.rect().stretch({.left = grid::unit, .right = grid::unit});
    rooms.searchingGO = searching.node();
    // Hidden until a search runs; the controller has the node to show it by.
    searching.node().setActive(false);

    auto back = kit::button(frame.node(), kit::icons::back, "", BIND(rooms, OnButtonBackClicked));
    back.label.term("back");
    back.face.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 3 * grid::unit},
                           back.face.rect().size());
    frame.node().setActive(false);
}

}  // namespace scenes
