#include <GLES3/gl3.h>

#include <cstdlib>
#include <fstream>

#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "engine/platform/system.h"
#include "engine/render/bitmap.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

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
    UiTest() { canvas = &ui::Canvas::create(Scene::root(), "canvas"); }

    Node& root() { return canvas->node(); }

    /// A panel of this size and colour, centred at a point given in pixels.
    ui::Image& box(Node& parent, const char* name, Vec2 middle, Vec2 size,
                   Color color = colors::white) {
        const Vec2 corner = ui::rectOf(parent).screenRect().min;
        auto& image = ui::add<ui::Image>(parent, name, ui::Sprite{}, color);
        image.rect().place(bottomLeft, middle - size * 0.5f - corner, size);
        return image;
    }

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
            pointer(PointerEvent::Phase::Move, from + (to - from) * (float(i) / float(steps)));
        }
    }
    void key(Key which, bool down) {
        Input::feedKey(which, down);
        frames();
    }

    /// Clears the screen to black, draws the UI and reads it back, top row first.
    render::Bitmap paint() {
        engine->window();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, engine::Screen::width(), engine::Screen::height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine->draw();
        const int width = engine::Screen::width(), height = engine::Screen::height();
        std::vector<std::uint8_t> rows(std::size_t(width * height * 4));
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        render::Bitmap picture(width, height);
        const std::size_t row = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::copy_n(&rows[std::size_t(height - 1 - y) * row], row,
                        &picture.bytes[std::size_t(y) * row]);
        }
        return picture;
    }
    /// The colour of the pixel at a point counted from the bottom left, as in the UI.
    static Color pixel(const render::Bitmap& picture, int x, int y) {
        return picture.at(x, picture.height - 1 - y);
    }

    ui::Canvas* canvas = nullptr;
};

// Placement

