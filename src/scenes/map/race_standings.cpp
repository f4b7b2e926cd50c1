/*
 * Builds the display shown during a race and hands its widgets to one RacingUIController.
 * buildRaceStandings creates the canvas and the controller first, then fills a panel through
 * helpers that either store handles in the controller directly or return them for it to store.
 * Texts start empty or with a stand-by figure, and the marks and rival tags start out of sight, so
 * nothing here shows race data by itself. standingsRow is kept apart from the panel because other
 * tables build their rows with it too.
 */
#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"
#include "scenes/map/standings.h"
#include "scenes/race/race_results.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
using kit::palette::amber, kit::palette::paper, kit::palette::muted;

// Sizes the rows, the progress points and the floating tags alike, so the controller receives
// eight of each.
constexpr std::size_t mostParticipants = 8;  // the player and as many rivals as the grid holds

// Anchored to the right edge, so the offset is negated to move the icon inwards. It starts
// inactive, and whoever holds the node switches it on.
ui::Text& mark(Node& parent, std::string name, const char* icon, Color tone, float right) {
    auto& made = ui::add<ui::Text>(parent, std::move(name), icon,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = 22}, tone);
    made.rect().place(ui::anchor::right, {-right, 0}, {3 * grid::unit, 3 * grid::unit});
    made.node().setActive(false);
    return made;
}

}  // namespace

std::vector<modes::StandingsRow> standingsList(Node& canvas, std::size_t count) {
    std::vector<modes::StandingsRow> rows;
    auto& list = kit::column(canvas, "standings", grid::unit / 2);
    list.rect().place(ui::anchor::topLeft, {2 * grid::unit, -25 * grid::unit},
                      {32 * grid::unit, 0});
    // The height is given as 0 above, and the column takes it from its rows instead.
    list.fitHeight = true;
    for (std::size_t k = 0; k < count; ++k) {
        // The first row is 34 units wide and the rest 30, so it stands out from the column at its
        // right end.
        rows.push_back(standingsRow(list.node(), fmt::format("racer{}", k),
                                    {(k == 0 ? 34 : 30) * grid::unit, 5 * grid::unit}));
    }
    return rows;
}

/// A dark, rimmed track with a bright line along it, under the badges of the figures: it reads
/// against a pale sky as against the dark road, and the player's point is the largest on it.
std::vector<Ref<ui::RectTransform>> progressBar(Node& canvas, std::size_t count) {
    // `count` must be at least 1, because the first point is read after the loop.
    std::vector<Ref<ui::RectTransform>> points;
    constexpr float high = 12;
    auto& rim = ui::add<ui::Image>(canvas, "progressRim", ui::Sprite{}, paper.withAlpha(0.9f));
    rim.type = ui::ImageType::Simple;
    // The rim is 4 larger than the track both ways, 16 high against 12, and sits 2 higher, which
    // leaves an even edge of 2 around it. It is added before the track so that the track covers
    // its middle.
    rim.rect().place(ui::anchor::top, {0, -17 * grid::unit + 2},
                     {modes::RacingUIController::progressBarSize + 4, high + 4});
    auto& track = ui::add<ui::Image>(canvas, "progress", ui::Sprite{}, kit::palette::ink);
    track.type = ui::ImageType::Simple;
    track.rect().place(ui::anchor::top, {0, -17 * grid::unit},
                       {modes::RacingUIController::progressBarSize, high});
    auto& line = ui::add<ui::Image>(track.node(), "line", ui::Sprite{}, amber.withAlpha(0.6f));
    line.type = ui::ImageType::Simple;
    line.rect().stretch(ui::Edges::symmetric(0, 4));
    auto& end = ui::add<ui::Text>(track.node(), "end", "\ue153",
                                  ui::TextStyle{.font = ui::Font::Icons, .size = 28}, paper);
    end.editStyle().outline = {kit::palette::ink, 2};
    end.rect().place(ui::anchor::right, {20, 0}, {30, 30});
    for (std::size_t k = 0; k < count; ++k) {
        const bool player = k == 0;
        auto& point = ui::add<ui::Image>(track.node(), fmt::format("point{}", k),
                                         ui::Sprite{"kit/round"}, kit::palette::ink);
        point.round = true;
        // Every point starts at the left end of the track, and the returned rects are the handles
        // for moving it along.
        point.rect().place(ui::anchor::left, {0, 0}, player ? Vec2{28, 28} : Vec2{18, 18});
        auto& face = ui::add<ui::Image>(point.node(), "face", ui::Sprite{"kit/round"},
                                        player ? amber : paper);
        face.round = true;
        // The inset of 3 lets the ink disc show as a ring: the player's face is 22 across in a
        // point of 28, a rival's 12 in 18.
        face.rect().stretch(ui::Edges::all(3));
        // The vector keeps the order of creation, so the player stays at index 0 even after its
        // node moves to the end of the siblings below.
        points.push_back(point.rect());
    }
    // The player's point is drawn above the others.
    if (auto* player = points.front().get()) player->node().setAsLastSibling();
    return points;
}

