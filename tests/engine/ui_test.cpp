/*
 * Builds small screens on a canvas, feeds them pointer, key, wheel and text input, and checks the
 * resulting rectangles, calls and pixels. Input and layouts are worked through as frames pass, so
 * the fixture's helpers feed one event and step one frame, and tests of layouts step a frame
 * before they measure. Further fixtures build on the first with a component that records calls, a
 * maker of labels, a measurer of lit pixels and a restart at other screen sizes. Points count from
 * the bottom left with y upwards, while bitmaps keep their top row first, so reading a pixel turns
 * y over.
 */
#include <GLES3/gl3.h>

#include <cstdlib>
#include <fstream>

#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "engine/platform/system.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/developer_screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"
#include "support/sample_screen.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PointerEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::anchor::bottomLeft;
using ui::anchor::center;
using ui::anchor::topLeft;

/// A canvas on a 1280 by 720 screen, where a canvas unit is a pixel and the middle is (640, 360).
class UiTest : public EngineTest {
protected:
    // The base fixture is constructed first, so the scene is there to hold the canvas, and the
    // canvas is there before the members of derived fixtures are made.
    UiTest() { canvas = &ui::Canvas::create(Scene::root(), "canvas"); }

    Node& root() { return canvas->node(); }

    /// A panel of this size and colour, centred at a point given in pixels.
    ui::Image& box(Node& parent, const char* name, Vec2 middle, Vec2 size,
                   Color color = colors::white) {
        // place() measures from the parent's bottom left corner and box() is given screen points,
        // so half the size and the parent's corner come off. A middle of (700, 360) and a size of
        // 100 under a parent whose corner is (590, 310) give an offset of (60, 0).
        const Vec2 corner = ui::rectOf(parent).screenRect().min;
        auto& image = ui::add<ui::Image>(parent, name, ui::Sprite{}, color);
        image.rect().place(bottomLeft, middle - size * 0.5f - corner, size);
        return image;
    }

    // Steps a frame after the event, so the controls have dealt with it by the time this returns.
    // A tap therefore takes two frames, with the press and the release apart.
    void pointer(PointerEvent::Phase phase, Vec2 at) {
        Input::feedPointer({phase, at});
        frames();
    }
    void tap(Vec2 at) {
        pointer(PointerEvent::Phase::Down, at);
        pointer(PointerEvent::Phase::Up, at);
    }
    /// A drag in even steps, one frame each, that keeps the pointer down at the end.
    void drag(Vec2 from, Vec2 to, int steps) {
        pointer(PointerEvent::Phase::Down, from);
        for (int i = 1; i <= steps; ++i) {
            // The last step has a fraction of exactly 1 and ends on `to`. From 740 to 480 in 4
            // steps the pointer stops at 675, 610, 545 and 480. There is no release, so a test can
            // look at the drag while it lasts.
            pointer(PointerEvent::Phase::Move, from + (to - from) * (float(i) / float(steps)));
        }
    }
    // Takes one half of a key press, so that a test can check what is held in between; the caller
    // has to send the other half.
    void key(Key which, bool down) {
        Input::feedKey(which, down);
        frames();
    }

    /// Clears the screen to black, draws the UI and reads it back, top row first.
    render::Bitmap paint() {
        // GL calls need a current context, so the window comes before the first of them.
        engine->window();
        // The screen itself is bound, at its full size, whatever was bound before, so the
        // clearing, drawing and reading below all concern the same pixels.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, engine::Screen::width(), engine::Screen::height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine->draw();
        const int width = engine::Screen::width(), height = engine::Screen::height();
        // Four bytes a pixel keep each row a multiple of four, so GL's default packing adds no
        // padding and the rows lie end to end.
        std::vector<std::uint8_t> rows(std::size_t(width * height * 4));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        render::Bitmap picture(width, height);
        const std::size_t row = std::size_t(width) * 4;
        // GL hands back the bottom row first, so the rows are copied in reverse: of 720 rows, row
        // 719 of the reading becomes row 0 of the picture.
        for (int y = 0; y < height; ++y) {
            std::copy_n(&rows[std::size_t(height - 1 - y) * row], row,
                        &picture.bytes[std::size_t(y) * row]);
        }
        return picture;
    }
    /// The colour of the pixel at a point counted from the bottom left, as in the UI.
    static Color pixel(const render::Bitmap& picture, int x, int y) {
        // The bitmap's last row is the bottom of the screen: at a height of 720, y = 0 reads row
        // 719.
        return picture.at(x, picture.height - 1 - y);
    }

    // A pointer, since a restart does away with the canvas and a test that restarts must point
    // this at a new one. root() reads it afresh at each call and so follows.
    ui::Canvas* canvas = nullptr;
};

// Placement

TEST_F(UiTest, AnchorsPivotsAndMarginsPlaceRectangles) {
    // The parent spans 440..840 across and 260..460 up.
    auto& parent = ui::addRect(root(), "parent").place(center, {0, 0}, {400, 200});
    // Each case gets a child of its own under the same parent. For the margins, the parent's 440,
    // 840, 260 and 460 move in by 10, 30, 20 and 40 to give 450, 810, 280 and 420.
    const struct {
        const char* name;
        std::function<void(ui::RectTransform&)> place;
        ui::Rect expected;
    } cases[] = {
        {"top left corner",
         [](auto& r) {
             // The chosen corner serves as both anchor and pivot: the child's own top left lands
             // at (440 + 20, 460 - 20) = (460, 440), and its size runs right and down from there.
             r.place(topLeft, {20, -20}, {100, 50});
         },
         {{460, 390}, {560, 440}}},
        {"margins",
         [](auto& r) { r.stretch({.left = 10, .bottom = 20, .right = 30, .top = 40}); },
         {{450, 280}, {810, 420}}},
        {"bar along the top",
         [](auto& r) {
             // Both anchors lie on the parent's top edge, so a bottom margin of -80 reaches 80
             // below it, from 460 down to 380.
             r.stretch({0, 1}, {1, 1}, {.bottom = -80});
         },
         {{440, 380}, {840, 460}}},
        {"pivot moved after placing",
         [](auto& r) {
             // A new pivot keeps the anchored position and so moves the rectangle: the bottom left
             // corner, not the middle, now lies at (640, 360).
             r.place(center, {0, 0}, {100, 100}).pivot(bottomLeft);
         },
         {{640, 360}, {740, 460}}},
        {"width kept with stretched anchors",
         [](auto& r) {
             // Setting a width after stretching shrinks the 400 to 200 about the middle, giving
             // 540 to 740. The top margin of -30 from anchors on the lower edge puts the top at
             // 260 + 30.
             r.stretch({0, 0}, {1, 0}, {.left = 0, .bottom = 0, .right = 0, .top = -30}).width(200);
         },
         {{540, 260}, {740, 290}}},
    };
    for (const auto& each : cases) {
        auto& child = ui::addRect(parent.node(), each.name);
        each.place(child);
        EXPECT_EQ(child.screenRect(), each.expected) << each.name;
    }
}

TEST_F(UiTest, ChildrenFollowTheirParentsSizeAndMovesAreKept) {
    auto& parent = ui::addRect(root(), "parent").place(center, {0, 0}, {400, 200});
    auto& child = ui::addRect(parent.node(), "child").stretch(ui::Edges::all(10));
    // Moving the node directly shows up as an anchored offset of 5, and is not undone when the
    // layout is worked out again. The grown parent spans 340 to 940, so the child spans 350 to 930
    // and then 5 more to the right.
    child.node().localPosition({5, 0, 0});
    EXPECT_EQ(child.anchoredPosition(), Vec2(5, 0));
    parent.size({600, 300});
    // Stretched 10 in from each side, and still 5 to the right of that.
    EXPECT_EQ(child.screenRect(), (ui::Rect{{355, 220}, {935, 500}}));
}

