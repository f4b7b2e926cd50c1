/*
 * Builds the panel shown when a run is over and wires it to two controllers. GameOverController
 * receives the labels, bars and nodes that it fills, shows or hides, and handles the doubling
 * offer and the purchase; InputController handles home, garage, restart and next. buildEndScreen
 * makes the canvas and dialog, then calls the helpers from top to bottom, since the order of the
 * calls is the order of the lines in the dialog's column. The container is hidden once everything
 * is in place.
 */
#include "app/localization_terms.h"
#include "race/end/game_over_controller.h"
#include "race/input/input_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

using app::term, race::GameOverController;
namespace grid = kit::grid;

constexpr int endSortOrder = 210;
constexpr float rowHeight = 5 * grid::unit;
constexpr float endButtonWidth = 20 * grid::unit;

/// A way of scoring: its caption, what the run did, and what that paid, in amber.
struct ResultRow {
    // References into the scene's tree: they stay good while the row's nodes live, whatever
    // becomes of this struct.
    Node& line;
    ui::Text& points;
    ui::Text& coins;
};

// The kit makes the caption and the figure, and the coins are added here as a third column.
ResultRow resultRow(Node& body, const std::string& caption) {
    auto& points = kit::figureRow(body, caption);
    points.rect().stretch({.left = 24 * grid::unit, .right = 24 * grid::unit});
    // Relies on the kit putting the figure directly under the row's node. With another level
    // between them, hiding `line` would leave part of the row standing.
    Node& line = *points.node().parent();
    line.get<ui::RectTransform>()->size({40 * grid::unit, rowHeight});
    auto& coins = ui::add<ui::Text>(
        line, "coins", "+0\u00a9",
        ui::TextStyle{
            .font = ui::Font::Bold, .size = 30, .minSize = 18, .alignment = ui::anchor::right},
        kit::palette::amber);
    coins.rect().stretch({.left = 58 * grid::unit, .right = grid::gap});
    return {line, points, coins};
}

/// A new best score lands as a stamp in the panel's upper right corner, beside its title, in an
/// amber frame; its controller turns it.
void addRecordStamp(Node& panel, GameOverController& end) {
    auto& frame = ui::add<ui::Image>(panel, "newHighScore", ui::Sprite{}, kit::palette::amber);
    frame.blocksPointer = false;
    // Keeps the panel's layout from placing the stamp as one more line among its content.
    frame.rect().ignoresLayout = true;
    // The pivot is moved to the middle so that the stamp turns about its centre. That centre is 16
    // units from the right edge, so with a width of 24 the stamp covers units 4 to 28 from it.
    frame.rect()
        .place(ui::anchor::topRight, {-16 * grid::unit, -3 * grid::unit},
               {24 * grid::unit, 6 * grid::unit})
        .pivot({0.5f, 0.5f});
    auto& face = ui::add<ui::Image>(frame.node(), "face", ui::Sprite{}, kit::palette::ink);
    face.blocksPointer = false;
    // The inset leaves a rim of the amber picture behind uncovered, and that rim is the frame.
    face.rect().stretch(ui::Edges::all(grid::gap / 2));
    auto& words = kit::heading(face.node(), "words", term("newhighscore"), 26);
    words.color(kit::palette::amber);
    words.editStyle().alignment = ui::anchor::center;
    words.rect().stretch({.left = grid::unit, .right = grid::unit});
    end.newHighScoreGO = frame.node();
}

