/*
 * Builds the mission screen: a scrolling ladder of numbered points in the left half and a card for
 * one mission in the right. buildMissionsScreen adds the MissionsController first, since the
 * helpers bind buttons to it and store in it the widgets it works with. One formula, pointAt,
 * places the points, the dots between them and the side numbers, and the same constants set the
 * height of the pictures, so they stay in step. The screen and its card are both left switched
 * off.
 */
#include "scenes/missions/missions_screen.h"

#include <cmath>

#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "modes/missions/missions_controller.h"
#include "modes/missions/missions_manager.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

namespace grid = kit::grid;
namespace palette = kit::palette;
using modes::MissionsController;

constexpr float pointSize = 7 * grid::unit;
constexpr float pointStep = 9 * grid::unit;  // between two points, upwards
constexpr float firstPoint = 16 * grid::unit;
constexpr int missionCount = modes::MissionsManager::missionCount;
// The first and last points keep the same margin to the ends. For a hundred missions this is 2 *
// 16 + 9 * 99 = 923 units.
constexpr float ladderHeight = firstPoint * 2 + pointStep * (missionCount - 1);

/// The trail winds from side to side as it climbs.
Vec2 pointAt(int id) {
    // Ids count from 1, and x is measured from the middle of the content, y from its foot. Mission
    // 1 lies at about x 78 and 16 units up, mission 2 at about x 134 and 25 units up. One full
    // swing takes about 11 missions.
    return {150 * std::sin(float(id) * 0.55f), firstPoint + pointStep * float(id - 1)};
}

/// The climb is a ladder up a mountain, drawn in five pictures of twenty missions each: meadows
/// at the foot, then forest, rock and snow, to the night peaks at the top. The ladder in them
/// follows the points, so they keep their drawn width at every window and are centred on the
/// points; each tenth mission's number stands at the side.
void ladderPicture(Node& content, MissionsController& screen) {
    constexpr int pictures = 5;
    // The height is derived, so the five pictures together fill the ladder exactly; another
    // mission count or step would stretch the drawings and shift them against the points.
    constexpr float pictureWidth = 800, pictureHeight = ladderHeight / pictures;
    auto& picture = ui::addRect(content, "picture");
    picture.stretch();
    // A plain green ground fills the content's full width and shows at the sides wherever the
    // window is wider than the pictures.
    screen.mapImage = &ui::add<ui::Image>(picture.node(), "base", ui::Sprite{}, rgb(0x2c5f36));
    screen.mapImage->rect().stretch();
    screen.mapImage->blocksPointer = false;
    for (int k = 0; k < pictures; ++k) {
        auto& part = ui::add<ui::Image>(picture.node(), fmt::format("ladder{}", k + 1),
                                        ui::Sprite{fmt::format("missions/ladder{}", k + 1)});
        part.blocksPointer = false;
        part.rect().anchors(ui::anchor::bottom).pivot(ui::anchor::bottom);
        // Stacked from the foot upwards: ladder1 at 0, ladder2 one picture height above it, and so
        // on.
        part.rect().anchoredPosition({0, float(k) * pictureHeight});
        part.rect().size({pictureWidth, pictureHeight});
    }
    for (int ten = 1; ten < 10; ++ten) {
        // Halfway between the last point of one ten and the first of the next. For ten = 1 these
        // are points 10 and 11 at 97 and 106 units, so the number 11 has its lower edge at 101.5.
        // The marks run from 11 to 91.
        const float at = (pointAt(10 * ten).y + pointAt(10 * ten + 1).y) / 2;
        auto& mark = kit::heading(picture.node(), fmt::format("mark{}", 10 * ten + 1),
                                  std::to_string(10 * ten + 1), 28);
        mark.color(colors::white.withAlpha(0.6f));
        // Anchored to the content's left corner, unlike the pictures and points, so the numbers
        // keep to the window's edge whatever its width.
        mark.rect().anchors({0, 0}).pivot(ui::anchor::bottomLeft);
        mark.rect().anchoredPosition({2 * grid::unit, at}).size({10 * grid::unit, 36});
        mark.editStyle().alignment = ui::anchor::left;
    }
}