TEST_F(UiTest, CanvasIsSevenHundredTwentyHighAndAsWideAsTheScreen) {
    const struct {
        int width, height;
        float canvasWidth;
    } screens[] = {{1280, 720, 1280}, {960, 720, 960}, {2560, 1440, 1280}, {1680, 720, 1680}};
    for (const auto& each : screens) {
        // The canvas keeps 720 units of height, and its width is the screen's width times 720 over
        // its height: 2560 by 1440 gives 1280.
        engine::Screen::resize(each.width, each.height);
        frames();
        EXPECT_EQ(canvas->rect().size(), Vec2(each.canvasWidth, 720)) << each.width;
        auto& corner = ui::addRect(root(), "corner").place(topLeft, {0, 0}, {10, 10});
        // Screen rectangles are in pixels, not units. At a height of 1440 the 10 units are 20
        // pixels, so the lower edge is at 1420.
        EXPECT_EQ(corner.screenRect().min, Vec2(0, float(each.height) - 10 * each.height / 720.f));
        // The same name is used for the next size, so the corner is removed and a frame stepped
        // for it to go.
        destroy(corner.node());
        frames();
    }
}

TEST_F(UiTest, RowsAndColumnsShareTheirLength) {
    auto& row = ui::add<ui::RowLayout>(root(), "row", 10.f);
    row.rect().place(topLeft, {0, 0}, {0, 40});
    row.padding = ui::Edges::all(5);
    // The row starts out with no width at all and takes it from its contents.
    row.fitWidth = true;
    row.alignment = topLeft;
    for (const float width : {50.f, 70.f}) ui::addRect(row.node(), "item").size({width, 30});
    frames();
    // 5 + 50 + 10 + 70 + 5.
    EXPECT_EQ(row.rect().width(), 140);
    // The second item begins after the padding, the first item and the gap, 5 + 50 + 10 = 65. The
    // padding at the top puts its upper edge at 715.
    EXPECT_EQ(ui::rectOf(row.node().child(1)).screenRect(), (ui::Rect{{65, 685}, {135, 715}}));

    auto& column = ui::add<ui::ColumnLayout>(root(), "column", 10.f);
    column.rect().place(bottomLeft, {500, 0}, {100, 200});
    // Stretching acts across the column: the first child asked for a width of 20 and is given all
    // 100, while its height of 40 stays.
    column.stretchChildren = true;
    ui::addRect(column.node(), "fixed").size({20, 40});
    ui::addRect(column.node(), "one").flex = 1;
    ui::addRect(column.node(), "three").flex = 3;
    frames();
    // 140 to share after 40 and two gaps: 35 and 105, from the top down.
    EXPECT_EQ(ui::rectOf(column.node().child(0)).screenRect(), (ui::Rect{{500, 160}, {600, 200}}));
    EXPECT_EQ(ui::rectOf(column.node().child(1)).screenRect(), (ui::Rect{{500, 115}, {600, 150}}));
    EXPECT_EQ(ui::rectOf(column.node().child(2)).screenRect(), (ui::Rect{{500, 0}, {600, 105}}));

    // An inactive child gives up its share.
    column.node().child(1).setActive(false);
    // With one child fewer there is also one gap fewer: 200 - 40 - 10 leaves 150, and the last
    // child takes it all, as no other flexible one is left.
    frames();
    EXPECT_EQ(ui::rectOf(column.node().child(2)).screenRect(), (ui::Rect{{500, 0}, {600, 150}}));
}

TEST_F(UiTest, GridFillsRowsOfEqualCellsAsTheWidthAllows) {
    auto& grid = ui::add<ui::GridLayout>(root(), "grid", Vec2{50, 50}, Vec2{10, 10});
    // 170 is exactly three cells of 50 and two gaps of 10, the narrowest width that still holds
    // three columns. The height starts at 0 and grows to two cells and a gap, 110.
    grid.rect().place(topLeft, {0, 0}, {170, 0});
    grid.alignment = topLeft;
    grid.fitHeight = true;
    for (int i = 0; i < 5; ++i) ui::addRect(grid.node(), "cell");
    frames();
    // Three columns fit in 170; five cells make two rows.
    EXPECT_EQ(grid.rect().height(), 110);
    // The fifth cell is the second of the second row: 50 + 10 from the left, and its top 60 below
    // the screen's upper edge, at 660.
    EXPECT_EQ(ui::rectOf(grid.node().child(4)).screenRect(), (ui::Rect{{60, 610}, {110, 660}}));
}

// The label takes its width from its words and the row takes its own from the label, so a change
// of text has to pass through two fits, which the next frame settles.
TEST_F(UiTest, TextThatFitsItsWidthMakesARowGrow) {
    auto& row = ui::add<ui::RowLayout>(root(), "row", 0.f);
    row.fitWidth = true;
    auto& label =
        ui::add<ui::Text>(row.node(), "label", "Go", ui::TextStyle{.size = 30, .fitWidth = true});
    frames();
    const float narrow = row.rect().width();
    EXPECT_GT(narrow, 20);
    label.text("Go go go");
    frames();
    EXPECT_NEAR(row.rect().width(), label.preferredSize().x, 0.01);
    EXPECT_GT(row.rect().width(), narrow * 3);
}

// Hit tests

TEST_F(UiTest, HitTestsFindTheFrontmostGraphicThatStopsThePointer) {
    box(root(), "back", {640, 360}, {400, 400});
    // The window spans 590 to 690 across and its child 650 to 750. Of the two points tested on the
    // child, 680 lies in both and 720 outside the mask.
    auto& masked = box(root(), "window", {640, 360}, {100, 100});
    masked.node().add<ui::Mask>();
    box(masked.node(), "inside", {700, 360}, {100, 100});  // half outside the mask
    auto& label = ui::add<ui::Text>(root(), "label", "words");
    // The label lies wholly over the back panel, whose lower left corner it shares, so a hit there
    // shows that the pointer went through the text.
    label.rect().place(bottomLeft, {440, 160}, {100, 100});

    Node& overlay = ui::Canvas::create(Scene::root(), "overlay", 5).node();
    box(overlay, "front", {500, 500}, {60, 60});
    auto& faded = box(overlay, "faded", {780, 500}, {60, 60});
    // The panel is still drawn and still in front; only the pointer passes it by.
    faded.node().add<ui::CanvasGroup>().blocksPointer = false;

    const struct {
        Vec2 at;
        std::string expected;
    } cases[] = {
        {{680, 360}, "inside"},  // within the mask
        {{720, 360}, "back"},    // clipped away by the mask, so the back is hit
        {{500, 500}, "front"},   // a canvas of a higher order is in front
        {{780, 500}, "back"},    // a group that lets the pointer through
        {{450, 170}, "back"},    // text lets it through
        {{100, 100}, "none"},
    };
    for (const auto& each : cases) {
        // No hit comes back as null, which is written as "none" so that the outside point fits
        // into the same table.
        Node* hit = ui::hitTest(each.at);
        EXPECT_EQ(hit ? hit->name : "none", each.expected) << each.at.x << ", " << each.at.y;
    }
}

// Controls

/// Counts what its controls call.
struct Counter : Component {
    std::vector<std::string> calls;
    void clicked() { calls.push_back("click"); }
    void changed(bool on) { calls.push_back(on ? "on" : "off"); }
    void moved(float value) { calls.push_back(fmt::format("{}", value)); }
    void typed(const std::string& text) { calls.push_back("typed " + text); }
    void ended(const std::string& text) { calls.push_back("ended " + text); }
};

