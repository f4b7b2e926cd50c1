/*
 * Checks how choices stored in the menus become a run: its road, weather, lanes, game type, police
 * panel, rivals and traffic. A test writes its choices first and then loads the game scene, since
 * the run is set up from them as the scene starts; half a second later the results are read from
 * the scene and the shared controllers. Three fixtures do this with different amounts of the real
 * game: one with empty templates for roads and weather, one with the real roads, and one that
 * boots the menu and sets up career races with rivals.
 */
#include "app/data_controller.h"
#include "modes/racing/racing_controller.h"
#include "race/road/level_controller.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/police_ui_controller.h"
#include "race/traffic/traffic_controller.h"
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
            // An empty template makes a node and nothing else, which is enough for `made` to find
            // it by the last part of its path.
            Templates::define(path, [](Node&) {});
        }
    }

    void ride(LevelType level, WeatherType weather, GameType type = GameType::FreeRide) {
        DataController::selectedGameType(type);
        DataController::selectedLevel(level);
        DataController::setSelectedWeatherForLevel(level, weather);
        // Loading anew also removes the nodes of the case before, so `made` does not find an old
        // road or old snow.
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
        // The edition itself is kept; sharing a road must not turn Winter2 into Winter.
        EXPECT_EQ(*app::ApplicationController::currentLevelType, each.level);
    }
}

TEST_F(RaceSetup, OutsideTheCareerOnlyWinterSnowsByDayAndRainsAtNight) {
    // Winter2 rides on the road of Winter, yet gets no snow by day: the weather goes by the level
    // and not by its road.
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
    // Twoway is stored for every case, but the race and the chase still run Oneway; the free ride
    // alone follows the choice.
    DataController::selectedLaneType(app::LaneType::Twoway);
    const struct {
        bool isRacing;
        float policeRate;
        GameType runsAs;
        app::LaneType lanes;
    } cases[] = {{true, 0, GameType::Racing, app::LaneType::Oneway},
                 {false, 0.4f, GameType::Police, app::LaneType::Oneway},
                 {false, 0, GameType::FreeRide, app::LaneType::Twoway}};
    // With the race flag off, a police rate of 0.4 makes a chase and 0 a free ride. The current
    // type becomes the one it runs as, while `customizedGame` still tells that it was a custom
    // race.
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
    // Plays the part of the map screen: a career race keeps City although Desert is stored, while
    // the chase after it takes Desert.
    app::ApplicationController::currentLevelType = LevelType::City;
    ride(LevelType::Desert, WeatherType::Night, GameType::Racing);
    EXPECT_EQ(*app::ApplicationController::currentLevelType, LevelType::City);
    ride(LevelType::Desert, WeatherType::Night, GameType::Police);
    EXPECT_EQ(*app::ApplicationController::currentLevelType, LevelType::Desert);
    EXPECT_EQ(*app::ApplicationController::currentWeatherType, WeatherType::Night);
}

/// The real roads, which the weather of a run wets.
class RaceRoadLook : public RunTest {};

TEST_F(RaceRoadLook, RainAndSnowWetTheRoadButWinterKeepsItsOwn) {
    const struct {
        LevelType level;
        WeatherType weather;
        GameType type;
        render::Shader road;
    } cases[] = {
        {LevelType::Winter, WeatherType::Day, GameType::FreeRide, render::Shader::Road},
        {LevelType::Winter, WeatherType::Night, GameType::FreeRide, render::Shader::Road},
        {LevelType::Village, WeatherType::Night, GameType::FreeRide, render::Shader::Road},
        {LevelType::Village, WeatherType::Day, GameType::Racing, render::Shader::WetRoad},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(enumName(each.level) + " " + enumName(each.weather));
        auto& racing = *modes::RacingController::instance();
        racing.currentRacingType = app::RacingType::NormalRacing;
        racing.setCurrentMap(0);
        // Rain in a career race comes from the race's own data and not from the stored weather:
        // Village by day is wetted by this flag.
        racing.currentRace()->rain = each.type == GameType::Racing;
        // A career race keeps this level while other runs take the stored one, so both are set
        // alike.
        app::ApplicationController::currentLevelType = each.level;
        DataController::selectedGameType(each.type);
        DataController::selectedLevel(each.level);
        DataController::setSelectedWeatherForLevel(each.level, each.weather);
        Scene::load("game");
        awaitScene("game");
        step(0.5);
        const race::LevelController* road = race::LevelController::instance().get();
        ASSERT_TRUE(road && road->roadMaterial);
        EXPECT_EQ(road->roadMaterial->shader, each.road);
    }
}

TEST_F(RaceRoadLook, OnlyAPoliceChaseShowsThePolicePanel) {
    for (const GameType type : {GameType::Police, GameType::FreeRide}) {
        SCOPED_TRACE(enumName(type));
        DataController::selectedGameType(type);
        DataController::selectedLevel(LevelType::Village);
        Scene::load("game");
        awaitScene("game");
        step(0.5);
        const auto police = race::PoliceUIController::instance();
        ASSERT_TRUE(police && police->policeContainer);
        EXPECT_EQ(police->policeContainer->activeInHierarchy(), type == GameType::Police);
    }
}

}  // namespace

namespace {

using app::AIType, app::RacerLabels, race::TrafficController;

/// Career races in the real scene, with the rivals' vehicles.
class CareerRaceTraffic : public GameTest {
protected:
    void SetUp() override {
        boot("mainmenu");
        // The rivals' own vehicles are made elsewhere; plain ones stand for them here.
        for (const auto& racer : racing().racers) {
            const std::string path = "Traffic/" + racer.vehicleName;
            // Racers without a vehicle name are passed over, and a path already defined is kept,
            // also when two racers share a vehicle.
            if (!racer.vehicleName.empty() && !Templates::isDefined(path))
                Templates::define(path, [](Node& root) { root.add<race::AIController>(); });
        }
    }

