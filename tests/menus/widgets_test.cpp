/*
 * Tries the small menu widgets one at a time, without booting the game's menu. Each test builds
 * the nodes its widget needs under one canvas, sets the fields by hand, calls the widget or runs
 * the clock, and reads back its state. The scroll page search is a free function and needs no
 * scene.
 */
#include "engine/ui/ui.h"
#include "menus/widgets/display_widgets.h"
#include "menus/widgets/line_renderer.h"
#include "menus/widgets/option_widgets.h"
#include "menus/widgets/scroll_snap.h"
#include "support/engine_test.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    // The canvas is made on first use and kept for the rest of the test, so repeated calls add to
    // the same scene.
    Node& canvas() {
        if (!made) made = &ui::Canvas::create(Scene::create("screen"), "canvas").node();
        return *made;
    }

    Node* made = nullptr;
};

// The box starts unchecked, so of the three calls the first and third are changes and the middle
// one is silent. The listener reads the box back, which shows that the new state is set before it
// is told.
TEST_F(WidgetsTest, ACheckboxTellsOnlyOfAChange) {
    auto& knob = ui::addRect(canvas(), "knob");
    auto& box = knob.node().addChild("box").add<menus::Checkbox>();
    box.toggleTransform = knob.node();
    std::vector<bool> told;
    box.eventListener.add({"Test.told", [&] { told.push_back(box.isChecked()); }});
    box.isChecked(true);
    box.isChecked(true);
    box.isChecked(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // The knob rests at this place when the box is off.
    EXPECT_EQ(knob.anchoredPosition(), (Vec2{-44, -2}));
}

TEST_F(WidgetsTest, AStepperStopsAtItsBoundsAndShowsItsUnitBelow) {
    auto& label = ui::add<ui::Text>(canvas(), "label", "");
    auto& plus = ui::add<ui::Image>(canvas(), "plus").node().add<ui::Button>();
    auto& minus = ui::add<ui::Image>(canvas(), "minus").node().add<ui::Button>();
    auto& stepper = canvas().addChild("stepper").add<menus::Numerator>();
    stepper.label = label;
    stepper.buttonPlus = plus;
    stepper.buttonMinus = minus;
    stepper.minValue = 0;
    stepper.maxValue = 1;
    stepper.step = 0.3f;
    // One step of 0.3 from 0.9 would give 1.2, past the maximum, so the value is cut to 1. At that
    // bound the plus button goes dead while minus still works.
    stepper.value = 0.9f;
    stepper.unitLabel = "km";
    stepper.Increase();
    EXPECT_FLOAT_EQ(stepper.value, 1);
    EXPECT_EQ(label.text(), "1\nkm");
    EXPECT_FALSE(plus.interactable());
    EXPECT_TRUE(minus.interactable());
}

// The time shown depends on the kind of notice: the first is gone by 0.55 seconds, the second
// lasts past 2.4 and is gone by 2.6. The same widget is used twice, so Prepare must enable it
// again.
TEST_F(WidgetsTest, ABannerFadesOnItsOwnClock) {
    auto& banner = canvas().addChild("banner").add<menus::NotificationWidget>();
    banner.Prepare(menus::NotificationType::OPPOSITE_DIRECTION, "Wrong way");
    run(0.45f);
    EXPECT_TRUE(banner.enabled());
    run(0.1f);
    EXPECT_FALSE(banner.enabled()) << "gone after half a second";
    banner.Prepare(menus::NotificationType::NEAR_PASS, "Close!");
    run(2.4f);
    EXPECT_TRUE(banner.enabled());
    run(0.2f);
    EXPECT_FALSE(banner.enabled());
}

TEST_F(WidgetsTest, AGlobesMarkerFadesInAtTheFrontAndOutPastItAndIsStillElsewhere) {
    auto& axis = canvas().addChild("axis");
    // The axis is kept off until the points are in place, because the globe hides their pictures
    // when it comes up.
    axis.setActive(false);
    auto& world = axis.add<menus::World>();
    const struct {
        float yaw;
        bool shown;  // shown already when the globe comes up
        bool visible;
        bool animating;
    } cases[] = {
        {200, false, true, true},    // at the front: fades in on the first frame
        {231, true, false, true},    // past it, once shown: fades out
        {231, false, false, false},  // past it and never shown: stays away
        {50, false, false, false},   // round the back: nothing changes
        {109, false, false, false},
    };
    for (const auto& each : cases) {
        Node& marker = axis.addChild("marker");
        marker.localEulerAngles({0, each.yaw, 0});
        auto& image = ui::add<ui::Image>(canvas(), "flag");
        world.points.push_back({.tranform = marker, .image = image});
    }
    axis.setActive(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(world.points[i].image->color().a, 0) << "all hidden as the globe comes up";
        // Set after the globe is up but before its first frame, so that frame sees the marker as
        // already shown or not.
        world.points[i].isVisible = cases[i].shown;
    }
    frames();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(world.points[i].isVisible, cases[i].visible) << cases[i].yaw;
        EXPECT_EQ(world.points[i].isAnimating, cases[i].animating) << cases[i].yaw;
    }
    // Long enough for both fades to end: the first marker is fully opaque at its resting scale of
    // 0.7, the second fully clear and no longer animating.
    run(0.4f);
    EXPECT_FLOAT_EQ(world.points[0].image->color().a, 1);
    EXPECT_FLOAT_EQ(world.points[0].image->node().localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(world.points[1].image->color().a, 0);
    EXPECT_FALSE(world.points[1].isAnimating);
}

// Five quads of four vertices are expected: two caps, the stretch between them, and a join at each
// end of the stretch.
TEST_F(WidgetsTest, TwoPointsMakeACapAStretchAndACapJoinedTwice) {
    auto& line = ui::add<menus::LineRenderer>(canvas(), "line");
    line.Points = {{0, 0}, {100, 0}};
    std::vector<ui::Vertex> vertices;
    line.fillVertices(vertices);
    ASSERT_EQ(vertices.size(), 5u * 4);
    EXPECT_EQ(vertices[0].uv, (Vec2{0, 0}));
    EXPECT_NEAR(vertices[2].position.x - vertices[0].position.x, 24, 1e-4) << "a cap is 24 long";
    EXPECT_EQ(vertices.back().uv, (Vec2{1, 0}));

    line.Points.clear();
    vertices.clear();
    line.fillVertices(vertices);
    // An empty list is replaced in the widget itself by a default pair of points, so there is
    // still a line to draw.
    EXPECT_EQ(line.Points, (std::vector<Vec2>{{0, 0}, {1, 1}}));
}

// 0.5 lies exactly 0.25 from both middle pages, and the lower index, 1, wins. With no pages the
// answer is 0, so a caller has to check for an empty list before using it as an index.
TEST(ScrollSnapPages, TheNearestPageWinsAndATieGoesToTheFirst) {
    EXPECT_EQ(menus::FindNearest(0.5f, {0, 0.25f, 0.75f, 1}), 1);
    EXPECT_EQ(menus::FindNearest(0.9f, {0, 0.5f, 1}), 2);
    EXPECT_EQ(menus::FindNearest(0.3f, {}), 0);
}

}  // namespace