class UiControlTest : public UiTest {
protected:
    // Lives in the scene beside the canvas, so hiding or covering parts of the UI does not affect
    // it. It belongs to the engine that the fixture started, and a restart would leave this
    // reference dangling.
    Counter& counter = Scene::create("counter").add<Counter>();

    // Each button made here calls the same clicked(), so the count alone does not tell which one
    // was clicked.
    ui::Button& button(Node& parent, const char* name, Vec2 middle) {
        auto& made =
            box(parent, name, middle, {100, 60}).node().add<ui::Button>(BIND(counter, clicked));
        return made;
    }
};

TEST_F(UiControlTest, AClickNeedsThePressAndReleaseOnTheButton) {
    auto& ok = button(root(), "ok", {640, 360});
    auto& label = ui::add<ui::Text>(ok.node(), "label", "OK");
    label.rect().stretch();

    tap({640, 360});
    EXPECT_THAT(counter.calls, ElementsAre("click"));
    // The tap came down on the label, which lets the pointer through, so it is the button behind
    // it that becomes the selected node.
    EXPECT_EQ(ui::selectedNode(), &ok.node());

    // Let go somewhere else: no click.
    pointer(PointerEvent::Phase::Down, {620, 350});
    EXPECT_TRUE(ok.isPressed());
    // Letting go off the button ends the press without a click, so the count stays at the one from
    // the first tap.
    pointer(PointerEvent::Phase::Up, {100, 100});
    EXPECT_FALSE(ok.isPressed());
    EXPECT_EQ(counter.calls.size(), 1u);

    ok.interactable(false);
    tap({640, 360});
    EXPECT_EQ(counter.calls.size(), 1u);
    ok.interactable(true);
    // The button's own switch is on again here. A group on its node turns it off all the same, so
    // both have to allow the click.
    ok.node().add<ui::CanvasGroup>().interactable = false;
    tap({640, 360});
    EXPECT_EQ(counter.calls.size(), 1u);
}

TEST_F(UiControlTest, HoverEntersAndLeaves) {
    auto& area = box(root(), "area", {640, 360}, {100, 100}).node().add<ui::PointerArea>();
    area.onEnter.add(BIND(counter, typed, std::string("enter")));
    area.onExit.add(BIND(counter, typed, std::string("exit")));
    // A first move outside gives the pointer a known place, so the next one is a true entry. The
    // move from (640, 360) to (650, 370) stays within the area and must add no call.
    pointer(PointerEvent::Phase::Move, {100, 100});
    pointer(PointerEvent::Phase::Move, {640, 360});
    EXPECT_TRUE(area.isHovered());
    pointer(PointerEvent::Phase::Move, {650, 370});
    pointer(PointerEvent::Phase::Move, {100, 100});
    EXPECT_THAT(counter.calls, ElementsAre("typed enter", "typed exit"));
}

TEST_F(UiControlTest, ShortcutKeysPressThroughTheOrdinaryHitTest) {
    auto& gas = button(root(), "gas", {300, 300});
    // Either key presses and releases the button as a finger at its place would, so Up going down
    // and up makes one click.
    gas.shortcuts = {Key::Up, Key::W};
    key(Key::Up, true);
    EXPECT_TRUE(gas.isPressed());
    key(Key::Up, false);
    EXPECT_THAT(counter.calls, ElementsAre("click"));

    // Covered by another button, the key presses that one, which cannot be clicked by it.
    auto& cover = button(root(), "cover", {300, 300});
    // The keys belong to the button below, yet the press lands on whatever lies in front at that
    // place. Letting go ends that press without adding a click.
    key(Key::W, true);
    EXPECT_FALSE(gas.isPressed());
    EXPECT_TRUE(cover.isPressed());
    key(Key::W, false);
    EXPECT_EQ(counter.calls.size(), 1u);
    EXPECT_FALSE(cover.isPressed());
}

TEST_F(UiControlTest, AKeyOrPointerHeldFromBeforePressesAPedalOnceItIsLiveButClicksNothing) {
    auto& pedal = box(root(), "pedal", {300, 300}, {100, 100}).node().add<ui::PointerArea>();
    pedal.onDown.add(BIND(counter, typed, std::string("down")));
    pedal.onUp.add(BIND(counter, typed, std::string("up")));
    pedal.shortcuts = {Key::Up};
    auto& ok = button(root(), "ok", {900, 300});
    ok.shortcuts = {Key::Space};
    // Made last and as large as the screen, the cover is in front of both controls and takes the
    // pointer that comes down over them.
    auto& cover = box(root(), "cover", {640, 360}, {1280, 720});
    // Both controls are hidden before anything is pressed, so they appear with the keys and the
    // pointer already down.
    pedal.node().setActive(false);
    ok.node().setActive(false);

    key(Key::Up, true);
    key(Key::Space, true);
    pointer(PointerEvent::Phase::Down, {300, 300});
    pedal.node().setActive(true);  // shown under the cover: still out of reach
    ok.node().setActive(true);
    frames(2);
    EXPECT_THAT(counter.calls, IsEmpty());

    cover.node().setActive(false);
    // One frame after the cover goes, the pedal takes up both holds, the key's and the pointer's,
    // each with a down call of its own. The button ignores a key that was held before it came
    // within reach, so the release of Space clicks nothing.
    frames(1);
    EXPECT_THAT(counter.calls, ElementsAre("typed down", "typed down"));  // the key's, the mouse's
    EXPECT_FALSE(ok.isPressed());
    key(Key::Space, false);
    key(Key::Up, false);
    pointer(PointerEvent::Phase::Up, {300, 300});
    EXPECT_THAT(counter.calls, ElementsAre("typed down", "typed down", "typed up", "typed up"));
}

TEST_F(UiControlTest, SendClickReachesTheControlWhateverCoversIt) {
    auto& ok = button(root(), "ok", {640, 360});
    Node& icon = box(ok.node(), "icon", {640, 360}, {20, 20}).node();
    button(root(), "cover", {640, 360});
    // The icon has no control of its own, so the click climbs to the button that holds it. No
    // pointer is involved, so the cover in front does not matter.
    ui::sendClick(icon);
    EXPECT_THAT(counter.calls, ElementsAre("click"));
}

// Each button but two fails in its own way: one is covered, one is switched off, and one lies from
// 850 to 950 across while its mask ends at 805.
TEST_F(UiControlTest, ReachableControlsAreThoseATapWouldReach) {
    button(root(), "play", {200, 200});
    auto& hidden = button(root(), "hidden", {400, 200});
    button(root(), "cover", {400, 200}).node().setActive(true);
    auto& off = button(root(), "off", {600, 200});
    off.interactable(false);
    auto& clipped = box(root(), "clip", {800, 200}, {10, 10});
    clipped.node().add<ui::Mask>();
    button(clipped.node(), "outside", {900, 200});
    ui::add<ui::Text>(hidden.node(), "label", "Hidden");
    // A control's text is what a player reads on it: its words, not its icon.
    auto& cover = root().at("cover");
    // Words in the icon font are left out of the control's text, so only "Cover" is reported.
    ui::add<ui::Text>(cover, "icon", "\ue037", ui::TextStyle{.font = ui::Font::Icons});
    ui::add<ui::Text>(cover, "label", "Cover");

    std::vector<std::string> found;
    // A control without any words reports an empty text, which leaves two spaces in a row in the
    // expected line for "play".
    for (const auto& each : ui::reachableControls()) {
        found.push_back(fmt::format("{} {} {} {},{}", each.path, each.handler, each.text,
                                    each.position.x, each.position.y));
    }
    EXPECT_THAT(found, ElementsAre("canvas/play Counter.clicked  200,200",
                                   "canvas/cover Counter.clicked Cover 400,200"));
}

