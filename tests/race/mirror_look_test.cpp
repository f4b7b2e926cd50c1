#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

    /// The share of a glass's pixels that differ plainly between two pictures.
    static float change(const render::Bitmap& before, const render::Bitmap& after,
                        const char* glass) {
        const auto& mirror = bike().node().findDescendant(glass)->require<render::MeshRenderer>();
        const render::Bounds box = mirror.bounds();
        Vec2 low{1e9f}, high{-1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
            const Vec3 pixel = render::Camera::main()->worldToScreenPoint(at);
            const Vec2 fromTop{pixel.x, float(engine::Screen::height()) - pixel.y};
            low = glm::min(low, fromTop), high = glm::max(high, fromTop);
        }
        int changed = 0, count = 0;
        for (int y = std::max(0, int(low.y)); y < std::min(before.height, int(high.y)); ++y) {
            for (int x = std::max(0, int(low.x)); x < std::min(before.width, int(high.x)); ++x) {
                const Color a = before.at(x, y), b = after.at(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
                ++count;
            }
        }
        return float(changed) / float(std::max(count, 1));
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
            EXPECT_GT(change(empty, followed, glass), 0.05f) << glass << " " << behind;
        }
        TrafficController::instance()->makeReusable(
            *TrafficController::instance()->activeAI.back());
    }
}

TEST_F(MirrorLook, BothGlassesShowARivalRidingRightBehind) {
    Scene::root().findDescendant("controls")->setActive(false);
    const render::Bitmap empty = picture();
    Node& rival = Templates::instantiate("Traffic/rival_05");
    rival.position(bike().getPosition() + Vec3{0, 0, -6});
    const render::Bitmap followed = picture();
    keepPicture("mirrors_rival_behind");
    for (const char* glass : {"left_mirror", "right_mirror"}) {
        EXPECT_GT(change(empty, followed, glass), 0.05f) << glass;
    }
}

}  // namespace
