/*
 * Checks the race camera by hanging a rig beside the fixture's bike and reading where it goes. A
 * test picks a view through the stored camera mode, lets frames pass, and then looks at the rig's
 * parent, angle, position or field of view. In the saddle views the rig is a child of one of the
 * bike's pivots, while in the view from above and after a wreck it has no parent and moves by
 * itself.
 */
#include <cmath>

#include "app/data_controller.h"
#include "engine/render/camera.h"
#include "race/bike/rider_controller.h"
#include "race/bike_fixture.h"
#include "race/camera/camera_controller.h"
#include "race/road/level_controller.h"

namespace {

using app::CameraMode, app::DataController;
using race::CameraController;

/// The race's rig on a bike that rides at its base speed, with wider views from the saddle.
class CameraRig : public BikeRide {
protected:
    CameraRig() {
        Node& node = Scene::create("rig");
        lens = &node.add<render::Camera>();
        rig = &node.add<CameraController>();
        rig->cam = *lens;
        // Each entry pairs a mode with its field of view. The nitro test counts on the 70 of HOOD.
        rig->cameraSettings = {{CameraMode::TOP, 60},
                               {CameraMode::BACK, 60},
                               {CameraMode::FRONT, 70},
                               {CameraMode::HOOD, 70}};
    }
    // The nitro flag is static and would outlive the rig, so it is cleared here even when a test
    // ends early.
    ~CameraRig() override { race::GameController::isNitroActive = false; }

    void view(CameraMode mode) {
        DataController::cameraMode(mode);
        frames(1);
    }
    bool headShown() const {
        return bike->riderController->node().findDescendant("rider_helm")->activeSelf();
    }

    render::Camera* lens = nullptr;
    CameraController* rig = nullptr;
};

TEST_F(CameraRig, TheViewsFromTheSaddleRideOnTheBikeAndHideTheHead) {
    view(CameraMode::HOOD);
    EXPECT_EQ(rig->node().parent(), bike->camPivot.get());
    EXPECT_FALSE(headShown());
    EXPECT_TRUE(bike->dashboardTransform->activeSelf());
    view(CameraMode::FRONT);
    EXPECT_EQ(rig->node().parent(), bike->headPivot.get());
    view(CameraMode::TOP);
    EXPECT_EQ(rig->node().parent(), nullptr);
    EXPECT_TRUE(headShown());
    EXPECT_FALSE(bike->dashboardTransform->activeSelf());
}

TEST_F(CameraRig, TheViewFromAboveLooksDownLessAsTheBikeGoesFaster) {
    view(CameraMode::TOP);
    run(3);
    // The downward angle is 20 less a hundredth of the speed, so at 200 it is 20 - 2 = 18.
    const float slow = 20 - bike->baseSpeed / 100;
    EXPECT_NEAR(rig->node().localEulerAngles().x, slow, 0.2f);
    // 180 frames give the angle time to settle. The speed is rewritten before each one because
    // coasting would lower it.
    for (int i = 0; i < 180; ++i) {
        bike->currentSpeed = 200;
        frames(1);
    }
    EXPECT_NEAR(rig->node().localEulerAngles().x, 18, 0.2f);
    EXPECT_GT(bike->getPosition().z - rig->node().position().z, 4);  // it stays behind
}

TEST_F(CameraRig, NitroWidensTheViewByFiveAndLetsItGoAgain) {
    view(CameraMode::HOOD);
    race::GameController::isNitroActive = true;
    run(3);
    EXPECT_NEAR(lens->fieldOfView, 75, 0.05f);
    race::GameController::isNitroActive = false;
    run(3);
    EXPECT_NEAR(lens->fieldOfView, 70, 0.05f);
}

TEST_F(CameraRig, AFrameOfNoTimeLeavesTheViewAsItWas) {
    view(CameraMode::BACK);
    run(1);
    const Vec3 before = rig->node().position();
    Time::timeScale(0);
    frames(3);
    Time::timeScale(1);
    EXPECT_EQ(rig->node().position(), before);
    EXPECT_FALSE(std::isnan(rig->node().localEulerAngles().x));
}

TEST_F(CameraRig, AWreckFreesTheViewAndItCoastsToAStop) {
    view(CameraMode::HOOD);
    bike->carStatus = app::CarStatus::CRASHED;
    frames(1);
    EXPECT_EQ(rig->node().parent(), nullptr);
    // A new view puts the rig back on the bike at once; the next frame frees it again.
    DataController::cameraMode(CameraMode::FRONT);
    EXPECT_EQ(rig->node().parent(), bike->headPivot.get());
    frames(1);
    EXPECT_EQ(rig->node().parent(), nullptr);
    run(3);
    // After three seconds of coasting, one more second may move the rig by no more than 0.05.
    const float z = rig->node().position().z;
    run(1);
    EXPECT_NEAR(rig->node().position().z, z, 0.05f);
}

}  // namespace

namespace {

class CameraRoadSway : public CameraRig {};

TEST_F(CameraRoadSway, TheViewRisesAndFallsWithTheBumpsOfTheRoad) {
    Node& roadNode = Scene::create("road");
    // The node is switched off while the controller is added, so that its weather list is filled
    // before activation starts it.
    roadNode.setActive(false);
    auto& road = roadNode.add<race::LevelController>();
    road.weatherDatas = {race::WeatherData{}};
    roadNode.setActive(true);
    frames(1);
    road.levelLength = 100;
    road.roadCurve = Curve::linear({{0, 0}, {1, 0}});
    view(CameraMode::TOP);
    run(2);
    const float level = rig->node().position().y;
    // Both curves are constant, so the bike's place on the road does not matter. Raising the curve
    // from 0 to 0.4 lifts the view by half of that, 0.2, within one frame.
    road.roadCurve = Curve::linear({{0, 0.4f}, {1, 0.4f}});
    frames(1);
    EXPECT_NEAR(rig->node().position().y - level, 0.2f, 0.03f);
}

}  // namespace