TEST_F(UiControlTest, ScrollViewFollowsTheDragCoastsAndSpringsBack) {
    // A window 200 high onto a list 1000 high, whose top shows at first.
    auto& view =
        box(root(), "view", {640, 360}, {200, 200}, colors::black).node().add<ui::ScrollView>();
    auto& content = ui::addRect(view.node(), "content");
    // Anchored at the top, the content has a y of 0 when its top shows, and y grows as the list
    // moves up, as far as 1000 - 200 = 800.
    content.place(ui::anchor::top, {0, 0}, {200, 1000});
    view.content = &content;
    button(content.node(), "first", {640, 420});
    frames();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);

    // A drag up by 100 over ten frames moves the list with it, and stops the button's click.
    drag({640, 420}, {640, 520}, 10);
    EXPECT_TRUE(view.isDragging());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100);
    // The drag moves 10 a frame, some 600 a second, so even a smoothed speed is well above 100
    // when the finger lifts.
    EXPECT_GT(view.velocity().y, 100);
    // The press began on the button and moves along with it, so the release is still over it. It
    // must count as the end of a drag, not as a click.
    pointer(PointerEvent::Phase::Up, {640, 520});
    EXPECT_THAT(counter.calls, IsEmpty());

    // It coasts on, ever slower, and comes to rest.
    const float released = content.anchoredPosition().y;
    run(0.25f);
    const float coasted = content.anchoredPosition().y;
    EXPECT_GT(coasted, released + 10);
    // The speed is compared with exactly zero, so the slowing has to end in a full stop and not
    // just fade towards one.
    run(3);
    EXPECT_EQ(view.velocity(), Vec2(0));
    EXPECT_GT(content.anchoredPosition().y, coasted);

    // Pulled past the top, it gives less than the drag and springs back.
    view.verticalNormalizedPosition(1);
    // The finger goes down by 200 from the very top. The content follows below 0 but stays short
    // of -200, as the pull is resisted past the end.
    drag({640, 400}, {640, 200}, 5);
    EXPECT_LT(content.anchoredPosition().y, 0);
    EXPECT_GT(content.anchoredPosition().y, -200);
    pointer(PointerEvent::Phase::Up, {640, 200});
    run(1);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01);

    // Two notches towards the player show what lies below.
    Input::feedPointer({PointerEvent::Phase::Move, {640, 360}});
    Input::feedWheel(-2);
    frames();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 120);
}

TEST_F(UiControlTest, ScrollViewCentresOnAnItem) {
    auto& view = box(root(), "view", {640, 360}, {200, 200}).node().add<ui::ScrollView>();
    auto& content = ui::addRect(view.node(), "content");
    content.place(ui::anchor::top, {0, 0}, {200, 1000});
    view.content = &content;
    auto& item = ui::addRect(content.node(), "item").place(ui::anchor::top, {0, -500}, {200, 100});
    auto& last = ui::addRect(content.node(), "last").place(ui::anchor::top, {0, -950}, {200, 50});
    // The window's middle is 100 below its top, so an item whose middle is at 550 needs an offset
    // of 550 - 100 = 450.
    view.centerOn(item);
    // The item's middle, 550 below the top of the list, comes to the middle of the window.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 450);
    // This item's middle at 975 would ask for 875, more than the 800 there is to scroll. The
    // offset stops at the end, which is the normalized position 0.
    view.centerOn(last);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);

    // The thumb spans the fifth on show, and hides when all of the list is.
    auto& thumb = ui::addRect(view.node(), "thumb").stretch({1, 0}, {1, 1}, {.left = -8});
    view.thumb = &thumb;
    // Halfway, the list has moved by 400 of its 1000, and the window shows from 400 to 600. As
    // parts of the whole list these are the thumb's anchors, 0.4 and 0.6.
    view.verticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(thumb.anchorMin().y, 0.4f);
    EXPECT_FLOAT_EQ(thumb.anchorMax().y, 0.6f);
    // At 150 the list is shorter than its window of 200, so there is nothing to scroll and the
    // thumb is hidden at the next frame.
    content.height(150);
    frames();
    EXPECT_FALSE(thumb.node().activeSelf());
}

TEST_F(UiControlTest, SliderTakesTheValueUnderThePointer) {
    auto& track = box(root(), "track", {640, 360}, {400, 20});
    auto& slider = track.node().add<ui::Slider>(BIND(counter, moved));
    auto& fill = ui::add<ui::Image>(track.node(), "fill");
    // The fill starts with both anchors on the track's left edge, without any width, and the
    // slider moves its right end: three quarters of 400 past 440 is 740.
    fill.rect().stretch().anchors({0, 0}, {0, 1});
    auto& handle = ui::add<ui::Image>(track.node(), "handle");
    handle.rect().place(center, {0, 0}, {20, 30});
    slider.fillRect = &fill.rect();
    slider.handleRect = &handle.rect();

    // 3/4 along a track from 440 to 840.
    tap({740, 360});
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_FLOAT_EQ(handle.rect().screenRect().center().x, 740);
    EXPECT_FLOAT_EQ(fill.rect().screenRect().max.x, 740);

    slider.maxValue = 10;
    // From here on the values are rounded to whole ones between 0 and 10. The pointer ends at 480,
    // which is 40 of 400 along the track, a tenth, so the value is 1.
    slider.wholeNumbers = true;
    drag({740, 360}, {480, 360}, 4);  // to 1/10, through 2.5 and 5, 7.5 and 10 is not passed
    pointer(PointerEvent::Phase::Up, {480, 360});
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // A value set from code is held to the range and still reported, so the last call says 10 and
    // not 99.
    slider.value(99);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_EQ(counter.calls.front(), "0.75");
    EXPECT_EQ(counter.calls.back(), "10");
}

TEST_F(UiControlTest, TogglesOfAGroupTakeTurns) {
    auto& group = root().add<ui::ToggleGroup>();
    auto& first =
        box(root(), "first", {300, 300}, {60, 60}).node().add<ui::Toggle>(BIND(counter, changed));
    auto& second =
        box(root(), "second", {500, 300}, {60, 60}).node().add<ui::Toggle>(BIND(counter, changed));
    auto& tick = box(second.node(), "tick", {500, 300}, {30, 30});
    second.shownWhenOn = &tick.node();
    // The toggles start off and joining the group does not turn one on, so the tick is hidden
    // after the first frame.
    first.group(&group);
    second.group(&group);
    frames();
    EXPECT_FALSE(tick.node().activeSelf());

    // The first tap gives "on". The second turns the first toggle off and its own on, in that
    // order, which makes "off" and "on".
    tap({300, 300});
    tap({500, 300});
    EXPECT_FALSE(first.isOn());
    EXPECT_TRUE(second.isOn());
    EXPECT_TRUE(tick.node().activeSelf());
    EXPECT_EQ(group.active(), &second);
    // The one that goes off speaks first; a click on the one that is on keeps it on.
    tap({500, 300});
    EXPECT_THAT(counter.calls, ElementsAre("on", "off", "on", "on"));
    EXPECT_TRUE(second.isOn());

    // Only now may the toggle that is on be tapped off, which leaves the group with no active one.
    group.allowSwitchOff = true;
    tap({500, 300});
    EXPECT_EQ(group.active(), nullptr);
    EXPECT_FALSE(tick.node().activeSelf());
}