TEST_F(UiTest, AnchorsPivotsAndMarginsPlaceRectangles) {
    // The parent spans 440..840 across and 260..460 up.
    auto& parent = ui::addRect(root(), "parent").place(center, {0, 0}, {400, 200});
    const struct {
        const char* name;
        std::function<void(ui::RectTransform&)> place;
        ui::Rect expected;
    } cases[] = {
        {"top left corner",
         [](auto& r) {
             r.place(topLeft, {20, -20}, {100, 50});
         },
         {{460, 390}, {560, 440}}},
        {"margins",
         [](auto& r) { r.stretch({.left = 10, .bottom = 20, .right = 30, .top = 40}); },
         {{450, 280}, {810, 420}}},
        {"bar along the top",
         [](auto& r) {
             r.stretch({0, 1}, {1, 1}, {.bottom = -80});
         },
         {{440, 380}, {840, 460}}},
        {"pivot moved after placing",
         [](auto& r) {
             r.place(center, {0, 0}, {100, 100}).pivot(bottomLeft);
         },
         {{640, 360}, {740, 460}}},
        {"width kept with stretched anchors",
         [](auto& r) {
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
        engine::Screen::resize(each.width, each.height);
        frames();
        EXPECT_EQ(canvas->rect().size(), Vec2(each.canvasWidth, 720)) << each.width;
        auto& corner = ui::addRect(root(), "corner").place(topLeft, {0, 0}, {10, 10});
        EXPECT_EQ(corner.screenRect().min, Vec2(0, float(each.height) - 10 * each.height / 720.f));
        destroy(corner.node());
        frames();
    }
}

TEST_F(UiTest, RowsAndColumnsShareTheirLength) {
    auto& row = ui::add<ui::RowLayout>(root(), "row", 10.f);
    row.rect().place(topLeft, {0, 0}, {0, 40});
    row.padding = ui::Edges::all(5);
    row.fitWidth = true;
    row.alignment = topLeft;
    for (const float width : {50.f, 70.f}) ui::addRect(row.node(), "item").size({width, 30});
    frames();
    // 5 + 50 + 10 + 70 + 5.
    EXPECT_EQ(row.rect().width(), 140);
    EXPECT_EQ(ui::rectOf(row.node().child(1)).screenRect(), (ui::Rect{{65, 685}, {135, 715}}));

    auto& column = ui::add<ui::ColumnLayout>(root(), "column", 10.f);
    column.rect().place(bottomLeft, {500, 0}, {100, 200});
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
    frames();
    EXPECT_EQ(ui::rectOf(column.node().child(2)).screenRect(), (ui::Rect{{500, 0}, {600, 150}}));
}

TEST_F(UiTest, GridFillsRowsOfEqualCellsAsTheWidthAllows) {
    auto& grid = ui::add<ui::GridLayout>(root(), "grid", Vec2{50, 50}, Vec2{10, 10});
    grid.rect().place(topLeft, {0, 0}, {170, 0});
    grid.alignment = topLeft;
    grid.fitHeight = true;
    for (int i = 0; i < 5; ++i) ui::addRect(grid.node(), "cell");
    frames();
    // Three columns fit in 170; five cells make two rows.
    EXPECT_EQ(grid.rect().height(), 110);
    EXPECT_EQ(ui::rectOf(grid.node().child(4)).screenRect(), (ui::Rect{{60, 610}, {110, 660}}));
}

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
    auto& masked = box(root(), "window", {640, 360}, {100, 100});
    masked.node().add<ui::Mask>();
    box(masked.node(), "inside", {700, 360}, {100, 100});  // half outside the mask
    auto& label = ui::add<ui::Text>(root(), "label", "words");
    label.rect().place(bottomLeft, {440, 160}, {100, 100});

    Node& overlay = ui::Canvas::create(Scene::root(), "overlay", 5).node();
    box(overlay, "front", {500, 500}, {60, 60});
    auto& faded = box(overlay, "faded", {780, 500}, {60, 60});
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
    Counter& counter = Scene::create("counter").add<Counter>();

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
    EXPECT_EQ(ui::selectedNode(), &ok.node());

    // Let go somewhere else: no click.
    pointer(PointerEvent::Phase::Down, {620, 350});
    EXPECT_TRUE(ok.isPressed());
    pointer(PointerEvent::Phase::Up, {100, 100});
    EXPECT_FALSE(ok.isPressed());
    EXPECT_EQ(counter.calls.size(), 1u);

    ok.interactable(false);
    tap({640, 360});
    EXPECT_EQ(counter.calls.size(), 1u);
    ok.interactable(true);
    ok.node().add<ui::CanvasGroup>().interactable = false;
    tap({640, 360});
    EXPECT_EQ(counter.calls.size(), 1u);
}

TEST_F(UiControlTest, HoverEntersAndLeaves) {
    auto& area = box(root(), "area", {640, 360}, {100, 100}).node().add<ui::PointerArea>();
    area.onEnter.add(BIND(counter, typed, std::string("enter")));
    area.onExit.add(BIND(counter, typed, std::string("exit")));
    pointer(PointerEvent::Phase::Move, {100, 100});
    pointer(PointerEvent::Phase::Move, {640, 360});
    EXPECT_TRUE(area.isHovered());
    pointer(PointerEvent::Phase::Move, {650, 370});
    pointer(PointerEvent::Phase::Move, {100, 100});
    EXPECT_THAT(counter.calls, ElementsAre("typed enter", "typed exit"));
}

TEST_F(UiControlTest, ShortcutKeysPressThroughTheOrdinaryHitTest) {
    auto& gas = button(root(), "gas", {300, 300});
    gas.shortcuts = {Key::Up, Key::W};
    key(Key::Up, true);
    EXPECT_TRUE(gas.isPressed());
    key(Key::Up, false);
    EXPECT_THAT(counter.calls, ElementsAre("click"));

    // Covered by another button, the key presses that one, which cannot be clicked by it.
    auto& cover = button(root(), "cover", {300, 300});
    key(Key::W, true);
    EXPECT_FALSE(gas.isPressed());
    EXPECT_TRUE(cover.isPressed());
    key(Key::W, false);
    EXPECT_EQ(counter.calls.size(), 1u);
    EXPECT_FALSE(cover.isPressed());
}

TEST_F(UiControlTest, SendClickReachesTheControlWhateverCoversIt) {
    auto& ok = button(root(), "ok", {640, 360});
    Node& icon = box(ok.node(), "icon", {640, 360}, {20, 20}).node();
    button(root(), "cover", {640, 360});
    ui::sendClick(icon);
    EXPECT_THAT(counter.calls, ElementsAre("click"));
}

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

    std::vector<std::string> found;
    for (const auto& each : ui::reachableControls()) {
        found.push_back(
            fmt::format("{} {} {},{}", each.path, each.handler, each.position.x, each.position.y));
    }
    EXPECT_THAT(found, ElementsAre("canvas/play Counter.clicked 200,200",
                                   "canvas/cover Counter.clicked 400,200"));
}

