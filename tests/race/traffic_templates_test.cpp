/*
 * Checks that the vehicles, police and rivals named in the catalogues can be built from their
 * templates with the size, lights and parts the race relies on. The fixture defines the templates
 * once per test; the tests then instantiate them by name under "Traffic/", or let the manager
 * template build its pools in its first frame. One further test asserts nothing and draws the
 * machines to image files when a folder is given.
 */
#include "race/traffic/traffic_templates.h"
#include <fstream>
#include <set>
#include "engine/core/json.h"
#include "engine/platform/files.h"

#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"
#include "support/engine_test.h"

namespace {

using app::AIType;

class TrafficTemplates : public EngineTest {
protected:
    TrafficTemplates() { race::defineTrafficTemplates(); }
};

TEST_F(TrafficTemplates, EveryBodyOfTheCatalogueIsBuiltToItsSizeWithItsLights) {
    const auto cars = engine::Assets::json("catalogues/traffic.json")
                          .get<std::vector<race::TrafficCar>>("vehicles");
    ASSERT_GE(cars.size(), 12u);
    int cityTraffic = 0;
    for (const race::TrafficCar& car : cars) {
        SCOPED_TRACE(car.name);
        Node& made = Templates::instantiate("Traffic/" + car.name);
        const auto& ai = made.require<race::AIController>();
        // The first renderer is taken as the body below, so the list must not be empty.
        ASSERT_FALSE(ai.renderers.empty());
        const render::Bounds body = ai.renderers.front()->mesh->bounds();
        // Distances and contacts are worked out from the half sizes, so a body more than 0.3 m off
        // would seem to touch too early or too late.
        EXPECT_NEAR(body.size().z, 2 * ai.halfLength, 0.3f) << "the footprint is the body's";
        EXPECT_NEAR(body.size().x, 2 * ai.halfWidth, 0.3f);
        EXPECT_TRUE(ai.blinkerLeft && ai.blinkerRight);
        EXPECT_EQ(ai.stopLights.size(), 1u);
        EXPECT_EQ(ai.farLights.size(), 1u);
        EXPECT_EQ(ai.farFlares.size(), 1u);
        EXPECT_TRUE(ai.shadowTransform);
        // Checked both ways: police must have a siren, and the others must not.
        EXPECT_EQ(bool(ai.sirenLights), car.type == AIType::POLICE);
        EXPECT_LT(ai.minSpeed, ai.maxSpeed);
        // The City takes only bigger traffic, so just the vehicles of level 3 and up are added,
        // each with the number of copies its pool gets. Too few would leave that road thin.
        if (car.type != AIType::POLICE && ai.level >= 3) cityTraffic += car.count;
    }
    EXPECT_GE(cityTraffic, 15) << "enough to fill the City";
}

TEST_F(TrafficTemplates, TheManagerMakesItsPoolsFromTheCatalogue) {
    auto& traffic =
        Templates::instantiate("General/TrafficController").require<race::TrafficController>();
    frames(1);
    EXPECT_FALSE(traffic.usablePoliceAI.empty());
    EXPECT_FALSE(traffic.usableSportAI.empty());
    EXPECT_FALSE(traffic.activeAI.empty()) << "the road is filled at once";
}

TEST_F(TrafficTemplates, EveryRivalRidesAMachineOfItsOwnColourWithARider) {
    const auto racers = engine::Assets::json("catalogues/racers.json")["racers"].items();
    std::set<std::uint32_t> paints;
    int rivals = 0;
    for (const auto& racer : racers) {
        // Not each racer needs a machine; those without one are left out of the count of rivals.
        if (!racer["vehicle"].present()) continue;
        const auto name = racer.get<std::string>("vehicle");
        SCOPED_TRACE(name);
        ++rivals;
        Node& made = Templates::instantiate("Traffic/" + name);
        EXPECT_TRUE(made.get<race::AIController>());
        ASSERT_TRUE(made.findDescendant("rider"));
        EXPECT_TRUE(made.findDescendant("front_wheel") && made.findDescendant("rear_wheel"));
        const auto* paint = made.findDescendant("bodywork")->get<render::MeshRenderer>();
        const Color c = paint->material->color;
        // Packs the colour into 24 bits, cutting each channel down to a whole number: 1, 0.5, 0
        // becomes 255, 127, 0, or 0xFF7F00. Paints that differ by less than such a step count as
        // the same, and the set then ends up smaller than the number of rivals.
        paints.insert(std::uint32_t(c.r * 255) << 16 | std::uint32_t(c.g * 255) << 8 |
                      std::uint32_t(c.b * 255));
    }
    EXPECT_EQ(rivals, 20);
    EXPECT_EQ(int(paints.size()), rivals) << "each rival is known by its colour";
}

/// Setting VELOCREST_PICTURES to a folder draws every vehicle and every rival's machine from
/// ahead and from behind.
TEST_F(TrafficTemplates, Pictures) {
    const char* folder = std::getenv("VELOCREST_PICTURES");
    // Without the variable the test is reported as skipped, so normal runs write no files.
    if (!folder) GTEST_SKIP();
    options.width = 480, options.height = 320;
    std::vector<std::string> names;
    for (const auto& car : engine::Assets::json("catalogues/traffic.json")
                               .get<std::vector<race::TrafficCar>>("vehicles")) {
        names.push_back(car.name);
    }
    for (int i = 1; i <= 20; ++i) names.push_back(fmt::format("rival_{:02}", i));
    for (const std::string& name : names) {
        // Each vehicle gets a fresh engine, so nothing of the last one is in the picture. The
        // templates are defined again after it, because those from the constructor belonged to the
        // engine before.
        restart();
        render::Quality::level(2);
        race::defineTrafficTemplates();
        Node& made = Templates::instantiate("Traffic/" + name);
        const float length = made.require<race::AIController>().halfLength * 2;
        Scene::create("road").add<render::MeshRenderer>(
            art::plane({30, 40}).paint(rgb(0x55585c)).mesh(), render::makeMaterial());
        Scene::create("sky").add<render::MeshRenderer>(
            nullptr, render::makeMaterial({.shader = render::Shader::Sky}));
        Node& eye = Scene::create("camera");
        eye.add<render::Camera>().nearClipPlane = 0.05f;
        // Grows with the vehicle so that it fills the picture alike: a length of 4 m gives 5.9 m.
        // Short machines count as 2.5 m, which keeps the camera at least 4.25 m off along the road
        // before the views scale it.
        const float away = std::max(length, 2.5f) * 1.1f + 1.5f;
        const struct {
            const char* name;
            Vec3 at;
        } views[] = {{"ahead", {away * 0.7f, away * 0.35f, away}},
                     {"behind", {-away * 0.5f, away * 0.4f, -away}}};
        frames(2);
        for (const auto& view : views) {
            eye.position(view.at);
            eye.lookAt({0, 0.6f, 0});
            // Lets a frame pass with the camera in its new place before the picture is drawn and
            // read back.
            frames(1);
            engine->draw();
            // The stream does not create folders, so the folder must already exist. Vehicle and
            // view are both part of the name, which keeps the pictures from overwriting each
            // other.
            std::ofstream(fmt::format("{}/vehicle_{}_{}.png", folder, name, view.name),
                          std::ios::binary)
                << render::readScreen().encodePng();
        }
    }
}

}  // namespace
