/*
 * Builds what a two-rider online race shows, on three canvases under one root: the display during
 * the race, the result with both riders' cards, and the notices. The MultiPlayerUIController sits
 * on the first canvas and receives the widgets of the first two, so it has to exist before either
 * is filled. The notices go to the GameController instead. The result and both notices start
 * switched off, whereas the racing display is left on.
 */
#include "app/game_colors.h"
#include "engine/ui/ui.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "race/run/game_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/map/standings.h"
#include "scenes/online/online_screens.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
using kit::palette::amber, kit::palette::paper, kit::palette::muted, kit::palette::ink;

// Higher orders are drawn over lower ones, so the result covers the race and the notices cover
// both: a rematch can be waited for on top of the result.
constexpr int duelSortOrder = 6, resultSortOrder = 205, waitingSortOrder = 215;

/// The riders' places down the left, the bar of the room's distance across the top, the big
/// place on the right and the marker that floats over the opponent's bike.
void racingPanel(Node& canvas, modes::MultiPlayerUIController& duel) {
    auto& panel = ui::addRect(canvas, "panel");
    panel.stretch();
    duel.racingContainer = panel.node();
    // Exactly two rows are asked for and taken by index, as are the two progress points below; the
    // controller's lists hold two entries each.
    const std::vector<modes::StandingsRow> rows = standingsList(panel.node(), 2);
    duel.listRows = {rows[0], rows[1]};
    // Online riders have no portraits.
    for (const modes::StandingsRow& row : rows) {
        // A row may come without a photo, hence the test before switching it off.
        if (ui::Image* photo = row.photo.get()) photo->node().setActive(false);
    }
    const std::vector<Ref<ui::RectTransform>> points = progressBar(panel.node(), 2);
    duel.progressPoints = {points[0], points[1]};

    auto& title = kit::heading(panel.node(), "raceTitle", "", 28);
    title.rect().place(ui::anchor::top, {0, -17 * grid::unit}, {60 * grid::unit, 5 * grid::unit});
    title.editStyle().alignment = ui::anchor::center;
    duel.titleLabel = title;

    auto& position = kit::panel(panel.node(), "position");
    position.rect().place(ui::anchor::topRight, {-3 * grid::unit, -25 * grid::unit},
                          {14 * grid::unit, 10 * grid::unit});
    auto& place = kit::heading(position.node(), "value", "0", 60);
    place.editStyle().alignment = ui::anchor::center;
    place.color(amber);
    place.rect().stretch();
    duel.playerPosition = place;

    // Holds the name tag and the arrow in one node, so moving that node carries both. The centre
    // is only its starting place.
    auto& marker = ui::addRect(panel.node(), "racerCursor");
    marker.place(ui::anchor::center, {0, 0}, {20 * grid::unit, 8 * grid::unit});
    auto& tag = kit::panel(marker.node(), "tag");
    // The tag takes the top 5 of the marker's 8 units and the arrow the bottom 4, so they overlap
    // by one unit and read as a single pointer.
    tag.rect().place(ui::anchor::top, {0, 0}, {20 * grid::unit, 5 * grid::unit});
    auto& name = kit::label(tag.node(), "name", "", 20, paper);
    // A general word stands in the tag until the controller sets something else through
    // racerCursorName.
    name.term("opponent");
    name.editStyle().alignment = ui::anchor::center;
    name.editStyle().minSize = 16;
    name.rect().stretch({.left = grid::unit, .right = grid::unit});
    duel.racerCursorName = name;
    auto& arrow = ui::add<ui::Text>(marker.node(), "arrow", "\ue5c5",
                                    ui::TextStyle{.font = ui::Font::Icons, .size = 34}, amber);
    arrow.rect().place(ui::anchor::bottom, {0, 0}, {5 * grid::unit, 4 * grid::unit});
    duel.racerCursor = marker;
    // The group is on the marker's root, so one alpha applies to tag, name and arrow together.
    duel.racerCursorGroup = marker.node().add<ui::CanvasGroup>();
}

