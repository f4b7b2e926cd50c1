/*
 * Draws each road theme and judges it by a few pixels of the picture and by the triangles and draw
 * calls it took. The shared helper restarts the engine, chooses level, weather and quality,
 * instantiates the theme and its traffic, sets a camera behind the bike and returns the screen.
 * The theme and night tests compare pixels of that picture, while the tile and mirror tests build
 * scenes of their own. Order matters: settings come before the instances, and a frame and a draw
 * come before the screen is read.
 */
#include <fstream>

#include "app/application_controller.h"
#include "art/kit/solids.h"
#include "art/roads/road_pieces.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "race/road/level_controller.h"
#include "race/road/mirrors.h"
#include "race/road/road_templates.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "race/traffic/traffic_templates.h"
#include "support/engine_test.h"

// Each road theme with its traffic, as a rider sees it from behind the bike. Setting
// VELOCREST_PICTURES to a folder keeps the pictures there, to be looked at.

namespace {

using app::ApplicationController, app::LevelType, app::WeatherType;

class RoadLook : public EngineTest {
protected:
    // Each call restarts the engine, so pictures taken one after another share no nodes. The level
    // and weather are set before anything is instantiated, so that the theme comes up with them.
    render::Bitmap look(const char* theme, LevelType level, WeatherType time) {
        options.width = 640, options.height = 360;
        restart();
        render::Quality::level(2);
        ApplicationController::currentLevelType = level;
        ApplicationController::currentWeatherType = time;
        race::defineRoadTemplates();
        race::defineTrafficTemplates();
        Templates::instantiate(std::string{"Theme/"} + theme);
        auto& traffic =
            Templates::instantiate("General/TrafficController").require<race::TrafficController>();
        // No bike is ridden here: the traffic is told by hand where one is and how fast it goes.
        // The camera below takes the same x and stands 5 behind this z.
        traffic.bike.position = {1.45f, 0, 40};
        traffic.bike.speed = 160;
        // The controller gets a frame to run before its pool of usable vehicles is drawn on.
        frames(1);
        // A few near the bike, to be seen up close.
        const std::pair<int, float> near[] = {{1, 14}, {3, 26}, {0, 45}};
        // The pairs are lane and distance ahead, so {3, 26} puts a vehicle in lane 3, 26 ahead. An
        // empty pool ends the loop early, since back() on an empty container is undefined.
        for (auto [lane, ahead] : near) {
            if (traffic.usableTrafficAI.empty()) break;
            traffic.placeCar(*traffic.usableTrafficAI.back(), lane, ahead);
        }
        Node& eye = Scene::create("camera");
        eye.position({1.45f, 2.1f, 35});
        eye.eulerAngles({7, 0, 0});
        auto& camera = eye.add<render::Camera>();
        camera.farClipPlane = 600;
        frames(2);
        engine->draw();
        auto picture = render::readScreen();
        if (const char* folder = std::getenv("VELOCREST_PICTURES")) {
            // PNG data is binary: without the flag, a platform that translates line ends would
            // corrupt the picture.
            std::ofstream(fmt::format("{}/road_{}_{}.png", folder, theme, enumName(time)),
                          std::ios::binary)
                << picture.encodePng();
        }
        return picture;
    }
};

// The plain mean of the three channels, with alpha left out; pure red gives a third.
float brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

TEST_F(RoadLook, EveryThemeShowsSkyOverRoadWithTrafficOnIt) {
    const struct {
        const char* theme;
        LevelType level;
    } themes[] = {{"Village", LevelType::Village},
                  {"Desert", LevelType::Desert},
                  {"Winter", LevelType::Winter},
                  {"City", LevelType::City}};
    for (auto [theme, level] : themes) {
        SCOPED_TRACE(theme);
        const render::Bitmap picture = look(theme, level, WeatherType::Day);
        const render::FrameStats& cost = render::frameStats();
        EXPECT_LE(cost.triangles, 35'000) << "the budget of quality 1";
        EXPECT_LE(cost.drawCalls, 150);
        // Rows count from the top, so in a picture 360 high row 10 is sky and row 350 is the road
        // just ahead of the camera.
        const Color sky = picture.at(320, 10), asphalt = picture.at(320, 350);
        EXPECT_GT(brightness(sky), brightness(asphalt) + 0.15f);
        EXPECT_FALSE(race::TrafficController::instance()->activeAI.empty());
    }
}

TEST_F(RoadLook, NightIsDarkerThanDay) {
    const float day = brightness(look("Village", LevelType::Village, WeatherType::Day).at(320, 10));
    const float night =
        brightness(look("Village", LevelType::Village, WeatherType::Night).at(320, 10));
    EXPECT_LT(night, day - 0.3f);
    // These two pictures are compared with nothing. They run the remaining times of day through
    // the drawing and are kept if a folder is set.
    look("City", LevelType::City, WeatherType::Night);
    look("Desert", LevelType::Desert, WeatherType::Evening);
}

/// Setting VELOCREST_PICTURES to a folder draws every tile of each theme's loop by day, from a
/// little before its start, at the rider's height.
TEST_F(RoadLook, TilePictures) {
    const char* folder = std::getenv("VELOCREST_PICTURES");
    if (!folder) GTEST_SKIP();
    for (const char* theme : {"Village", "Desert", "Winter", "City"}) {
        options.width = 640, options.height = 360;
        restart();
        render::Quality::level(2);
        ApplicationController::currentWeatherType = WeatherType::Day;
        race::defineRoadTemplates();
        auto& level =
            Templates::instantiate(std::string{"Theme/"} + theme).require<race::LevelController>();
        Node& eye = Scene::create("camera");
        eye.eulerAngles({4, 0, 0});
        eye.add<render::Camera>().farClipPlane = 400;
        int shown = 0;
        // Steps by one tile's length, so each picture starts one tile further on. The counter is
        // padded to two digits in the file name, which keeps the files in road order.
        for (float z = 0; z < level.levelLength; z += art::tileLength, ++shown) {
            // The eye stands 12 before the tile's start, so the first picture is taken from z =
            // -12.
            eye.position({1.45f, 2.1f, z - 12});
            frames(1);
            engine->draw();
            std::ofstream(fmt::format("{}/tile_{}_{:02}.png", folder, theme, shown),
                          std::ios::binary)
                << render::readScreen().encodePng();
        }
    }
}

/// A glass ahead of the eye, turned to face it, shows what stands behind the eye.
TEST_F(RoadLook, AMirrorShowsWhatIsBehindTheEye) {
    options.width = 160, options.height = 90;
    restart();
    Node& glass = Scene::create("mirror");
    const Vec3 far{30, 5, 200};  // away from the world's origin, as on a road
    glass.position(far + Vec3{0, 0, 4});
    glass.eulerAngles({-90, 0, 0});  // its up faces the eye
    glass.add<render::MeshRenderer>(art::plane({3, 3}).mesh(),
                                    render::makeMaterial({.shader = render::Shader::Mirror}));
    glass.add<race::MirrorReflection>();
    // Red stands behind the eye on its right, green on its left: a mirror keeps them on their
    // sides.
    for (const auto& [name, colour, x] :
         {std::tuple{"red behind", rgb(0xff0000), 5.f}, {"green behind", rgb(0x00ff00), -5.f}}) {
        Scene::create(name)
            .add<render::MeshRenderer>(art::box({10, 20, 0.5f}).paint({colour, 0, 1}).mesh(),
                                       render::makeMaterial({.shader = render::Shader::Unlit}))
            .node()
            .position(far + Vec3{x, 0, -6});
    }
    Node& eye = Scene::create("eye");
    eye.position(far);
    // Blue is in neither box, so a pixel that misses both reflections fails the red or the green
    // check instead of passing by chance.
    eye.add<render::Camera>().backgroundColor = rgb(0x0000ff);
    frames(1);
    engine->draw();
    const render::Bitmap seen = render::readScreen();
    // The picture is 160 wide, so these lie 12 pixels to either side of the centre column, 80. The
    // boxes are 10 wide and centred at 5 and -5, so they meet behind the eye and the two pixels
    // fall on different colours.
    const Color right = seen.at(92, 45), left = seen.at(68, 45);
    EXPECT_GT(right.r, 0.6f);
    EXPECT_LT(right.g, 0.3f);
    EXPECT_GT(left.g, 0.6f);
    EXPECT_LT(left.r, 0.3f);
}

}  // namespace