TEST_F(UiControlTest, TypingFillsTheFocusedField) {
    auto& field = box(root(), "field", {640, 360}, {300, 50}).node().add<ui::InputField>();
    auto& label =
        ui::add<ui::Text>(field.node(), "text", "", ui::TextStyle{.alignment = ui::anchor::left});
    label.rect().stretch();
    auto& hint = ui::add<ui::Text>(field.node(), "hint", "Your name");
    field.label = &label;
    field.placeholder = &hint.node();
    // The limit counts characters, not bytes. "<b>你好" is five, the key takes one whole character
    // off and leaves four, and of "abcdef" only "ab" still has room.
    field.characterLimit = 6;
    field.onValueChanged.add(BIND(counter, typed));
    field.onEndEdit.add(BIND(counter, ended));
    frames();

    Input::feedText("Hi");
    frames();
    EXPECT_EQ(field.text(), "");  // not focused yet

    tap({640, 360});
    EXPECT_TRUE(field.isFocused());
    // The hint goes as soon as the field has the focus, while the text is still empty.
    EXPECT_FALSE(hint.node().activeSelf());
    // What looks like a tag is kept and shown as typed, letter for letter.
    Input::feedText("<b>你好");
    frames();
    EXPECT_EQ(label.text(), "<b>你好");
    EXPECT_TRUE(label.fits());
    key(Key::Backspace, true);
    key(Key::Backspace, false);
    Input::feedText("abcdef");
    frames();
    EXPECT_EQ(field.text(), "<b>你ab");  // six characters at most
    // Return ends the edit as a press elsewhere does, and passes the final text to onEndEdit.
    key(Key::Return, true);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(counter.calls.back(), "ended <b>你ab");

    // A press elsewhere ends the edit, too.
    tap({640, 360});
    tap({100, 100});
    EXPECT_FALSE(field.isFocused());
    // The hint needs both an empty text and a field without focus, so clearing the text after the
    // edit brings it back.
    field.text("");
    EXPECT_TRUE(hint.node().activeSelf());
}

// Text

class UiTextTest : public UiTest {
protected:
    // Adds a new label at each call, so measurements do not disturb one another. The size only
    // matters to styles that wrap or shrink and to fits(), and by default leaves ample room.
    ui::Text& label(std::string text, ui::TextStyle style, Vec2 size = {1000, 200}) {
        auto& made = ui::add<ui::Text>(root(), "label", std::move(text), style);
        made.rect().place(center, {0, 0}, size);
        return made;
    }
};

TEST_F(UiTextTest, WrapsLatinByWordsAndChineseByCharacters) {
    const ui::TextStyle plain{.size = 20, .lineHeight = 1.5f};
    // The height of a single line is measured and not assumed, so the checks below depend only on
    // the 30 that each further line adds: a size of 20 times 1.5.
    const float oneLine = label("x", plain).preferredSize().y;
    const float twoWords = label("aaa bbb", plain).preferredSize().x;
    const float letters = label("aaa bb", plain).preferredSize().x;
    // Lines stand 1.5 sizes apart.
    EXPECT_NEAR(label("x\nx", plain).preferredSize().y - oneLine, 30, 0.01);

    ui::TextStyle wrapping = plain;
    wrapping.wrap = true;
    // Room for "aaa bbb" but not for the third word, which goes whole to the next line.
    auto& words = label("aaa bbb ccc", wrapping, {twoWords + 1, 200});
    EXPECT_NEAR(words.preferredSize().y, oneLine + 30, 0.01);
    EXPECT_NEAR(words.preferredSize().x, twoWords, 0.01);
    // A word too long for any line is cut where it must be.
    auto& cut = label("aaaaaaaaaaaaaaaa", wrapping, {letters, 200});
    EXPECT_GT(cut.preferredSize().y, oneLine + 30);
    EXPECT_LE(cut.preferredSize().x, letters);

    // Chinese characters, each a square of the size here, break anywhere but before a comma.
    const float character = label("车", plain).preferredSize().x;
    EXPECT_NEAR(character, 20, 1);
    // Four characters fit in a line, so ten make lines of 4, 4 and 2, and two line steps are added
    // to the first.
    auto& chinese = label("一二三四五六七八九十", wrapping, {character * 4 + 1, 200});
    EXPECT_NEAR(chinese.preferredSize().y, oneLine + 2 * 30, 0.01);
    // "，" may not begin a line, so it takes "二" down with it: three lines, not two.
    auto& comma = label("一二，三", wrapping, {character * 2.5f, 200});
    EXPECT_NEAR(comma.preferredSize().y, oneLine + 2 * 30, 0.01);
}

TEST_F(UiTextTest, ShrinksToFitDownToItsSmallestSize) {
    const float full = label("Wide words", {.size = 40}).preferredSize().x;
    // Half the width needs a size of about 20. A smallest size of 10 allows that, one of 30 does
    // not, and without a smallest size the text does not shrink at all.
    auto& shrinking = label("Wide words", {.size = 40, .minSize = 10}, {full / 2, 100});
    EXPECT_TRUE(shrinking.fits());
    auto& stubborn = label("Wide words", {.size = 40, .minSize = 30}, {full / 2, 100});
    EXPECT_FALSE(stubborn.fits());
    EXPECT_FALSE(label("Wide words", {.size = 40}, {full / 2, 100}).fits());
    // Too high, though narrow enough.
    EXPECT_FALSE(label("Wide words", {.size = 40}, {full + 1, 20}).fits());
    EXPECT_TRUE(label("Wide words", {.size = 40}, {full + 1, 60}).fits());
}

TEST_F(UiTextTest, FitsIsFalseForACharacterThatNoFontHas) {
    // The box has ample room, so a missing glyph is the one thing that can make the second string
    // fail. The first mixes Latin, Chinese and a private-use icon, and each must be found.
    EXPECT_TRUE(label("Coins 金币 \ue8cc", {}).fits());
    EXPECT_FALSE(label("Coins \u0f40", {}).fits());
}

TEST_F(UiTextTest, TagsUppercaseAndDisplayShapeWhatIsShownNotTheText) {
    // text() gives back what was set, tags and small letters included. Only the measured width
    // shows that the tags take no room and that the letters were raised to "GO ON".
    auto& shown = label("<color=red>go</color> on", {.uppercase = true});
    EXPECT_EQ(shown.text(), "<color=red>go</color> on");
    const float tagged = shown.preferredSize().x;
    EXPECT_NEAR(tagged, label("GO ON", {}).preferredSize().x, 0.01);
    // The letter "ö" lies outside ASCII, so raising the case byte by byte would leave it small and
    // the widths would differ.
    EXPECT_NEAR(label("öffnen", {.uppercase = true}).preferredSize().x,
                label("ÖFFNEN", {}).preferredSize().x, 0.01);
    EXPECT_GT(label("<color=red>go</color> on", {.richText = false}).preferredSize().x, tagged);
    // Spacing of a tenth of the size goes between letters, not after the last.
    EXPECT_NEAR(label("abc", {.size = 20, .letterSpacing = 0.1f}).preferredSize().x,
                label("abc", {.size = 20}).preferredSize().x + 4, 0.01);
    const auto doubled = [](std::string_view text) {
        return std::string(text) + std::string(text);
    };
    // The plus turns the lambda into a plain function pointer, which works only because it
    // captures nothing.
    EXPECT_NEAR(label("ab", {.display = +doubled}).preferredSize().x,
                label("abab", {}).preferredSize().x, 0.01);
}