/// The level, the XP that the run added and the bar towards the next level.
void addLevelLine(Node& body, GameOverController& end) {
    // The four parts take 10 + 6 + 40 + 16 = 72 units, which leaves the rest of the 100 unit panel
    // for gaps and margins.
    auto& line = kit::row(body, "level");
    auto& caption = kit::label(line.node(), "caption", term("Level"), 24, kit::palette::muted);
    caption.rect().size({10 * grid::unit, 4 * grid::unit});
    auto& level = kit::label(line.node(), "levelNumber", "", 26, kit::palette::paper);
    level.rect().size({6 * grid::unit, 4 * grid::unit});
    end.levelLabel = level;
    auto& track = ui::add<ui::Image>(line.node(), "bar", ui::Sprite{}, kit::palette::steel);
    track.skew = kit::buttonLean;
    track.rect().size({40 * grid::unit, 2 * grid::unit});
    auto& fill = ui::add<ui::Image>(track.node(), "fill", ui::Sprite{}, kit::palette::amber);
    fill.type = ui::ImageType::Simple;
    fill.fill = ui::Fill::Horizontal;
    fill.rect().stretch();
    // The controller gets the fill, not the track, so the steel behind it stays whole at any
    // progress.
    end.levelBar = fill;
    auto& xp = kit::label(line.node(), "xp", "+0 XP", 26, kit::palette::amber);
    xp.rect().size({16 * grid::unit, 4 * grid::unit});
    end.levelXPLabel = xp;
}

// Rows that do not belong to every run, such as the wrong lane, the police and the race bonus,
// also hand over their line, so that the controller can take away the whole row and not just its
// figures.
void addScoreRows(Node& body, GameOverController& end) {
    auto score = resultRow(body, term("score"));
    end.scorePointsLabel = score.points;
    end.scoreCoinsLabel = score.coins;
    auto distance = resultRow(body, term("distance"));
    end.distancePointsLabel = distance.points;
    end.distanceCoinsLabel = distance.coins;
    auto nearPasses = resultRow(body, term("nearmiss2"));
    end.nearpassPointsLabel = nearPasses.points;
    end.nearpassCoinsLabel = nearPasses.coins;
    auto highSpeed = resultRow(body, term("highspeed"));
    end.highspeedPointsLabel = highSpeed.points;
    end.highspeedCoinsLabel = highSpeed.coins;
    auto wheelie = resultRow(body, term("frontlift"));
    end.frontliftPointsLabel = wheelie.points;
    end.frontliftCoinsLabel = wheelie.coins;
    auto wrongLane = resultRow(body, term("wronglane"));
    end.wronglanePointsLabel = wrongLane.points;
    end.wronglaneCoinsLabel = wrongLane.coins;
    end.wrongLaneRowGO = wrongLane.line;
    auto police = resultRow(body, term("eliminated_police"));
    end.eliminatePointsLabel = police.points;
    end.eliminateCoinsLabel = police.coins;
    end.eliminateRowGO = police.line;
    // A race's own row; its tick or cross lands on it like a stamp.
    auto bonus = resultRow(body, term("race_bonus"));
    // Two nodes are handed over for this row: prizeGO is the whole line, raceBonusGO further down
    // just the sign in it, so the sign can be shown or turned while the line stays still.
    end.prizeGO = bonus.line;
    end.raceBonusCoinsLabel = bonus.coins;
    end.raceBonusIcon = bonus.points;
    // This row has no figure to show, so the cell for it is turned into a sign by giving it the
    // icon font.
    bonus.points.editStyle().font = ui::Font::Icons;
    bonus.points.editStyle().alignment = ui::anchor::center;
    // Square, at the end of the figures' column, so that it turns about itself.
    bonus.points.rect()
        .place(ui::anchor::right, {-24 * grid::unit - rowHeight / 2, 0}, {rowHeight, rowHeight})
        .pivot({0.5f, 0.5f});
    end.raceBonusGO = bonus.points.node();
}

/// The total, with the badge of the gain beside it.
void addTotalLine(Node& body, GameOverController& end) {
    // A result row is used for its matching columns, but the total has no figure of its own: that
    // cell is emptied and the gain is laid over its place.
    auto total = resultRow(body, term("totalcoins"));
    end.totalCoinsLabel = total.coins;
    total.points.text("");
    auto& gain = kit::label(total.line, "gain", "", 24, kit::palette::amber);
    gain.rect().stretch({.left = 24 * grid::unit, .right = 36 * grid::unit});
    end.gainMultiplierLabel = gain;
    // Label and node are both given, one to write the multiplier and the other to hide it.
    end.gainMultiplierGO = gain.node();
}

