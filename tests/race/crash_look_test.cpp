#include "engine/render/camera.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/game_test.h"

// A crash into a car and one at the road edge, seen from the saddle. Setting VELOCREST_PICTURES
// to a folder keeps the pictures there, to be looked at.

namespace {

using app::CarStatus;
using race::GameController, race::TrafficController;

class CrashLook : public GameTest {
protected:
    void SetUp() override {
        Prefs::setInt("qualityLevel", 2);
        boot("game");
        ASSERT_TRUE(
            stepUntil([] { return *GameController::gameStatus == app::GameStatus::INGAME; }, 10));
        step(1);
        TrafficController& traffic = *TrafficController::instance();
        while (!traffic.activeAI.empty()) traffic.makeReusable(*traffic.activeAI.back());
        for (auto* ai : Scene::root().getAllInChildren<race::AIController>()) {
            ai->node().localPosition({0, -100, 0});  // the pool's spare ones, out of sight
        }
        bike().currentSpeed = 110;
        bike().hasExtraLife = true;  // back on the road after a moment, with no offer over the view
    }

    static race::CarController& bike() { return **GameController::carController; }

    bool rideUntilCrashed() {
        return stepUntil([] { return bike().carStatus == CarStatus::CRASHED; }, 3);
    }

    /// How many pixels the crash's sparks light: the picture with them against one without.
    int sparkPixels() {
        const render::Bitmap lit = sceneOnly();
        Node& effect = *Scene::root().findDescendant("sparks")->parent();
        effect.setActive(false);
        const render::Bitmap dark = sceneOnly();
        effect.setActive(true);
        int count = 0;
        for (int y = 0; y < lit.height; ++y) {
            for (int x = 0; x < lit.width; ++x) {
                const Color a = lit.at(x, y), b = dark.at(x, y);
                if (a.r + a.g + a.b - b.r - b.g - b.b > 0.6f) ++count;
            }
        }
        return count;
    }

    /// Whether the wreck is in front of the camera and on the screen.
    static bool wreckInView() {
        const Vec3 at =
            render::Camera::main()->worldToViewportPoint(bike().getPosition() + Vec3{0, 0.5f, 0});
        return at.z > 0.5f && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }

    /// Whether a crack of the visor lies over the view.
    static bool visorCracked() {
        const race::InGameController& hud = *race::InGameController::instance();
        return hud.brokenGlassLeftGO->activeInHierarchy() ||
               hud.brokenGlassRightGO->activeInHierarchy();
    }

    /// The picture without the riding controls, whose amber would pass for sparks.
    render::Bitmap sceneOnly() {
        Node& controls = *Scene::root().findDescendant("controls");
        controls.setActive(false);
        render::Bitmap seen = picture();
        controls.setActive(true);
        return seen;
    }

    /// The sparks a moment after the crash, and the wreck in view as the camera coasts on.
    void lookAtTheCrash(const std::string& name) {
        step(0.2);
        EXPECT_GT(sparkPixels(), 800) << name;
        keepPicture("crash_" + name + "_sparks");
        for (const double until : {0.6, 1.2}) {
            step(until - Time::time() + crashedAt);
            EXPECT_TRUE(wreckInView()) << name << " at " << until << " s";
            // Thrown clear of the saddle, the camera looks back through no visor.
            EXPECT_FALSE(race::CameraController::instance()->inSaddle());
            EXPECT_FALSE(visorCracked()) << name << " at " << until << " s";
            keepPicture(fmt::format("crash_{}_{:.1f}s", name, until));
        }
    }

    double crashedAt = 0;
};

TEST_F(CrashLook, IntoACar) {
    TrafficController& traffic = *TrafficController::instance();
    race::AIController& car = *traffic.usableTrafficAI.back();
    traffic.placeCar(car, 2, 8);
    car.positionZ = car.getPosition().z;
    ASSERT_TRUE(rideUntilCrashed());
    crashedAt = Time::time();
    lookAtTheCrash("car");
}

// A hit that leaves the rider in the saddle cracks the visor for its three seconds; a crash
// that follows throws the view clear, and the crack goes with the saddle.
TEST_F(CrashLook, TheVisorCrackStaysWithTheSaddle) {
    race::InGameController& hud = *race::InGameController::instance();
    hud.displayBrokenGlass(true);
    step(0.5);
    EXPECT_TRUE(hud.brokenGlassLeftGO->activeInHierarchy());
    TrafficController& traffic = *TrafficController::instance();
    race::AIController& car = *traffic.usableTrafficAI.back();
    traffic.placeCar(car, 2, 8);
    car.positionZ = car.getPosition().z;
    ASSERT_TRUE(rideUntilCrashed());
    step(0.2);
    EXPECT_FALSE(visorCracked()) << "not over the view of the wreck";
}

TEST_F(CrashLook, AtTheRoadEdge) {
    bike().node().position(bike().getPosition() + Vec3{5 - bike().getPosition().x, 0, 0});
    ASSERT_TRUE(stepUntil(
        [] {
            race::InputController::steeringAngle = 1;
            return bike().carStatus == CarStatus::CRASHED;
        },
        3));
    crashedAt = Time::time();
    lookAtTheCrash("edge");
}

}  // namespace