TEST_F(UiTextTest, TermsFollowTheLanguage) {
    auto& back = label("", {});
    // A term ties the text to the language, and each switch changes it at once. Setting a plain
    // text breaks the tie, so the last switch leaves "Plain" alone.
    back.term("back");
    engine::Localization::currentLanguage("English");
    EXPECT_EQ(back.text(), "Back");
    engine::Localization::currentLanguage("Chinese");
    EXPECT_EQ(back.text(), "返回");
    back.text("Plain");
    engine::Localization::currentLanguage("English");
    EXPECT_EQ(back.text(), "Plain");
}

// Drawn pixels

class UiPixelTest : public UiTest {
protected:
    /// The bounding box, in pixels from the bottom left, of what is brighter than `level`.
    static ui::Rect lit(const render::Bitmap& picture, ui::Rect within, float level = 0.5f) {
        // The box starts inside out, so the first lit pixel sets all four sides. If nothing is lit
        // it stays that way, with a negative width and height.
        ui::Rect found{Vec2{1e9f}, Vec2{-1e9f}};
        for (int y = int(within.min.y); y < int(within.max.y); ++y) {
            for (int x = int(within.min.x); x < int(within.max.x); ++x) {
                const Color c = pixel(picture, x, y);
                // The brightest channel decides, so pure red or blue counts as lit just as white
                // does.
                if (std::max({c.r, c.g, c.b}) > level) {
                    found.min = glm::min(found.min, Vec2(x, y));
                    // One is added because a pixel reaches to its far edge: a single lit pixel at
                    // 5 gives 5 to 6, a width of 1.
                    found.max = glm::max(found.max, Vec2(x + 1, y + 1));
                }
            }
        }
        return found;
    }
};

TEST_F(UiPixelTest, ChineseTextIsDrawnWhereItsGlyphsAreThroughTheFallBack) {
    // Two characters of 40 units, left-aligned in a box from 100 to 500 across and 300 to 360 up.
    auto& text = ui::add<ui::Text>(root(), "text", "车库",
                                   ui::TextStyle{.size = 40, .alignment = ui::anchor::left});
    text.rect().place(bottomLeft, {100, 300}, {400, 60});
    const render::Bitmap picture = paint();
    // The whole screen is searched, so ink that strayed anywhere else would stretch the box and
    // fail the limits below.
    const ui::Rect ink = lit(picture, {{0, 0}, {1280, 720}});
    // About 80 wide from the left edge, and within the line's height.
    EXPECT_NEAR(ink.min.x, 102, 4);
    // Two characters of 40 from 100 on end at 180, and the thin margins inside the glyphs account
    // for ink from about 102 to 178.
    EXPECT_NEAR(ink.max.x, 178, 6);
    EXPECT_GT(ink.min.y, 300);
    EXPECT_LT(ink.max.y, 360);
    EXPECT_GT(ink.height(), 30);
    // Strokes: a good share of the box is lit, but far from all of it.
    int litPixels = 0;
    for (int y = int(ink.min.y); y < int(ink.max.y); ++y) {
        for (int x = int(ink.min.x); x < int(ink.max.x); ++x)
            litPixels += pixel(picture, x, y).r > 0.5f;
    }
    const float share = float(litPixels) / (ink.width() * ink.height());
    EXPECT_GT(share, 0.15f);
    EXPECT_LT(share, 0.6f);
}

TEST_F(UiPixelTest, RichTextColoursItsPart) {
    auto& text = ui::add<ui::Text>(root(), "text", "<color=#ff0000>III</color>III",
                                   ui::TextStyle{.size = 60, .alignment = ui::anchor::left});
    text.rect().place(bottomLeft, {100, 300}, {600, 80});
    const render::Bitmap picture = paint();
    const ui::Rect ink = lit(picture, {{0, 0}, {1280, 720}});
    // Each half has the same three letters, so the colours must change at the middle of the ink.
    // The row runs through the middle of the strokes, which look the same all along their height.
    const float middle = ink.center().y;
    bool sawRed = false, sawWhite = false;
    for (int x = int(ink.min.x); x < int(ink.max.x); ++x) {
        const Color c = pixel(picture, x, int(middle));
        const bool left = float(x) < ink.center().x;
        // The strict limits pass over the blended pixels at the edges of strokes, which are
        // neither clearly red nor clearly white.
        if (c.r > 0.9f && c.g < 0.1f) {
            sawRed = true;
            EXPECT_TRUE(left) << x;
        }
        if (c.r > 0.9f && c.g > 0.9f) {
            sawWhite = true;
            EXPECT_FALSE(left) << x;
        }
    }
    // Without this the loop would also pass if it had met no letters at all.
    EXPECT_TRUE(sawRed && sawWhite);
}

