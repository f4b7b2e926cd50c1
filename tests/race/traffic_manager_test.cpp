/*
 * Checks how the manager fills the road and runs its police, along with the plain rules for police
 * ranks, starting grids and easier races. The rules are called directly, without a scene. The
 * other tests set the game, level or lane type before they create the manager, and switch to
 * INGAME afterwards where the run has to be under way. traffic() clears the road once the first
 * frame has run, so the tests of the filled road create their manager themselves.
 */
#include "app/data_controller.h"
#include "modes/missions/missions_manager.h"
#include "modes/racing/race_data.h"
#include "race/road/level_controller.h"
#include "race/traffic_fixture.h"

namespace {

using app::AIType, app::GameType;
using race::TrafficCar;

class TrafficManager : public TrafficScene {};

// Neighbouring ranks share the borders: at 0.3 both 1 and 2 fit, at 0.7 both 2 and 3. Between and
// beyond them one rank fits alone, so none of the difficulties tested is left without police.
TEST(TrafficRules, PoliceRanksFollowTheChase) {
    const struct {
        float difficulty;
        bool one, two, three;
    } cases[] = {{0.1f, true, false, false}, {0.3f, true, true, false},  {0.5f, false, true, false},
                 {0.7f, false, true, true},  {0.8f, false, false, true}, {1, false, false, true}};
    for (auto [d, one, two, three] : cases) {
        SCOPED_TRACE(d);
        EXPECT_EQ(race::policeLevelFits(1, d), one);
        EXPECT_EQ(race::policeLevelFits(2, d), two);
        EXPECT_EQ(race::policeLevelFits(3, d), three);
    }
}

// Each pair is a lane and a distance from the bike's starting place. Lane 2 stays free for the
// bike, and after three rivals the next row starts 10 m further back, so five make lanes 0, 1 and
// 3 at 0 and lanes 0 and 1 at -10.
TEST(TrafficRules, RivalsLineUpAroundTheBikesStartingPlace) {
    using Grid = std::vector<std::pair<int, float>>;
    EXPECT_EQ(race::startingGrid(1), (Grid{{1, 0}}));
    EXPECT_EQ(race::startingGrid(3), (Grid{{0, 0}, {1, 0}, {3, 0}}));
    EXPECT_EQ(race::startingGrid(5), (Grid{{0, 0}, {1, 0}, {3, 0}, {0, -10}, {1, -10}}));
}

TEST(TrafficRules, ARaceLostAgainAndAgainGetsEasier) {
    modes::RaceData race;
    race.difficulty = 0.8f, race.trafficRate = 0.5f, race.trafficMobility = 0.6f;
    race.policeRate = 0.4f;
    // The eased race comes back as a separate value. The original keeps its difficulty of 0.8 and
    // is used again below.
    const auto tenLosses = race::easeForLosses(race, 10);
    EXPECT_FLOAT_EQ(tenLosses.difficulty, 0.4f);
    EXPECT_FLOAT_EQ(tenLosses.trafficRate, 0.3f);
    EXPECT_FLOAT_EQ(tenLosses.trafficMobility, 0.3f);
    EXPECT_FLOAT_EQ(race::easeForLosses(race, 1).difficulty, 0.8f) << "one loss is not eased";
    race.racingType = app::RacingType::DailyRacing;
    EXPECT_FLOAT_EQ(race::easeForLosses(race, 10).difficulty, 0.8f) << "only normal races";
}

TEST_F(TrafficManager, TheFirstFillStopsWhenThePoolRunsDry) {
    // Made without traffic(), which would send the vehicles back to the pool before they could be
    // counted.
    auto& manager = Scene::create("traffic").add<TrafficController>();
    manager.trafficCars = {{"car", 3, AIType::NORMAL}};
    frames(1);
    EXPECT_EQ(manager.activeAI.size(), 3u);
    EXPECT_TRUE(manager.usableTrafficAI.empty());
}

TEST_F(TrafficManager, OnlyTheBiggerCityTrafficComesToTheCity) {
    app::ApplicationController::currentLevelType = app::LevelType::City;
    auto& manager = Scene::create("traffic").add<TrafficController>();
    manager.trafficCars = {{"car", 10, AIType::NORMAL}, {"citycar", 10, AIType::NORMAL}};
    frames(1);
    // The fixture leaves the game at STARTING, where nothing spawns. With the run under way,
    // vehicles that spawn later are held to the city's rule as well as those of the first fill.
    race::GameController::gameStatus = app::GameStatus::INGAME;
    manager.bike.speed = 150;
    run(3);
    // With an empty road the loop below would check nothing and pass.
    ASSERT_FALSE(manager.activeAI.empty());
    for (const auto& ai : manager.activeAI) EXPECT_EQ(ai->level, 3);
}

TEST_F(TrafficManager, OncomingLanesOfATwoWayRoadDriveAtTheBike) {
    app::ApplicationController::currentLaneType = app::LaneType::Twoway;
    TrafficController& manager = traffic({{"car", 2, AIType::NORMAL}});
    AIController& towards = place(manager, 1, 150, 50);
    AIController& along = place(manager, 2, 150, 50);
    EXPECT_FALSE(towards.isSameDirection);
    // The oncoming lane drives at 0.4 of the manager's traffic speed, here compared with what
    // placeCar() set before place() gave the car its own speed of 50.
    EXPECT_FLOAT_EQ(towards.trafficSpeed, manager.trafficSpeed * 0.4f);
    EXPECT_TRUE(along.isSameDirection);
    // Both vehicles have the same positive speed, so the direction alone decides which way z moves
    // from 150.
    frames(1);
    EXPECT_LT(towards.getPosition().z, 150);
    EXPECT_GT(along.getPosition().z, 150);
}

/// A police chase, and the mission that counts police cars taken down: the chase starts with one
/// car and the mission with none, and after the first car shaken off more must come.
struct EscalationCase {
    GameType game;
    // Times count from the start of the chase and must rise from row to row, because the test runs
    // only the difference between two rows.
    std::vector<std::pair<float, int>> maximumAfter;  // seconds, cars
};

class PoliceEscalation : public TrafficScene, public testing::WithParamInterface<EscalationCase> {};

TEST_P(PoliceEscalation, ComesInSteps) {
    // Set before traffic() creates the manager and runs its first frame, so that the manager
    // starts out in the right game.
    app::ApplicationController::currentGameType = GetParam().game;
    if (GetParam().game == GameType::Missions) {
        Scene::create("missions").add<modes::MissionsManager>();
        app::DataController::currentMissionId(10);  // take down 1 police car
    }
    TrafficController& manager = traffic();
    float now = 0;
    for (auto [at, maximum] : GetParam().maximumAfter) {
        run(at - now);
        now = at;
        EXPECT_EQ(manager.maxPoliceCount, maximum) << "after " << at << " s";
    }
    // After 300 s of getting harder the difficulty must still be held at 1.
    EXPECT_LE(manager.policeDifficulty, 1);
}

// The rows lie just before and just after each step. In the chase a car is added at about 20, 40,
// 62 and 82 s, and the number then stays at 5; in the mission the first is allowed at about 22 s.
// The last argument names each test after its game, and GoogleTest needs those names to differ.
INSTANTIATE_TEST_SUITE_P(, PoliceEscalation,
                         testing::Values(EscalationCase{GameType::Police,
                                                        {{0.1f, 1},
                                                         {19.9f, 1},
                                                         {20.1f, 2},
                                                         {39.9f, 2},
                                                         {40.1f, 3},
                                                         {61.9f, 3},
                                                         {62.1f, 4},
                                                         {81.9f, 4},
                                                         {82.1f, 5},
                                                         {300, 5}}},
                                         EscalationCase{
                                             GameType::Missions,
                                             {{0.1f, 0}, {21.9f, 0}, {22.1f, 1}, {300, 5}}}),
                         [](const auto& info) { return std::string{enumName(info.param.game)}; });

TEST_F(TrafficManager, PoliceShakenOffCountButThoseClearedAwayDoNot) {
    app::ApplicationController::currentGameType = GameType::Police;
    // The count is static and not part of the manager, so it is set to 0 before anything is
    // measured.
    race::GameController::eliminatedPolice = 0;
    TrafficController& manager = traffic({{"police1", 3, AIType::POLICE}});
    race::GameController::gameStatus = app::GameStatus::INGAME;
    for (int i = 0; i < 3; ++i) {
        AIController& police = *manager.usablePoliceAI.back();
        police.actionMode = true;
        manager.placeCar(police, i, 20);
        // The test puts the cars on the road itself, so it also keeps the number of active police
        // in step.
        ++manager.activePoliceCount;
    }
    manager.resetAllPoliceAIs();
    EXPECT_EQ(*race::GameController::eliminatedPolice, 0);
    EXPECT_EQ(manager.usablePoliceAI.size(), 3u);

    AIController& police = *manager.usablePoliceAI.back();
    police.actionMode = true;
    // At 151 m behind, one frame is enough for the car to count as shaken off: it goes inactive,
    // the eliminated count rises to 1 and the active count falls to 0.
    manager.placeCar(police, 0, -151);
    manager.activePoliceCount = 1;
    frames(1);
    EXPECT_FALSE(police.isActive) << "fell too far behind";
    EXPECT_EQ(*race::GameController::eliminatedPolice, 1);
    EXPECT_EQ(manager.activePoliceCount, 0);
}

TEST_F(TrafficManager, TheNearestPoliceCarBehindLightsThePanel) {
    TrafficController& manager = traffic({{"police1", 1, AIType::POLICE},
                                          {"police2", 1, AIType::POLICE},
                                          {"police3", 1, AIType::POLICE}});
    const float offsets[] = {-40, -70, 30};  // the third is ahead
    for (int i = 0; i < 3; ++i) {
        AIController& police = *manager.usablePoliceAI.front();
        // The offset is chosen by the car's level and not by the loop, so the order of the pool
        // does not matter: level 1 is 40 m behind, level 2 is 70 m behind and level 3 is 30 m
        // ahead.
        manager.placeCar(police, i, offsets[police.level - 1]);
    }
    const race::PoliceReport report = manager.getPoliceDistance();
    EXPECT_FLOAT_EQ(report.distance, 40);
    // The car ahead is nearer than 40 m and does not set the distance, yet it is counted under its
    // level.
    EXPECT_EQ(report.count, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(TrafficManager, EveryVehicleMovesBackWithTheBikeWhenTheRoadWraps) {
    Scene::build("level", nullptr,
                 [](Node& root) { root.add<race::LevelController>().weatherDatas.emplace_back(); });
    race::LevelController::instance()->levelLength = 600;
    TrafficController& manager = traffic({{"car", 1, AIType::NORMAL}});
    AIController& car = place(manager, 2, 640, 50);
    manager.moveToStart();
    EXPECT_FLOAT_EQ(car.getPosition().z, 40);
    // The wrap takes 600 off the position, 640 to 40, but the distance driven must not jump back:
    // it stays at 640 m, given as 0.64 km.
    EXPECT_FLOAT_EQ(car.getDistance(), 0.64f);
}

}  // namespace
