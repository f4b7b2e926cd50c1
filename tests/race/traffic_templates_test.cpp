#include "race/traffic/traffic_templates.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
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
        ASSERT_FALSE(ai.renderers.empty());
        const render::Bounds body = ai.renderers.front()->mesh->bounds();
        EXPECT_NEAR(body.size().z, 2 * ai.halfLength, 0.3f) << "the footprint is the body's";
        EXPECT_NEAR(body.size().x, 2 * ai.halfWidth, 0.3f);
        EXPECT_TRUE(ai.blinkerLeft && ai.blinkerRight);
        EXPECT_EQ(ai.stopLights.size(), 1u);
        EXPECT_EQ(ai.farLights.size(), 1u);
        EXPECT_EQ(ai.farFlares.size(), 1u);
        EXPECT_TRUE(ai.shadowTransform);
        EXPECT_EQ(bool(ai.sirenLights), car.type == AIType::POLICE);
        EXPECT_LT(ai.minSpeed, ai.maxSpeed);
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

}  // namespace