TEST_F(UiPixelTest, SlicedImagesKeepTheirCornersAndStretchTheirMiddle) {
    // Corners red, sides blue, the middle green, each 10 units of a 30 unit picture.
    auto& sliced = ui::add<ui::Image>(root(), "sliced", ui::Sprite{"ui/nine_colors"});
    sliced.rect().place(bottomLeft, {100, 100}, {300, 120});
    auto& simple = ui::add<ui::Image>(root(), "simple", ui::Sprite{"ui/nine_colors"});
    // Slicing is what this sprite gets by default, so the stretched one has to be asked for.
    simple.type = ui::ImageType::Simple;
    simple.rect().place(bottomLeft, {600, 100}, {300, 120});
    const render::Bitmap picture = paint();
    // Leaves a tenth of play in each channel for filtering between the picture's colours.
    const auto near = [](Color c, Color wanted) {
        return std::abs(c.r - wanted.r) < 0.1f && std::abs(c.g - wanted.g) < 0.1f &&
               std::abs(c.b - wanted.b) < 0.1f;
    };
    const Color red = rgb(0xFF0000), blue = rgb(0x0000FF), green = rgb(0x00FF00);
    const struct {
        int x, y;
        Color expected;
    } cases[] = {
        {105, 105, red},   {395, 215, red},          {115, 105, blue},  {250, 105, blue},
        {105, 160, blue},  {250, 160, green},        {111, 111, green}, {389, 209, green},
        {650, 105, red},  // stretched, the simple picture's corner is a hundred units wide
        {750, 160, green}, {95, 160, colors::black},
    };
    // The sliced corners stay 10 wide, so (111, 111) and (389, 209) lie one pixel or so inside the
    // middle. The simple picture scales as a whole: its corner is 100 by 40, which is why (650,
    // 105) is red. The point at 95 lies left of both pictures.
    for (const auto& each : cases) {
        const Color c = pixel(picture, each.x, each.y);
        EXPECT_TRUE(near(c, each.expected))
            << each.x << ", " << each.y << ": " << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(UiPixelTest, FillsLeaveTheirPart) {
    // Plain white squares of 100, one a column, each tested at the middles of its quarters.
    const struct {
        const char* name;
        ui::Fill fill;
        float amount;
        bool reversed;
        float startAngle;
        // Lit or not: bottom left, bottom right, top left, top right.
        std::array<bool, 4> lit;
    } cases[] = {
        {"left half", ui::Fill::Horizontal, 0.5f, false, 0, {true, false, true, false}},
        {"right half", ui::Fill::Horizontal, 0.5f, true, 0, {false, true, false, true}},
        {"bottom half", ui::Fill::Vertical, 0.5f, false, 0, {true, true, false, false}},
        {"top half", ui::Fill::Vertical, 0.5f, true, 0, {false, false, true, true}},
        {"clockwise quarter", ui::Fill::Radial, 0.25f, false, 0, {false, false, false, true}},
        {"anticlockwise quarter", ui::Fill::Radial, 0.25f, true, 0, {false, false, true, false}},
        {"quarter from the right", ui::Fill::Radial, 0.25f, false, 90, {false, true, false, false}},
        {"three quarters", ui::Fill::Radial, 0.75f, false, 0, {true, true, false, true}},
    };
    // Squares 100 wide stand 140 apart, and the second loop has to step x in the same way to find
    // them again. The eighth ends at 1130, still on the screen.
    float x = 50;
    for (const auto& each : cases) {
        auto& image = ui::add<ui::Image>(root(), each.name);
        image.rect().place(bottomLeft, {x, 300}, {100, 100});
        image.fill = each.fill;
        image.fillAmount(each.amount);
        image.fillReversed = each.reversed;
        // A radial fill starts at the top and turns clockwise, so a quarter lights the top right.
        // Starting at 90 it begins on the right and lights the bottom right instead.
        image.fillStartAngle = each.startAngle;
        x += 140;
    }
    const render::Bitmap picture = paint();
    x = 50;
    for (const auto& each : cases) {
        // The order has to match that of `lit` above: bottom left, bottom right, top left, top
        // right.
        const Vec2 quarters[] = {{25, 25}, {75, 25}, {25, 75}, {75, 75}};
        for (int q = 0; q < 4; ++q) {
            const Color c = pixel(picture, int(x + quarters[q].x), int(300 + quarters[q].y));
            EXPECT_EQ(c.r > 0.5f, each.lit[std::size_t(q)]) << each.name << ", quarter " << q;
        }
        x += 140;
    }
}

TEST_F(UiPixelTest, ARoundPictureLeavesItsCornersAndARingItsMiddleUndrawn) {
    // Plain white squares of 100: drawn as a disc, and as a ring that leaves 0.6 of its radius.
    auto& disc = ui::add<ui::Image>(root(), "disc");
    disc.rect().place(bottomLeft, {100, 300}, {100, 100});
    disc.round = true;
    auto& ring = ui::add<ui::Image>(root(), "ring");
    ring.rect().place(bottomLeft, {300, 300}, {100, 100});
    ring.round = true;
    // The radius is 50, so the hole reaches 30 from the middle. The point at (85, 50) is 35 out
    // and lit in both shapes, while the corner points are 65 out and lie beyond the edge.
    ring.hollow = 0.6f;
    const render::Bitmap picture = paint();
    const auto litAt = [&](Vec2 at) { return pixel(picture, int(at.x), int(at.y)).r > 0.5f; };
    for (const Vec2 square : {Vec2{100, 300}, Vec2{300, 300}}) {
        EXPECT_FALSE(litAt(square + Vec2{4, 4})) << "a corner";
        EXPECT_FALSE(litAt(square + Vec2{96, 96})) << "a corner";
        EXPECT_TRUE(litAt(square + Vec2{50, 4})) << "the edge's middle";
        EXPECT_TRUE(litAt(square + Vec2{85, 50}));
    }
    EXPECT_TRUE(litAt({150, 350})) << "the disc's middle";
    EXPECT_FALSE(litAt({350, 350})) << "the ring's middle";
    EXPECT_TRUE(litAt({350, 310})) << "the ring's band";
}

TEST_F(UiPixelTest, PicturesKeepTheirShapeWhenAsked) {
    // A round picture in rectangles 200 by 100, tested near the middle of the left side and a
    // little above it: an ellipse, a circle 100 across, or a circle 200 across cut to the box.
    const struct {
        const char* name;
        bool preserveAspect, cover;
        bool litAtLeftMiddle, litAboveIt;
    } cases[] = {
        {"stretched", false, false, true, false},
        {"kept", true, false, false, false},
        {"covering", false, true, true, true},
    };
    float y = 100;
    for (const auto& each : cases) {
        auto& image = ui::add<ui::Image>(root(), each.name, ui::Sprite{"ui/circle"});
        image.preserveAspect = each.preserveAspect;
        image.cover = each.cover;
        // Relative to the middle, the two points are (-96, 0) and (-90, 25). The ellipse of 100 by
        // 50 holds only the first, the circle of radius 50 neither, and the one of radius 100
        // both, as the second is about 93 away.
        image.rect().place(bottomLeft, {100, y}, {200, 100});
        y += 150;
    }
    auto& native = ui::add<ui::Image>(root(), "native", ui::Sprite{"ui/circle"});
    native.setNativeSize();
    EXPECT_EQ(native.rect().size(), Vec2(64, 64));
    // Switched off once its size has been read, so that it cannot light the pixels tested below.
    native.enabled(false);

    const render::Bitmap picture = paint();
    y = 100;
    for (const auto& each : cases) {
        EXPECT_EQ(pixel(picture, 104, int(y + 50)).r > 0.5f, each.litAtLeftMiddle) << each.name;
        EXPECT_EQ(pixel(picture, 110, int(y + 75)).r > 0.5f, each.litAboveIt) << each.name;
        y += 150;
    }
}

TEST_F(UiPixelTest, SpotlightsDarkenAllButTheirCircle) {
    auto& spot = ui::add<ui::Spotlight>(root(), "spot");
    spot.rect().stretch();
    // The centre is a fraction of the rectangle, here (320, 360) in pixels. The points tested 60
    // and 90 away lie clear of the soft edge at 72 on either side.
    spot.center = {0.25f, 0.5f};
    spot.radius = 0.1f;  // 72 pixels, about x 320 of the 1280 wide screen
    spot.softness = 0.01f;
    // The screen is cleared to black, so white serves as the covering colour: the circle stays
    // black and the rest turns white.
    spot.color(colors::white);
    const render::Bitmap picture = paint();
    EXPECT_LT(pixel(picture, 320, 360).r, 0.05f);
    EXPECT_LT(pixel(picture, 380, 360).r, 0.05f);
    EXPECT_GT(pixel(picture, 320 + 90, 360).r, 0.95f);
    EXPECT_GT(pixel(picture, 1000, 100).r, 0.95f);
}

TEST_F(UiPixelTest, HigherCanvasesAndLaterSiblingsAreDrawnOnTop) {
    // The front canvas is filled first and must still cover the red box, as its order counts and
    // not the time of making.
    Node& front = ui::Canvas::create(Scene::root(), "front", 1).node();
    box(front, "blue", {300, 300}, {100, 100}, rgb(0x0000FF));
    box(root(), "red", {300, 300}, {100, 100}, rgb(0xFF0000));
    box(root(), "green", {600, 300}, {100, 100}, rgb(0x00FF00));
    // Half white over green gives 0.5 + 0.5 × 0 in red and a full 1 in green. Drawn the other way
    // round, green would hide the white and leave no red.
    box(root(), "white", {600, 300}, {50, 50}).node().add<ui::CanvasGroup>().alpha(0.5f);
    const render::Bitmap picture = paint();
    EXPECT_GT(pixel(picture, 300, 300).b, 0.9f);
    const Color mixed = pixel(picture, 600, 300);
    EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.g, 1.f, 0.02f);
}

TEST_F(UiPixelTest, ControlsLightenUnderTheMouseDipWhilePressedAndGreyWhenOff) {
    const Color brown = rgb(0x806040);
    auto& face = box(root(), "face", {300, 300}, {100, 100}, brown);
    auto& control = face.node().add<ui::Button>();
    // Paints the whole screen anew at each call, so each reading shows the control as it is at
    // that moment.
    const auto at = [&](int x, int y) { return pixel(paint(), x, y); };
    // No pointer has been fed yet, so this is the plain colour that the lighter and darker ones
    // are measured against.
    const Color still = at(300, 300);
    EXPECT_NEAR(still.r, brown.r, 0.01);

    pointer(PointerEvent::Phase::Move, {300, 300});
    EXPECT_GT(at(300, 300).r, still.r + 0.03f);
    pointer(PointerEvent::Phase::Down, {300, 300});
    EXPECT_LT(at(300, 300).r, still.r - 0.03f);
    // Shrunk about its middle: the edge is bare while the finger is down.
    EXPECT_LT(at(251, 300).r, 0.01f);
    pointer(PointerEvent::Phase::Up, {300, 300});
    // The point is one pixel inside the panel's edge at 250. Brown has about 0.5 of red, so a
    // value above 0.3 means the panel is back at full size.
    EXPECT_GT(at(251, 300).r, 0.3f);

    control.interactable(false);
    const Color off = at(300, 300);
    // Equal channels mean that the colour has gone, whatever brightness is left.
    EXPECT_NEAR(off.r, off.g, 0.01);
    EXPECT_NEAR(off.g, off.b, 0.01);
}

TEST_F(UiPixelTest, MasksClipWhatIsDrawnBelowThem) {
    auto& window = box(root(), "window", {300, 300}, {100, 100}, colors::black);
    window.node().add<ui::Mask>();
    // The strip spans 150 to 450 and the window 250 to 350, so the points at 230 and 360 are on
    // the strip but outside the mask.
    box(window.node(), "wide", {300, 300}, {300, 40});
    const render::Bitmap picture = paint();
    EXPECT_GT(pixel(picture, 340, 300).r, 0.9f);
    EXPECT_LT(pixel(picture, 360, 300).r, 0.1f);
    EXPECT_LT(pixel(picture, 230, 300).r, 0.1f);
}

TEST_F(UiPixelTest, RawImagesShowTheChosenPartOfTheirTexture) {
    // Four red pixels, then four green.
    render::Bitmap halves(8, 1);
    for (int x = 0; x < 8; ++x) halves.set(x, 0, rgb(x < 4 ? 0xFF0000 : 0x00FF00));
    const auto texture = std::make_shared<render::Texture>(halves);
    auto& whole = ui::add<ui::RawImage>(root(), "whole", texture);
    whole.rect().place(bottomLeft, {100, 100}, {200, 100});
    auto& right = ui::add<ui::RawImage>(root(), "right", texture);
    right.rect().place(bottomLeft, {400, 100}, {200, 100});
    // Shows the right half alone. The point at 450 is a quarter of the way across, where the whole
    // texture would be red, so green there proves the choice. The points keep away from the seam,
    // where filtering may mix the colours.
    right.uvRect = {{0.5f, 0}, {1, 1}};
    const render::Bitmap picture = paint();
    EXPECT_GT(pixel(picture, 110, 150).r, 0.9f);
    EXPECT_GT(pixel(picture, 290, 150).g, 0.9f);
    EXPECT_GT(pixel(picture, 450, 150).g, 0.9f);
    EXPECT_LT(pixel(picture, 450, 150).r, 0.1f);
}

TEST_F(UiPixelTest, DrawingLeavesTheStateAsTheRendererExpects) {
    ui::add<ui::Image>(root(), "plain").rect().stretch();
    paint();
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        EXPECT_FALSE(glIsEnabled(capability)) << capability;
    }
    // The framebuffer starts at -1, so a query that wrote nothing cannot pass for the screen's 0.
    GLint viewport[4] = {}, framebuffer = -1;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_THAT(viewport, ElementsAre(0, 0, 1280, 720));
    EXPECT_EQ(framebuffer, 0);
}

