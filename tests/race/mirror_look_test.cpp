#include "app/car_data.h"
#include "app/data_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/game_test.h"

// The rear-view mirrors of the race, from the saddle, as a rider sees them, on every bike.
// Setting VELOCREST_PICTURES to a folder keeps the pictures there, to be looked at.

namespace {

using race::GameController, race::TrafficController;

constexpr const char* glasses[] = {"left_mirror", "right_mirror"};

/// What a glass shows, read from the screen inside its rim.
struct GlassView {
    int pixels = 0;
    float sky = 0;      // share of pixels with the sky's colour
    float changed = 0;  // share that differs plainly from another picture
};

class MirrorLook : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Prefs::setInt("qualityLevel", 2);
        Prefs::setString("lastSelectedCarModel", GetParam());
        Prefs::setBool("carPurchased_" + GetParam(), true);
        boot("game");
        ASSERT_TRUE(
            stepUntil([] { return *GameController::gameStatus == app::GameStatus::INGAME; }, 10));
        step(1);
        ASSERT_EQ(bike().model, GetParam());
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
        // The controls are left out, so that the glasses are seen whole.
        Scene::root().findDescendant("controls")->setActive(false);
        Time::timeScale(0);
        frames(1);
    }

    static race::CarController& bike() { return **GameController::carController; }

    /// A vehicle of the traffic, `behind` the bike in its lane, matching its speed.
    static race::AIController& placeBehind(int lane, float behind) {
        TrafficController& traffic = *TrafficController::instance();
        race::AIController& car = *traffic.usableTrafficAI.back();
        traffic.placeCar(car, lane, -behind);
        car.positionZ = car.getPosition().z;
        return car;
    }

    /// The glass's face inside its rim, as it stands on the screen: its middle and the screen
    /// vectors to its rim across and along it.
    struct Face {
        Vec2 middle, across, along;

        /// Within `share` of the way from the middle to the rim.
        bool holds(Vec2 pixel, float share) const {
            const float det = across.x * along.y - across.y * along.x;
            if (std::abs(det) < 1) return false;
            const Vec2 d = pixel - middle;
            const float a = (d.x * along.y - d.y * along.x) / det;
            const float b = (across.x * d.y - across.y * d.x) / det;
            return a * a + b * b < share * share;
        }
    };

    static Face faceOf(const Node& glass) {
        const render::Camera& eye = *render::Camera::main();
        const auto screen = [&](Vec3 world) {
            const Vec3 at = eye.worldToScreenPoint(world);
            return Vec2{at.x, float(engine::Screen::height()) - at.y};
        };
        // The glass is a flat disc across its own x and z, its normal being its y.
        const render::Bounds disc = glass.require<render::MeshRenderer>().mesh->bounds();
        const Vec3 middle = glass.position();
        const Vec2 c = screen(middle);
        return {c, screen(middle + glass.right() * disc.max.x) - c,
                screen(middle + glass.forward() * disc.max.z) - c};
    }

    static GlassView look(const render::Bitmap& seen, const render::Bitmap& before,
                          const char* name) {
        const Face face = faceOf(*bike().node().findDescendant(name));
        GlassView view;
        int sky = 0, changed = 0;
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                if (!face.holds({x + 0.5f, y + 0.5f}, 0.8f)) continue;
                ++view.pixels;
                const Color a = seen.at(x, y), b = before.at(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
                // The day's sky is a pale blue grey, far lighter than the road or a sleeve.
                sky += a.r > 0.5f && a.g > 0.55f && a.b > 0.6f && a.b - a.r < 0.3f;
            }
        }
        view.sky = float(sky) / float(std::max(view.pixels, 1));
        view.changed = float(changed) / float(std::max(view.pixels, 1));
        return view;
    }

    /// Each view from the saddle in turn, the bike's mirrors seen from it.
    template <class Look>
    void fromEachSaddleView(Look&& look) {
        for (const app::CameraMode view : {app::CameraMode::HOOD, app::CameraMode::FRONT}) {
            // The rig settles on the view's eye as the race runs, and everything stops again.
            Time::timeScale(1);
            app::DataController::cameraMode(view);
            frames(2);
            Time::timeScale(0);
            frames(1);
            SCOPED_TRACE(enumName(view));
            look(engine::toLower(enumName(view)));
        }
    }
};

// A glass aimed at the road behind shows the horizon, sky over road, and a vehicle riding a few
// lengths back fills a good part of it; one aimed at the asphalt, or at the rider's own arm,
// shows no sky and hardly changes when the vehicle comes.
TEST_P(MirrorLook, BothGlassesShowTheRoadAndAVehicleRightBehind) {
    fromEachSaddleView([&](const std::string& view) {
        const std::string name = "mirrors_" + GetParam() + "_" + view;
        const render::Bitmap empty = picture();
        keepPicture(name + "_empty_road");
        for (const char* glass : glasses) {
            const GlassView seen = look(empty, empty, glass);
            SCOPED_TRACE(glass);
            ASSERT_GT(seen.pixels, 150) << "the glass is in sight";
            EXPECT_GT(seen.sky, 0.05f) << "the horizon is in the glass";
            EXPECT_LT(seen.sky, 0.8f) << "and the road under it";
        }
        for (const float behind : {12.f, 6.f}) {
            race::AIController& car = placeBehind(2, behind);  // in the bike's own lane
            const render::Bitmap followed = picture();
            keepPicture(fmt::format("{}_vehicle_{}m_behind", name, behind));
            for (const char* glass : glasses) {
                EXPECT_GT(look(followed, empty, glass).changed, behind < 10 ? 0.05f : 0.03f)
                    << glass << " " << behind;
            }
            TrafficController::instance()->makeReusable(car);
        }
    });
}

TEST_P(MirrorLook, BothGlassesShowARivalRidingRightBehind) {
    Node& rival = Templates::instantiate("Traffic/rival_05");
    fromEachSaddleView([&](const std::string& view) {
        rival.setActive(false);
        const render::Bitmap empty = picture();
        rival.setActive(true);
        rival.position(bike().getPosition() + Vec3{0, 0, -6});
        const render::Bitmap followed = picture();
        keepPicture("mirrors_" + GetParam() + "_" + view + "_rival_behind");
        for (const char* glass : glasses) {
            EXPECT_GT(look(followed, empty, glass).changed, 0.025f) << glass;
        }
    });
}

std::vector<std::string> everyBike() {
    std::vector<std::string> models;
    for (const app::CarData& data : app::loadBikeCatalogue()) models.push_back(data.model);
    return models;
}

INSTANTIATE_TEST_SUITE_P(EveryBike, MirrorLook, testing::ValuesIn(everyBike()),
                         [](const auto& info) { return info.param; });

}  // namespace