/// A dotted trail down to the point before.
void trail(Node& point, int id) {
    // The node is made for mission 1 as well, only without dots, so all points have the same set
    // of children.
    auto& line = ui::addRect(point, "line");
    line.stretch();
    if (id == 1) return;
    // The dots are children of the point, so their places are offsets from its centre. From
    // mission 2 to 1 the step is about (-55, -9 units), and the dots fall at a quarter, a half and
    // three quarters of it.
    const Vec2 step = pointAt(id - 1) - pointAt(id);
    for (int i = 1; i <= 3; ++i) {
        const Vec2 at = step * (float(i) / 4);
        auto& dot = ui::add<ui::Image>(line.node(), fmt::format("dot{}", i),
                                       ui::Sprite{"ui/circle"}, colors::white);
        dot.blocksPointer = false;
        dot.rect().place(ui::anchor::center, at, {grid::unit + 2, grid::unit + 2});
    }
}

// The node is named after its mission number, and the same id is bound into the click.
void missionPoint(Node& points, MissionsController& screen, ui::ToggleGroup& group, int id) {
    auto& place = ui::addRect(points, std::to_string(id));
    place.anchors(ui::anchor::bottom).pivot(ui::anchor::center);
    place.anchoredPosition(pointAt(id)).size({pointSize, pointSize});
    // The trail comes first so that its dots lie under this point's circles.
    trail(place.node(), id);
    // Inset by one unit, this circle is 5 units wide and the selected one the full 7, so a chosen
    // point looks larger.
    auto& bg = ui::add<ui::Image>(place.node(), "bg", ui::Sprite{"ui/circle"}, colors::white);
    bg.rect().stretch(ui::Edges::symmetric(grid::unit, grid::unit));
    auto& selected =
        ui::add<ui::Image>(place.node(), "selected", ui::Sprite{"ui/circle"}, colors::white);
    selected.rect().stretch();
    auto& number =
        ui::add<ui::Text>(place.node(), "number", std::to_string(id),
                          ui::TextStyle{.font = ui::Font::Heading, .size = 24}, palette::ink);
    number.rect().stretch();
    auto& toggle = place.node().add<ui::Toggle>(BIND(screen, buttonRaceClicked, id));
    // The toggle swaps the two circles, while the number added after them stays visible over
    // either. The shared group ties the points together as one choice.
    toggle.shownWhenOn = selected.node();
    toggle.shownWhenOff = bg.node();
    toggle.group(&group);
}

void ladder(Node& frame, MissionsController& screen) {
    auto& window = kit::panel(frame, "ladder");
    // Takes the frame's left half, with 11 units kept free below for the buttons and 9 above for
    // the title.
    window.rect().stretch(
        {0, 0}, {0.5f, 1},
        {.left = 4 * grid::unit, .bottom = 11 * grid::unit, .top = 9 * grid::unit});
    auto& inner = ui::addRect(window.node(), "window");
    inner.stretch(ui::Edges::symmetric(grid::unit, grid::unit));
    // The content is far taller than the window, so it has to be clipped here.
    inner.node().add<ui::Mask>();
    auto& view = inner.node().add<ui::ScrollView>();
    view.onBeginDrag.add(BIND(screen, scrollBeginDrag));
    auto& content = ui::addRect(inner.node(), "content");
    // Anchored and pivoted at the bottom, so heights from pointAt count up from the foot of the
    // ladder.
    content.stretch({0, 0}, {1, 0}).pivot(ui::anchor::bottom).height(ladderHeight);
    view.content = &content;
    screen.mapScroll = &view;
    screen.mapBackgroundHeigth = ladderHeight;
    ladderPicture(content.node(), screen);

    auto& ring = ui::add<ui::Image>(content.node(), "ring", ui::Sprite{"ui/circle"},
                                    palette::amber.withAlpha(0.45f));
    ring.blocksPointer = false;
    // The same anchor and pivot as the points, so a point's position can be given to the ring
    // unchanged. At 11 units it stands out 2 units around a point, and it is added before the
    // points to lie beneath them.
    ring.rect().anchors(ui::anchor::bottom).pivot(ui::anchor::center);
    ring.rect().size({pointSize + 4 * grid::unit, pointSize + 4 * grid::unit});
    screen.mapRing = &ring.rect();

    auto& points = ui::addRect(content.node(), "points");
    points.stretch();
    auto& group = points.node().add<ui::ToggleGroup>();
    screen.racePoints = points.node();
    // Points are added in order from 1, so the child at index id - 1 belongs to mission id.
    for (int id = 1; id <= missionCount; ++id) missionPoint(points.node(), screen, group, id);
}

