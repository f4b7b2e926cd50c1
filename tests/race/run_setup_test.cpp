#include "app/data_controller.h"
#include "run_fixture.h"

namespace {

using app::DataController, app::GameType, app::LevelType, app::WeatherType;

/// Runs chosen in the menus, on roads and weather that are only marked where they would be.
class RaceSetup : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        for (const char* path : {"Theme/Village", "Theme/Winter", "Theme/City", "Theme/Desert",
                                 "Effects/Snow", "Effects/Rain"}) {
            Templates::define(path, [](Node&) {});
        }
    }

    void ride(LevelType level, WeatherType weather, GameType type = GameType::FreeRide) {
        DataController::selectedGameType(type);
        DataController::selectedLevel(level);
        DataController::setSelectedWeatherForLevel(level, weather);
        Scene::load("game");
        step(0.5);
    }

    static bool made(const char* name) { return Scene::root().findDescendant(name) != nullptr; }
};

TEST_F(RaceSetup, SecondEditionsOfAMapRideTheRoadsOfTheFirst) {
    const struct {
        LevelType level;
        const char* theme;
    } cases[] = {{LevelType::Winter2, "Winter"},
                 {LevelType::City2, "City"},
                 {LevelType::Desert2, "Desert"},
                 {LevelType::Village, "Village"}};
    for (const auto& each : cases) {
        ride(each.level, WeatherType::Day);
        EXPECT_TRUE(made(each.theme)) << enumName(each.level);
        EXPECT_EQ(*app::ApplicationController::currentLevelType, each.level);
    }
}

TEST_F(RaceSetup, OutsideTheCareerOnlyWinterSnowsByDayAndRainsAtNight) {
    const struct {
        LevelType level;
        WeatherType weather;
        bool snow, rain;
    } cases[] = {{LevelType::Winter, WeatherType::Day, true, false},
                 {LevelType::Winter, WeatherType::Evening, false, false},
                 {LevelType::Winter, WeatherType::Night, false, true},
                 {LevelType::Winter2, WeatherType::Day, false, false},
                 {LevelType::Village, WeatherType::Night, false, false}};
    for (const auto& each : cases) {
        ride(each.level, each.weather);
        EXPECT_EQ(made("Snow"), each.snow) << enumName(each.level) << enumName(each.weather);
        EXPECT_EQ(made("Rain"), each.rain) << enumName(each.level) << enumName(each.weather);
    }
}

TEST_F(RaceSetup, ACustomRaceRunsAsARaceAChaseOrAFreeRide) {
    DataController::selectedLaneType(app::LaneType::Twoway);
    const struct {
        bool isRacing;
        float policeRate;
        GameType runsAs;
        app::LaneType lanes;
    } cases[] = {{true, 0, GameType::Racing, app::LaneType::Oneway},
                 {false, 0.4f, GameType::Police, app::LaneType::Oneway},
                 {false, 0, GameType::FreeRide, app::LaneType::Twoway}};
    for (const auto& each : cases) {
        DataController::customizableModeIsRacing(each.isRacing);
        DataController::customizableModePoliceRate(each.policeRate);
        ride(LevelType::Village, WeatherType::Day, GameType::Customizable);
        EXPECT_TRUE(*race::GameController::customizedGame);
        EXPECT_EQ(*app::ApplicationController::currentGameType, each.runsAs);
        EXPECT_EQ(*app::ApplicationController::currentLaneType, each.lanes);
    }
}

TEST_F(RaceSetup, ACareerRaceKeepsTheMapScreensChoiceAndElsewhereTheStoredOneWins) {
    app::ApplicationController::currentLevelType = LevelType::City;
    ride(LevelType::Desert, WeatherType::Night, GameType::Racing);
    EXPECT_EQ(*app::ApplicationController::currentLevelType, LevelType::City);
    ride(LevelType::Desert, WeatherType::Night, GameType::Police);
    EXPECT_EQ(*app::ApplicationController::currentLevelType, LevelType::Desert);
    EXPECT_EQ(*app::ApplicationController::currentWeatherType, WeatherType::Night);
}

}  // namespace