/// A rider's card: place, name, country, level, bike rating, the bike and the time.
modes::DuelCard card(Node& parent, std::string name, bool isPlayer) {
    // Collects references to the widgets as they are made; the node tree keeps owning them. The
    // texts stay empty here, to be filled in through the returned card.
    modes::DuelCard made;
    // The glow is the frame's sibling and is added first, so it lies behind. At 54 units square it
    // is larger than the 40 by 50 frame. It must also be built before the name is moved into the
    // frame.
    auto& glow =
        ui::add<ui::Image>(parent, name + "Glow", ui::Sprite{"kit/round"}, amber.withAlpha(0.25f));
    glow.rect().size({54 * grid::unit, 54 * grid::unit});
    made.glow = glow;
    auto& frame = kit::panel(parent, std::move(name));
    frame.rect().size({40 * grid::unit, 50 * grid::unit});
    made.node = frame.node();
    made.frame = frame;
    Node& body = frame.node();
    // An inset of 6 leaves the frame's own image showing as a rim, so recolouring made.frame
    // changes the border and hardly the face.
    auto& inner = ui::add<ui::Image>(body, "inner", ui::Sprite{"kit/panel"}, ink.withAlpha(0.9f));
    inner.rect().stretch(ui::Edges::all(6));

    auto& number = kit::heading(body, "number", "", 96);
    number.editStyle().alignment = ui::anchor::center;
    number.color(isPlayer ? amber : paper);
    // Offsets run down from the card's top edge and the rows are packed closely: number 2 to 14,
    // name 15 to 20, country from 20.5, level from 24.5, rating from 28.5 to 32.5, bike 33 to 43,
    // time 43 to 48 of 50. Making one row taller means moving those below it.
    number.rect().place(ui::anchor::top, {0, -2 * grid::unit}, {14 * grid::unit, 12 * grid::unit});
    made.number = number;
    auto& rider = kit::heading(body, "name", "", 34);
    rider.editStyle().alignment = ui::anchor::center;
    rider.editStyle().minSize = 24;
    // Riders choose their names, so tags in them are shown as plain text.
    rider.editStyle().richText = false;
    rider.rect().place(ui::anchor::top, {0, -15 * grid::unit}, {36 * grid::unit, 5 * grid::unit});
    made.name = rider;
    // Makes one centred text row, 4 units high, at the given offset; y is negative because it goes
    // down from the top.
    const auto line = [&](std::string key, float y, Color tone) -> ui::Text& {
        auto& text = kit::label(body, std::move(key), "", 22, tone);
        text.editStyle().alignment = ui::anchor::center;
        text.rect().place(ui::anchor::top, {0, y}, {36 * grid::unit, 4 * grid::unit});
        return text;
    };
    made.flag = line("country", -20.5f * grid::unit, muted);
    // The country row is placed again to make room for the flag. Its text now starts at 3 - 26 / 2
    // = -10 units from the middle, left-aligned, beside a flag centred at -12.
    made.flag->rect().place(ui::anchor::top, {3 * grid::unit, -20.5f * grid::unit},
                            {26 * grid::unit, 4 * grid::unit});
    made.flag->editStyle().alignment = ui::anchor::left;
    auto& flag = ui::add<ui::Image>(body, "flag", ui::Sprite{});
    flag.rect().place(ui::anchor::top, {-12 * grid::unit, -21 * grid::unit},
                      {4.5f * grid::unit, 3 * grid::unit});
    made.flagImage = flag;
    made.level = line("level", -24.5f * grid::unit, paper);
    made.rating = line("rating", -28.5f * grid::unit, muted);
    auto& car = ui::add<ui::RawImage>(body, "car");
    // The bike's picture keeps its proportions inside the 30 by 10 box and is not stretched to
    // fill it.
    car.preserveAspect = true;
    car.rect().place(ui::anchor::top, {0, -33 * grid::unit}, {30 * grid::unit, 10 * grid::unit});
    made.car = car;
    auto& time = kit::heading(body, "time", "", 30);
    time.editStyle().alignment = ui::anchor::center;
    time.rect().place(ui::anchor::bottom, {0, 2 * grid::unit}, {36 * grid::unit, 5 * grid::unit});
    made.time = time;
    return made;
}