// Makes a row with a fixed caption and returns only the empty value text. The value flexes into
// whatever the 16-unit caption leaves.
ui::Text& infoLine(Node& parent, std::string name, const char* caption) {
    auto& line = kit::row(parent, name, grid::gap);
    line.rect().height(4 * grid::unit);
    auto& label = kit::label(line.node(), "caption", "", 22, palette::muted);
    label.term(caption);
    label.editStyle().alignment = ui::anchor::left;
    label.rect().width(16 * grid::unit);
    auto& value = kit::label(line.node(), "value", "", 26, palette::amber);
    value.editStyle().alignment = ui::anchor::left;
    value.rect().flex = 1;
    return value;
}

void missionCard(Node& frame, MissionsController& screen) {
    auto& card = kit::panel(frame, "info");
    // Centred at three quarters of the frame's width, the middle of the half that the ladder
    // leaves free.
    card.rect().place({0.75f, 0.5f}, {0, grid::unit}, {60 * grid::unit, 46 * grid::unit});
    screen.missionInfoContainer = card.node();
    auto& body = kit::column(card.node(), "body", grid::gap);
    body.rect().stretch(ui::Edges::symmetric(grid::padding, grid::padding - grid::unit));
    screen.infoMissionTitle = &kit::heading(body.node(), "title", "", 44);
    screen.infoMissionTitle->rect().height(6 * grid::unit);
    auto& description = kit::paragraph(body.node(), "description", "", 28);
    description.rect().height(11 * grid::unit);
    screen.infoMissionDescription = &description;
    screen.infoMissionMap = &infoLine(body.node(), "map", "missionmap");
    screen.infoMissionPrize = &infoLine(body.node(), "prize", "prize");

    auto& buttons = kit::buttonRow(body.node());
    auto race =
        kit::mainButton(buttons.node(), kit::icons::play, "", BIND(screen, OnButtonStartMission));
    race.label.term("race");
    screen.buttonRace = race.face.node();
    // This and the next button have no handler and cannot be pressed: they serve as signs of a
    // mission's state. Each face is stored on its own so that it can be shown or hidden
    // separately.
    auto lock = kit::button(buttons.node(), kit::icons::lock, "", {});
    lock.label.term("locked");
    lock.button.interactable(false);
    screen.buttonLock = lock.face.node();
    auto done = kit::button(buttons.node(), kit::icons::check, "", {});
    done.label.term("done");
    done.button.interactable(false);
    done.icon.color(rgb(0x43d675));
    screen.buttonDone = done.face.node();
    card.node().setActive(false);
}

}  // namespace

void buildMissionsScreen(MenuParts parts) {
    auto& frame = ui::addRect(parts.canvas, "missions");
    // Leaves 12 units at the top, enough to clear the menu's top bar, which is 10 units high.
    frame.stretch({.top = 12 * grid::unit});
    auto& screen = frame.node().add<MissionsController>();
    screen.container = frame.node();
    screen.racePointLocked = app::GameColors::racePointLocked;
    screen.racePointCurrent = app::GameColors::racePointCurrent;
    screen.racePointDone = app::GameColors::racePointDone;
    screen.racePointLine = app::GameColors::racePointLine;

    auto& heading = kit::heading(frame.node(), "title", "", 52);
    heading.term("missions");
    heading.rect().place(ui::anchor::top, {0, -grid::unit}, {100 * grid::unit, 8 * grid::unit});
    ladder(frame.node(), screen);
    missionCard(frame.node(), screen);

    auto back = kit::button(frame.node(), kit::icons::back, "", BIND(screen, OnButtonBackClicked));
    back.label.term("back");
    // place sets a size too, so the button's own is passed back to keep it.
    back.face.rect().place(ui::anchor::bottomLeft, {4 * grid::unit, 2 * grid::unit},
                           back.face.rect().size());
    auto current =
        kit::button(frame.node(), kit::icons::refresh, "", BIND(screen, buttonGotoCurrentMission));
    current.label.term("mission");
    current.face.rect().place({0.5f, 0}, {-grid::unit, 2 * grid::unit}, current.face.rect().size());
    // The pivot is set after place so that the button's right edge, not its middle, stands one
    // unit left of the frame's centre line, inside the ladder's half.
    current.face.rect().pivot(ui::anchor::bottomRight);
    frame.node().setActive(false);
}

}  // namespace scenes