TEST_F(UiControlTest, ScrollViewFollowsTheDragCoastsAndSpringsBack) {
    // A window 200 high onto a list 1000 high, whose top shows at first.
    auto& view =
        box(root(), "view", {640, 360}, {200, 200}, colors::black).node().add<ui::ScrollView>();
    auto& content = ui::addRect(view.node(), "content");
    content.place(ui::anchor::top, {0, 0}, {200, 1000});
    view.content = &content;
    button(content.node(), "first", {640, 420});
    frames();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);

    // A drag up by 100 over ten frames moves the list with it, and stops the button's click.
    drag({640, 420}, {640, 520}, 10);
    EXPECT_TRUE(view.isDragging());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 100);
    EXPECT_GT(view.velocity().y, 100);
    pointer(PointerEvent::Phase::Up, {640, 520});
    EXPECT_THAT(counter.calls, IsEmpty());

    // It coasts on, ever slower, and comes to rest.
    const float released = content.anchoredPosition().y;
    run(0.25f);
    const float coasted = content.anchoredPosition().y;
    EXPECT_GT(coasted, released + 10);
    run(3);
    EXPECT_EQ(view.velocity(), Vec2(0));
    EXPECT_GT(content.anchoredPosition().y, coasted);

    // Pulled past the top, it gives less than the drag and springs back.
    view.verticalNormalizedPosition(1);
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
    view.centerOn(item);
    // The item's middle, 550 below the top of the list, comes to the middle of the window.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 450);
    view.centerOn(last);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);
}

TEST_F(UiControlTest, SliderTakesTheValueUnderThePointer) {
    auto& track = box(root(), "track", {640, 360}, {400, 20});
    auto& slider = track.node().add<ui::Slider>(BIND(counter, moved));
    auto& fill = ui::add<ui::Image>(track.node(), "fill");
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
    slider.wholeNumbers = true;
    drag({740, 360}, {480, 360}, 4);  // to 1/10, through 2.5 and 5, 7.5 and 10 is not passed
    pointer(PointerEvent::Phase::Up, {480, 360});
    EXPECT_FLOAT_EQ(slider.value(), 1);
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
    first.group(&group);
    second.group(&group);
    frames();
    EXPECT_FALSE(tick.node().activeSelf());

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
    field.characterLimit = 6;
    field.onValueChanged.add(BIND(counter, typed));
    field.onEndEdit.add(BIND(counter, ended));
    frames();

    Input::feedText("Hi");
    frames();
    EXPECT_EQ(field.text(), "");  // not focused yet

    tap({640, 360});
    EXPECT_TRUE(field.isFocused());
    EXPECT_FALSE(hint.node().activeSelf());
    Input::feedText("<b>你好");
    frames();
    EXPECT_EQ(label.text(), "<b>你好");
    EXPECT_TRUE(label.fits());
    key(Key::Backspace, true);
    key(Key::Backspace, false);
    Input::feedText("abcdef");
    frames();
    EXPECT_EQ(field.text(), "<b>你ab");  // six characters at most
    key(Key::Return, true);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(counter.calls.back(), "ended <b>你ab");

    // A press elsewhere ends the edit, too.
    tap({640, 360});
    tap({100, 100});
    EXPECT_FALSE(field.isFocused());
    field.text("");
    EXPECT_TRUE(hint.node().activeSelf());
}

}  // namespace
