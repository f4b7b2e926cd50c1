/*
 * Tests the weather and moving scenery around the road. The first fixture instantiates single
 * effects and checks emission rates and movement by numbers. The second boots the real race scene
 * for a wet winter night and watches the overlays in front of the view, found by their node names.
 */
#include "app/data_controller.h"
#include "engine/render/particles.h"
#include "race/road/road_templates.h"
#include "race/road/weather_effects.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

using app::DataController;

class WeatherEffects : public EngineTest {
protected:
    WeatherEffects() { race::defineRoadTemplates(); }
};

TEST_F(WeatherEffects, RainAndSnowFollowTheQualitySettingAtOnce) {
    // Starts from 1, so that the first case, 0, is already a change of setting.
    DataController::qualityLevel(1);
    Node& rain = Templates::instantiate("Effects/Rain");
    Node& snow = Templates::instantiate("Effects/Snow");
    frames(1);
    const auto& drops = rain.require<render::ParticleSystem>();
    const auto& spray = rain.at("spray").require<render::ParticleSystem>();
    const auto& flakes = snow.require<render::ParticleSystem>();
    const struct {
        int quality;
        float rain, spray, snow;
    } cases[] = {
        {0, 500, 200, 500}, {1, 1500, 300, 1500}, {2, 2000, 500, 1000}, {3, 3000, 1000, 3000}};
    for (auto [quality, rainRate, sprayRate, snowRate] : cases) {
        SCOPED_TRACE(quality);
        // No frame runs before the rates are read, so the effects must react to the change itself
        // and not at their next update.
        DataController::qualityLevel(quality);
        EXPECT_FLOAT_EQ(drops.emissionRate, rainRate);
        EXPECT_FLOAT_EQ(spray.emissionRate, sprayRate);
        EXPECT_FLOAT_EQ(flakes.emissionRate, snowRate);
    }
}

TEST_F(WeatherEffects, ScenerySetsOffLateAndRunsItsWayAgainAndAgain) {
    Node& from = Scene::create("from");
    Node& to = Scene::root().addChild("to", {0, 0, 10});
    Node& train = Scene::create("train");
    auto& mover = train.add<race::LocomotiveController>();
    mover.startPos = &from, mover.endPos = &to;
    // The way is 10 long, so at speed 5 a run takes 2 s, and with the delay the train arrives 3 s
    // after the start.
    mover.speed = 5, mover.startDelay = 1;
    run(0.9f);
    EXPECT_FLOAT_EQ(train.position().z, 0) << "it waits for its delay";
    run(2.1f);
    EXPECT_NEAR(train.position().z, 10, 0.1f);
    // Half a second at speed 5 makes 2.5, so the delay is not waited out again before the second
    // run.
    run(0.5f);
    EXPECT_NEAR(train.position().z, 2.5f, 0.2f) << "back at the start, and off again";
}

}  // namespace

namespace {

/// A night ride on the winter map, where it rains, in the real race scene.
class RainOnTheLens : public GameTest {
protected:
    // The game type, level, weather and quality are stored before the boot, so that the race scene
    // comes up with them.
    void ride(int quality) {
        app::DataController::selectedGameType(app::GameType::FreeRide);
        app::DataController::selectedLevel(app::LevelType::Winter);
        app::DataController::setSelectedWeatherForLevel(app::LevelType::Winter,
                                                        app::WeatherType::Night);
        Prefs::setInt("qualityLevel", quality);
        boot("game");
        step(3);
    }
    // An overlay missing from the scene counts as not shown, just like one that is switched off.
    static bool shown(const char* overlay) {
        const Node* found = Scene::root().findDescendant(overlay);
        return found && found->activeSelf();
    }
};

TEST_F(RainOnTheLens, DropsRunDownTheLensFromTheFirstQualityUp) {
    ride(2);
    EXPECT_TRUE(shown("waterDrops"));
    EXPECT_FALSE(shown("snowDrops"));
    keepPicture("rain_on_the_lens");
    app::DataController::qualityLevel(0);
    step(0.1);
    EXPECT_FALSE(shown("waterDrops"));
}

TEST_F(RainOnTheLens, ARainyRideFlashesWithLightningEveryFewSeconds) {
    ride(2);
    int flashes = 0;
    bool wasLit = false;
    for (int i = 0; i < 25 * Time::targetFrameRate(); ++i) {  // 25 s
        frames(1);
        const bool lit = shown("lightning");
        // Counts only the change from dark to lit, so a flash that lasts several frames counts
        // once: dark, lit, lit, dark, lit makes two.
        flashes += lit && !wasLit;
        wasLit = lit;
    }
    // Each storm flash lights the lens twice in quick succession, every 5 to 10 s.
    EXPECT_GE(flashes, 4);
    // In 25 s there is room for two storms 10 s apart or five that are 5 s apart, and two flashes
    // each make 4 to 10.
    EXPECT_LE(flashes, 10);
    const Node* storm = Scene::root().findDescendant("storm");
    ASSERT_TRUE(storm);
    EXPECT_EQ(storm->get<race::LightningController>()->lightningSounds.size(), 3u) << "thunder";
}

}  // namespace