void addButtons(Node& body, GameOverController& end, race::InputController& input) {
    auto& offer = kit::row(body, "doubling");
    kit::mainButton(offer.node(), kit::icons::video, "x2", BIND(end, watchRewardedVideo));
    // The field takes the whole row, not the button in it, so hiding it removes the button, both
    // amounts and the closing cross at once.
    end.watchAndMultiplyButton = offer.node();
    auto& before = kit::label(offer.node(), "initial", "", 24, kit::palette::muted);
    before.rect().size({14 * grid::unit, 4 * grid::unit});
    end.initialRewardLabel = before;
    auto& after = kit::label(offer.node(), "multiplied", "", 30, kit::palette::amber);
    after.rect().size({16 * grid::unit, 4 * grid::unit});
    end.multipliedRewardLabel = after;
    kit::iconButton(offer.node(), "closeOffer", kit::icons::close,
                    BIND(end, closeWatchAndMultiply));

    auto& buttons = kit::buttonRow(body);
    auto home =
        kit::button(buttons.node(), kit::icons::home, term("home"), BIND(input, homeClicked));
    auto garage =
        kit::button(buttons.node(), kit::icons::garage, term("garage"), BIND(input, garageClicked));
    end.upgradeCarGO = garage.face.node();
    auto restart = kit::button(buttons.node(), kit::icons::refresh, term("restart"),
                               BIND(input, restartClicked));
    end.restartButton = restart.face.node();
    auto next =
        kit::mainButton(buttons.node(), kit::icons::play, term("next"), BIND(input, nextClicked));
    end.nextButton = next.face.node();
    // A custom ride while the custom mode is locked offers the mode where restart stands.
    auto buy =
        kit::mainButton(buttons.node(), kit::icons::cart, term("buy"), BIND(end, buttonBuyClicked));
    // At 20 + 6 = 26 units this button is wider than its neighbours, and it is left out of the
    // loop below, which would set it back to 20.
    buy.face.rect().width(endButtonWidth + 6 * grid::unit);  // the price is the platform's text
    buy.label.editStyle().minSize = 16;
    end.buyButton = buy.face.node();
    end.buyPriceLabel = buy.label;
    // Starts hidden because it shares the row with restart; the controller holds both nodes and
    // can swap them.
    buy.face.node().setActive(false);
    // A lost duel shows all four, which must fit the panel.
    for (const kit::ButtonParts* each : {&home, &garage, &restart, &next}) {
        // Four buttons of 20 units take 80 of the panel's 100, leaving 20 for the gaps and
        // margins.
        each->face.rect().width(endButtonWidth);
    }
}

}  // namespace

// The input controller is kept by reference in the buttons' clicks, so it must live as long as
// this screen.
void buildEndScreen(Node& root, race::InputController& input) {
    auto& canvas = ui::Canvas::create(root, "endOfRun", endSortOrder);
    auto& container = ui::addRect(canvas.node(), "gameOver");
    container.stretch();
    // The controller sits on the canvas and not on the container, so it stays active while the
    // container is hidden and can bring it up at the end of a run.
    auto& end = canvas.node().add<GameOverController>();
    end.container = container.node();
    // Added before the dialog, so that it lies behind it.
    kit::backdrop(container.node());

    auto box = kit::dialog(container.node(), "panel", term("gameover"), 100 * grid::unit);
    end.title = box.title;
    // Nine rows at the most, so they stand closer than a dialog's usual lines.
    box.body.get<ui::ColumnLayout>()->spacing = grid::unit;
    // The stamp goes on the panel itself, while the lines after it go into the body, whose column
    // stacks them.
    addRecordStamp(box.panel.node(), end);
    addLevelLine(box.body, end);
    addScoreRows(box.body, end);
    addTotalLine(box.body, end);
    addButtons(box.body, end, input);
    container.node().setActive(false);
}

}  // namespace scenes