    static modes::RacingController& racing() { return *modes::RacingController::instance(); }

    // Shares its name with the namespace; `race::` still means the namespace, because lookup
    // before `::` passes over functions.
    void race(modes::RaceData setUp, app::RacingType type) {
        // The kind of race is set before `currentRace()` is asked, and all of it before the load.
        // A customized race has a place of its own; for other kinds the current race is
        // overwritten.
        racing().currentRacingType = type;
        if (type == app::RacingType::Customized) {
            racing().customizedRace = std::move(setUp);
        } else {
            *racing().currentRace() = std::move(setUp);
        }
        DataController::selectedGameType(GameType::Racing);
        Scene::load("game");
        awaitScene("game");
        step(0.5);
    }

    static TrafficController& traffic() { return *TrafficController::instance(); }
};

TEST_F(CareerRaceTraffic, EachLossAfterTheFirstEasesTheRaceByAtMostHalf) {
    const modes::RaceData hard{
        .difficulty = 0.5f, .trafficRate = 0.8f, .trafficMobility = 0.6f, .policeRate = 0.4f};
    // The second loss takes 12% off difficulty, 8% off traffic and 10% off mobility and police:
    // 0.5 * 0.88 = 0.44 and 0.8 * 0.92 = 0.736. By ten losses the limits hold: half for three of
    // them, but 0.6 of the traffic rate, which is 0.48.
    const struct {
        int losses;
        float difficulty, trafficRate, mobility, police;
    } cases[] = {{1, 0.5f, 0.8f, 0.6f, 0.4f},
                 {2, 0.44f, 0.736f, 0.54f, 0.36f},
                 {10, 0.25f, 0.48f, 0.3f, 0.2f}};
    for (const auto& each : cases) {
        const int raceId = racing().currentMap().currentRaceId;
        // Losses are only added here, so the counts in the table have to rise from case to case.
        while (DataController::getLoseRaceCountForRace(
                   *app::ApplicationController::currentLevelType, raceId) < each.losses)
            DataController::addLoseRaceForRace(*app::ApplicationController::currentLevelType,
                                               raceId);
        modes::RaceData setUp = hard;
        // Losses are stored by level and race id, so the new data must carry the id they were
        // counted under.
        setUp.id = raceId;
        setUp.racers = {RacerLabels::Racer1};
        race(setUp, app::RacingType::NormalRacing);
        SCOPED_TRACE(each.losses);
        EXPECT_NEAR(traffic().calculatedRaceDifficulty, each.difficulty, 1e-4f);
        EXPECT_NEAR(traffic().calculatedRaceTrafficRate, each.trafficRate, 1e-4f);
        EXPECT_NEAR(traffic().calculatedRaceTrafficMobility, each.mobility, 1e-4f);
        EXPECT_NEAR(traffic().calculatedRacePoliceDifficulty, each.police, 1e-4f);
    }
}

TEST_F(CareerRaceTraffic, RivalsStartOnAGridThatLeavesTheBikesLaneFree) {
    const struct {
        std::vector<RacerLabels> racers;
        std::vector<int> lanes;  // of the rivals, first to last
    } cases[] = {
        {{RacerLabels::Racer1}, {1}},
        {{RacerLabels::Racer1, RacerLabels::Racer2, RacerLabels::Racer3}, {3, 1, 0}},
    };
    for (const auto& each : cases) {
        race({.distance = 2000, .racers = each.racers}, app::RacingType::Customized);
        std::vector<int> lanes;
        for (const auto& ref : traffic().activeAI) {
            // `activeAI` holds the last rival first; inserting at the front turns the order round
            // to match the table. Lane 2 appears in neither row and is left to the bike.
            if (ref && ref->type == AIType::RACER)
                lanes.insert(lanes.begin(), ref->currentLaneIndex);
        }
        EXPECT_EQ(lanes, each.lanes) << each.racers.size() << " rivals";
        for (const auto& ref : traffic().activeAI) {
            if (!ref || ref->type != AIType::RACER) continue;
            EXPECT_TRUE(ref->actionMode);
            EXPECT_EQ(ref->raceDistance, 2000);
        }
    }
}

TEST_F(CareerRaceTraffic, ARestartLinesTheRivalsAndTrafficUpAroundTheBikeBackAtTheStart) {
    race({.distance = 2000, .racers = {RacerLabels::Racer1, RacerLabels::Racer2}},
         app::RacingType::Customized);
    race::CarController& bike = **race::GameController::carController;
    bike.node().position({bike.getPosition().x, 0, 400});  // well into the road
    step(0.1);
    // The test ended no countdown in this scene, so the run is put under way by hand before the
    // restart.
    race::GameController::gameStatus = app::GameStatus::INGAME;
    race::GameController::instance()->restartButtonClicked();
    // The test has run no frame since the click, so the call itself must have moved everything
    // back.
    ASSERT_EQ(bike.getPosition().z, 0);
    int rivals = 0;
    for (const auto& ref : traffic().activeAI) {
        if (!ref) continue;
        const float z = ref->getPosition().z;
        if (ref->type == AIType::RACER) {
            ++rivals;
            EXPECT_EQ(z, 0) << "on the start line";
        } else {
            // Traffic lined up while the bike was still at 400 would lie around 430 to 700,
            // outside this range.
            EXPECT_GE(z, 30);
            EXPECT_LE(z, 300);
        }
    }
    EXPECT_EQ(rivals, 2);
}

}  // namespace
