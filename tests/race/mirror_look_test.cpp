#include "engine/render/camera.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/game_test.h"

// The rear-view mirrors of the race, from the saddle, as a rider sees them. Setting
// VELOCREST_PICTURES to a folder keeps the pictures there, to be looked at.

namespace {

using race::GameController, race::TrafficController;

class MirrorLook : public GameTest {
protected:
    void SetUp() override {
        Prefs::setInt("qualityLevel", 2);
        boot("game");
        ASSERT_TRUE(
            stepUntil([] { return *GameController::gameStatus == app::GameStatus::INGAME; }, 10));
        step(1);
        // The road behind is left empty, and nothing moves while the pictures are taken.
        TrafficController& traffic = *TrafficController::instance();
        for (std::size_t i = traffic.activeAI.size(); i-- > 0;) {
            race::AIController* each = traffic.activeAI[i].get();
            if (each && each->getPosition().z < bike().getPosition().z + 5) {
                traffic.makeReusable(*each);
            }
        }
        // The pool's spare vehicles wait at the origin, just behind the start.
        for (auto* ai : Scene::root().getAllInChildren<race::AIController>()) {
            if (!ai->isActive) ai->node().localPosition({0, -100, 0});
        }
        Time::timeScale(0);
        frames(1);
    }

    static race::CarController& bike() { return **GameController::carController; }

    /// A vehicle of the traffic, `behind` the bike in its lane, matching its speed.
    static void placeBehind(int lane, float behind) {
        TrafficController& traffic = *TrafficController::instance();
        ASSERT_FALSE(traffic.usableTrafficAI.empty());
        race::AIController& car = *traffic.usableTrafficAI.back();
        traffic.placeCar(car, lane, -behind);
        car.positionZ = car.getPosition().z;
    }

    /// Where a glass is on the screen, in pixels from the top left.
    static engine::Vec2 onScreen(const char* glass) {
        const Node* node = bike().node().findDescendant(glass);
        const Vec3 at = render::Camera::main()->worldToScreenPoint(node->position());
        return {at.x, float(engine::Screen::height()) - at.y};
    }

    /// How much the pixels about a point differ between two pictures, 0 to 1.
    static float change(const render::Bitmap& before, const render::Bitmap& after, Vec2 around) {
        float sum = 0;
        int count = 0;
        for (int y = int(around.y) - 12; y <= int(around.y) + 12; ++y) {
            for (int x = int(around.x) - 20; x <= int(around.x) + 20; ++x) {
                const Color a = before.at(x, y), b = after.at(x, y);
                sum += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
                ++count;
            }
        }
        return sum / float(count);
    }
};

TEST_F(MirrorLook, BothGlassesShowAVehicleRightBehindTheBike) {
    // The controls are left out, so that the glasses are seen whole.
    Scene::root().findDescendant("controls")->setActive(false);
    const render::Bitmap empty = picture();
    keepPicture("mirrors_empty_road");
    for (const float behind : {14.f, 7.f}) {
        placeBehind(2, behind);  // in the bike's own lane
        const render::Bitmap followed = picture();
        keepPicture(fmt::format("mirrors_vehicle_{}m_behind", behind));
        for (const char* glass : {"left_mirror", "right_mirror"}) {
            EXPECT_GT(change(empty, followed, onScreen(glass)), 0.04f) << glass << " " << behind;
        }
        TrafficController::instance()->makeReusable(
            *TrafficController::instance()->activeAI.back());
    }
}

}  // namespace