namespace {
/// A tag with each rival's place and name, which floats over its vehicle while it is close ahead.
void floatingCursors(Node& canvas, modes::RacingUIController& racing) {
    // Kept below the figures, the race's goal and its bonus, which a tag over a far rival near
    // the horizon would otherwise cover.
    auto& layer = ui::addRect(canvas, "cursors");
    // The bonus strip spans 25 to 30 units from the top, so starting at 31 leaves one unit clear
    // beneath it.
    layer.stretch({.top = 31 * grid::unit});
    // Without the mask a tag could still be drawn above the layer's top edge, since the rect alone
    // does not clip its children.
    layer.node().add<ui::Mask>();
    layer.node().setAsFirstSibling();  // under the standings and the timers
    for (std::size_t k = 0; k < mostParticipants; ++k) {
        auto& holder = ui::addRect(layer.node(), fmt::format("cursor{}", k));
        // Positions count from the middle of this layer, which lies 15.5 units below the panel's
        // middle because of the inset at the top. With the pivot at the bottom, a position names
        // the foot of the tag, not its centre.
        holder.anchors({0.5f, 0.5f});
        holder.size({22 * grid::unit, 5 * grid::unit});
        holder.pivot(ui::anchor::bottom);
        auto& group = holder.node().add<ui::CanvasGroup>();
        group.blocksPointer = false;
        // The tag is hidden by its alpha and its node stays active, so showing it is a matter of
        // the group stored with the cursor.
        group.alpha(0);
        auto& tag = ui::add<ui::Image>(holder.node(), "tag", ui::Sprite{"kit/button_steel"},
                                       kit::palette::ink.withAlpha(0.85f));
        tag.skew = kit::buttonLean;
        // Leaves the lowest of the holder's 5 units free for the notch.
        tag.rect().stretch({.bottom = grid::unit});
        auto& rank = kit::heading(tag.node(), "rank", "1", 26);
        rank.color(amber);
        rank.editStyle().alignment = ui::anchor::center;
        rank.rect().place(ui::anchor::left, {grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
        auto& name = kit::label(tag.node(), "name", "", 20, paper);
        name.editStyle().minSize = 12;
        name.rect().stretch({.left = 5 * grid::unit, .right = grid::unit});
        // A notch under the tag that points at the vehicle.
        auto& notch = ui::add<ui::Text>(holder.node(), "notch", "\ue5c5",
                                        ui::TextStyle{.font = ui::Font::Icons, .size = 30},
                                        kit::palette::ink.withAlpha(0.85f));
        notch.rect().place(ui::anchor::bottom, {0, -2 * grid::unit},
                           {4 * grid::unit, 4 * grid::unit});
        racing.cursors.push_back({.rect = holder, .group = group, .rank = rank, .name = name});
    }
}

// Down the middle the title takes 19 to 24 units from the top and the bonus 25 to 30; on the right
// the position takes 25 to 35 and the timer 37 to 43. Moving one of them means checking its
// neighbours and the top of the cursor layer.
void timersAndBonus(Node& canvas, modes::RacingUIController& racing) {
    auto& title = kit::heading(canvas, "raceTitle", "", 28);
    title.rect().place(ui::anchor::top, {0, -19 * grid::unit}, {60 * grid::unit, 5 * grid::unit});
    title.editStyle().alignment = ui::anchor::center;
    racing.titleLabel = title;

    auto& position = kit::panel(canvas, "position");
    position.rect().place(ui::anchor::topRight, {-3 * grid::unit, -25 * grid::unit},
                          {14 * grid::unit, 10 * grid::unit});
    auto& place = kit::heading(position.node(), "value", "0", 60);
    place.editStyle().alignment = ui::anchor::center;
    place.color(amber);
    place.rect().stretch();
    racing.positionGO = position.node();
    racing.playerPosition = place;

    auto& timer = kit::panel(canvas, "timer");
    timer.rect().place(ui::anchor::topRight, {-3 * grid::unit, -37 * grid::unit},
                       {22 * grid::unit, 6 * grid::unit});
    auto& time = kit::heading(timer.node(), "value", "", 32);
    time.editStyle().alignment = ui::anchor::center;
    time.rect().stretch();
    // The controller gets the panel as well as its text, so that the whole box can be hidden and
    // not just emptied.
    racing.timerContainer = timer.node();
    racing.timerLabel = time;

    auto& bonus = kit::panel(canvas, "bonus");
    bonus.rect().place(ui::anchor::top, {0, -25 * grid::unit}, {40 * grid::unit, 5 * grid::unit});
    auto& comment = kit::label(bonus.node(), "comment", "", 20, paper);
    // The text ends 9 units from the right, where the seconds begin: they are set in by 4 and are
    // 5 wide.
    comment.rect().stretch({.left = 2 * grid::unit, .right = 9 * grid::unit});
    auto& seconds = kit::heading(bonus.node(), "time", "", 26);
    seconds.rect().place(ui::anchor::right, {-4 * grid::unit, 0}, {5 * grid::unit, 5 * grid::unit});
    seconds.color(amber);
    auto& state = ui::add<ui::Text>(bonus.node(), "state", "",
                                    ui::TextStyle{.font = ui::Font::Icons, .size = 28}, paper);
    state.rect().place(ui::anchor::right, {-grid::unit, 0}, {4 * grid::unit, 4 * grid::unit});
    racing.bonusContainer = bonus.node();
    racing.bonusCommentLabel = comment;
    racing.bonusTimeLabel = seconds;
    racing.bonusStateLabel = state;

    auto& message = kit::heading(canvas, "message", "", 40);
    message.rect().place(ui::anchor::center, {0, 12 * grid::unit},
                         {90 * grid::unit, 7 * grid::unit});
    message.editStyle().alignment = ui::anchor::center;
    racing.messageLabel = message;
}

}  // namespace

// Place, portrait and text sizes follow the row's height, so one layout serves rows of different
// sizes. The margins and the space for the time stay fixed in grid units, so a narrow row loses
// width from the name.
modes::StandingsRow standingsRow(Node& parent, std::string name, Vec2 size) {
    auto& strip = kit::panel(parent, std::move(name));
    strip.rect().size(size);
    auto& place = kit::heading(strip.node(), "position", "", size.y * 0.7f);
    place.editStyle().alignment = ui::anchor::center;
    place.rect().place(ui::anchor::left, {grid::unit / 2, 0}, {size.y, size.y});
    auto& photo = ui::add<ui::Image>(strip.node(), "photo", ui::Sprite{});
    photo.rect().place(ui::anchor::left, {size.y + grid::unit / 2, 0}, {size.y - 6, size.y - 6});
    auto& label = kit::label(strip.node(), "name", "", size.y * 0.42f);
    // Clears two squares as wide as the row is high, for the place and the portrait. In a row 5
    // units high the name starts at 11 units, and in one 30 wide it ends at 20.
    label.rect().stretch({.left = 2 * size.y + grid::unit, .right = 10 * grid::unit});
    auto& time = kit::label(strip.node(), "time", "", size.y * 0.38f, muted);
    time.editStyle().alignment = ui::anchor::right;
    // The 4 units on the right are kept for the marks, which are 3 wide and set in by 1.
    time.rect().place(ui::anchor::right, {-4 * grid::unit, 0}, {12 * grid::unit, size.y});
    // Flag and cross occupy the same spot, so only one of them should be active at a time.
    return {
        .node = strip.node(),
        .position = place,
        .name = label,
        .time = time,
        .background = strip,
        .photo = photo,
        .flag = mark(strip.node(), "flag", "\ue153", paper, grid::unit).node(),
        .cross = mark(strip.node(), "cross", kit::icons::close, rgb(0xe5483a), grid::unit).node()};
}

void buildRaceStandings(Node& root) {
    auto& canvas = ui::Canvas::create(root, "racing", 6);
    auto& racing = canvas.node().add<modes::RacingUIController>();
    // The controller stays on while its panel hides, so that its timers run to the table's end.
    auto& panel = ui::addRect(canvas.node(), "panel");
    panel.stretch();
    racing.racingContainer = panel.node();
    floatingCursors(panel.node(), racing);
    racing.listRows = standingsList(panel.node(), mostParticipants);
    racing.progressPoints = progressBar(panel.node(), mostParticipants);
    timersAndBonus(panel.node(), racing);
    // The results are built under the root and not in the panel, so they can show while the panel
    // is hidden. They share the controller, which must therefore exist by now.
    buildRaceResults(root, racing);
}

}  // namespace scenes