/// The two cards face to face, the winner raised, over a tap that goes on to the results.
void resultScreen(Node& root, modes::MultiPlayerUIController& duel) {
    auto& canvas = ui::Canvas::create(root, "duelEnd", resultSortOrder);
    kit::backdrop(canvas.node());
    // The tap area covers the whole canvas. It is added after the backdrop, so the backdrop does
    // not lie over it.
    auto& click = ui::addRect(canvas.node(), "clickArea");
    click.stretch();
    click.node().add<ui::Button>(BIND(duel, buttonContinueClicked));
    duel.clickArea = click.node();

    auto& winner = kit::heading(canvas.node(), "winner", "", 60);
    winner.term("youwin");
    winner.color(amber);
    auto& loser = kit::heading(canvas.node(), "loser", "", 60);
    loser.term("youlose");
    loser.color(muted);
    // Both verdicts occupy the same place, so only one of them should be visible at a time; the
    // controller holds each separately for that.
    for (ui::Text* each : {&winner, &loser}) {
        each->editStyle().alignment = ui::anchor::center;
        each->rect().place(ui::anchor::top, {0, -5 * grid::unit},
                           {90 * grid::unit, 9 * grid::unit});
    }
    duel.winnerLabel = winner;
    duel.loserLabel = loser;

    auto& racers = ui::addRect(canvas.node(), "racers");
    // The holders are 44 units wide at either end of 110, which leaves 22 between them. The
    // 16-unit "VS" stands there with 3 to spare on each side.
    racers.place(ui::anchor::center, {0, -2 * grid::unit}, {110 * grid::unit, 46 * grid::unit});
    auto& left = ui::addRect(racers.node(), "left");
    left.place(ui::anchor::left, {0, 0}, {44 * grid::unit, 44 * grid::unit});
    auto& right = ui::addRect(racers.node(), "right");
    right.place(ui::anchor::right, {0, 0}, {44 * grid::unit, 44 * grid::unit});
    // The order is fixed: index 0 is the player, whose number is amber, and index 1 the opponent.
    duel.raceResults = {card(left.node(), "player", true), card(right.node(), "opponent", false)};
    auto& versus = kit::heading(racers.node(), "vs", "VS", 64);
    versus.editStyle().alignment = ui::anchor::center;
    versus.color(amber);
    versus.rect().place(ui::anchor::center, {0, 0}, {16 * grid::unit, 10 * grid::unit});

    auto& hint = kit::label(canvas.node(), "tap", "", 22, muted);
    hint.term("taptocontinue");
    hint.editStyle().alignment = ui::anchor::center;
    hint.rect().place(ui::anchor::bottom, {0, 4 * grid::unit}, {60 * grid::unit, 4 * grid::unit});
    // The whole canvas is the container, so one switch shows or hides backdrop, tap area, verdicts
    // and cards.
    duel.raceEndContainer = canvas.node();
    canvas.node().setActive(false);
}

/// The sign of a rematch asked for, with its cancel, and the notice of a lost connection.
void duelNotices(Node& root, race::GameController& game) {
    auto& canvas = ui::Canvas::create(root, "duelNotices", waitingSortOrder);
    // A full-size node of its own holds the backdrop and the box, so the wait can be switched
    // without touching the other notice on this canvas.
    auto& waiting = ui::addRect(canvas.node(), "waitingOpponent");
    waiting.stretch();
    kit::backdrop(waiting.node());
    auto& box = kit::panel(waiting.node(), "box");
    box.rect().place(ui::anchor::center, {0, 0}, {70 * grid::unit, 24 * grid::unit});
    auto& text = kit::heading(box.node(), "text", "", 34);
    text.term("opponentwaiting");
    text.editStyle().alignment = ui::anchor::center;
    text.rect().place(ui::anchor::top, {0, -3 * grid::unit}, {64 * grid::unit, 6 * grid::unit});
    // The cancel button calls the GameController directly, the same object that keeps the node to
    // hide.
    auto cancel =
        kit::button(box.node(), kit::icons::close, "", BIND(game, rematchCancelButtonClicked));
    cancel.label.term("cancel");
    cancel.face.rect().place(ui::anchor::bottom, {0, 3 * grid::unit}, cancel.face.rect().size());
    game.waitingOpponentGO = waiting.node();
    waiting.node().setActive(false);

    // A sibling of the waiting sign and added after it, so it can appear alone during a race,
    // without a backdrop, or over the sign.
    auto& lost = kit::panel(canvas.node(), "connectionLost");
    lost.rect().place(ui::anchor::top, {0, -30 * grid::unit}, {70 * grid::unit, 7 * grid::unit});
    auto& notice = kit::heading(lost.node(), "text", "", 32);
    notice.term("connectionlost");
    notice.color(rgb(0xff6a4d));
    notice.editStyle().alignment = ui::anchor::center;
    notice.rect().stretch();
    game.connectionLostLabel = lost.node();
    // The two notices are switched off one by one while their canvas stays active, so enabling
    // either node is enough to show it.
    lost.node().setActive(false);
}

}  // namespace

void buildDuelScreen(Node& root, race::GameController& game) {
    auto& canvas = ui::Canvas::create(root, "duel", duelSortOrder);
    // The controller lives on the racing canvas, and the result canvas is a separate child of the
    // root, so hiding the result leaves the controller running.
    auto& duel = canvas.node().add<modes::MultiPlayerUIController>();
    racingPanel(canvas.node(), duel);
    resultScreen(root, duel);
    duelNotices(root, game);
}

}  // namespace scenes