class UiLookTest : public UiTest {
protected:
    // Starts the engine again at the given size, builds the sample screen, checks that each
    // visible text fits, and draws it. The options have to be set before the restart to count, and
    // the canvas and symbols have to be made after it.
    void look(int width, int height) {
        options.width = width;
        options.height = height;
        restart();
        canvas = &ui::Canvas::create(Scene::root(), "canvas");
        // The two signs are shown as pictures wherever they stand in a text. They are defined
        // before the screen is built so that its texts are measured with the pictures in place.
        ui::Text::defineSymbol(U'©', ui::Sprite{"icons/coin"});
        ui::Text::defineSymbol(U'®', ui::Sprite{"icons/ticket"});
        buildSampleScreen(root());
        frames(2);
        for (const auto& text : ui::visibleTexts()) EXPECT_TRUE(text.fits) << text.path;
        const render::Bitmap picture = paint();
        // Without the variable this is null and no files are written, but the texts are still
        // checked and the screen is still drawn.
        if (const char* folder = std::getenv("VELOCREST_PICTURES")) {
            std::ofstream(fmt::format("{}/ui_{}x{}.png", folder, width, height), std::ios::binary)
                << picture.encodePng();
            // The top left quarter, to judge the edges pixel by pixel.
            render::Bitmap corner(width / 2, height / 2);
            // The bitmap holds its top row first, so its first rows are the upper half. Each copy
            // takes half a row and then skips ahead by the full width of the larger picture.
            for (int y = 0; y < corner.height; ++y) {
                std::copy_n(&picture.bytes[std::size_t(y * width) * 4], corner.width * 4,
                            &corner.bytes[std::size_t(y * corner.width) * 4]);
            }
            std::ofstream(fmt::format("{}/ui_{}x{}_corner.png", folder, width, height),
                          std::ios::binary)
                << corner.encodePng();
        }
    }
};

// The same layout is tried at 16:9, at twice that size, and on a narrower and a wider screen,
// where the canvas is 960 and 1680 units across.
TEST_F(UiLookTest, SampleScreenFitsEveryTextAtEachSize) {
    look(1280, 720);
    look(2560, 1440);
    look(960, 720);
    look(1680, 720);
}

// For the driver and developers

TEST_F(UiControlTest, VisibleTextsSayWhetherTheyFit) {
    auto& roomy = ui::add<ui::Text>(root(), "roomy", "Fine");
    roomy.rect().size({200, 50});
    ui::add<ui::Text>(root(), "cramped", "Far too long a text").rect().size({40, 50});
    ui::add<ui::Text>(root(), "hidden", "Hidden").node().setActive(false);
    auto& faded = box(root(), "faded", {100, 100}, {50, 50});
    // A group faded to nothing hides the words below it from the list, as the inactive node does.
    // The cramped text stays in the list, marked as not fitting.
    faded.node().add<ui::CanvasGroup>().alpha(0);
    ui::add<ui::Text>(faded.node(), "gone", "Gone");
    std::vector<std::string> found;
    for (const auto& each : ui::visibleTexts()) {
        found.push_back(fmt::format("{} {}", each.path, each.fits));
    }
    EXPECT_THAT(found, ElementsAre("canvas/roomy true", "canvas/cramped false"));
}

// Its controls exist by being called for in onGui(): button() answers true when it was clicked,
// and textField() takes the present text and returns the edited one, which has to be stored again
// or the typing would be lost.
struct Console : ui::DeveloperScreen {
    int clicks = 0;
    std::string name = "first";
    void onGui() override {
        label("Tools");
        if (button("Add coins")) ++clicks;
        name = textField(name);
    }
};

TEST_F(UiControlTest, DeveloperScreensStateTheirControlsInEachFrame) {
    auto& console = Scene::create("console").add<Console>();
    frames();
    // The controls are listed in the order onGui() calls for them, the button and then the field.
    // The label is no control and is left out.
    const auto controls = ui::reachableControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].handler, "Console.onGui");
    EXPECT_EQ(controls[0].text, "Add coins");
    tap(controls[0].position);
    // Gives onGui() another frame in which to see the click and count it, and it must count just
    // once.
    frames();
    EXPECT_EQ(console.clicks, 1);

    tap(controls[1].position);
    // The tap has given the field the focus, so the typed sign is added at the end of the text
    // already there.
    Input::feedText("!");
    frames(2);
    EXPECT_EQ(console.name, "first!");
}

}  // namespace
