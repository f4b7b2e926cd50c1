#include <cmath>

#include "app/enums.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"
#include "tools/commands.h"

namespace {

using engine::Json;

/// Sets up a free ride on the stored map and bike, puts the test rider at the controls and rides
/// for `seconds`, giving the state every 2 s.
std::vector<Json> rideFreely(tools::Driver& driver, double seconds) {
    engine::Prefs::setString("lastSelectedGameMode", "FreeRide");
    driver.start("game");
    EXPECT_TRUE(driver.stepUntil([] { return Scene::name() == "game"; }, 10));
    EXPECT_EQ(tools::runCommand(driver, "ride on")["ok"], true);
    std::vector<Json> states;
    for (double t = 0; t < seconds; t += 2) {
        driver.step(2);
        states.push_back(driver.state());
    }
    return states;
}

class TestRider : public GameTest {};

/// Tilt steers in the phone's own mode; the steering keys in the others.
class TestRiderModes : public GameTest, public testing::WithParamInterface<app::ControlMode> {};

TEST_P(TestRiderModes, RidesTwoMinutesOfAFreeRideWithoutLosingIt) {
    Prefs::setInt("controlMode", int(GetParam()));
    const std::vector<Json> states = rideFreely(*this, 120);
    float fastest = 0;
    for (const Json& s : states) {
        for (const char* figure : {"speed", "x", "distance", "score"})
            ASSERT_TRUE(std::isfinite(s[figure].get<float>())) << figure << " in " << s.dump();
        EXPECT_LT(std::abs(s["x"].get<float>()), 5.6f) << "off the road in " << s.dump();
        fastest = std::max(fastest, s["speed"].get<float>());
    }
    const Json& last = states.back();
    EXPECT_EQ(last["gameStatus"], "INGAME") << last.dump();
    EXPECT_LE(last["crashCount"].get<int>(), 2);
    EXPECT_GT(fastest, 80);
    EXPECT_GT(last["distance"].get<float>(), 3.f);  // km: 90 km/h on average
}

INSTANTIATE_TEST_SUITE_P(, TestRiderModes,
                         testing::Values(app::ControlMode::GYRO, app::ControlMode::BUTTONS,
                                         app::ControlMode::JOYSTICK),
                         [](const auto& mode) { return std::string{enumName(mode.param)}; });

TEST_F(TestRider, LiftsTheFrontWheelOnOpenRoadAndBurnsTheNitro) {
    rideFreely(*this, 60);
    EXPECT_GT(*race::GameController::finalFrontliftDuration, 1.f);
    EXPECT_TRUE(*race::GameController::isNitroUsed);
}

TEST_F(TestRider, PassesCloseOnABikeFastEnoughToScoreForIt) {
    Prefs::setString("lastSelectedCarModel", "talus_250x");
    const Json last = rideFreely(*this, 180).back();
    EXPECT_GE(last["nearPasses"].get<int>(), 2) << last.dump();
    EXPECT_EQ(last["crashCount"].get<int>(), 0) << last.dump();
}

/// A mission, the lanes it is ridden on and the bike.
struct MissionRide {
    int id;
    const char* lanes;
    const char* bike;
};

class TestRiderMissions : public GameTest, public testing::WithParamInterface<MissionRide> {};

// Near passes on one wheel want the wheel up while lined up beside a vehicle; time on the wrong
// side wants the bike kept there through the oncoming traffic; points within a minute without
// nitro want the pace kept up through the traffic with the nitro left alone.
TEST_P(TestRiderMissions, CompletesTheMissionWithoutACrash) {
    const MissionRide& mission = GetParam();
    Prefs::setString("lastSelectedGameMode", "Missions");
    Prefs::setString("lastSelectedLaneType", mission.lanes);
    Prefs::setString("lastSelectedCarModel", mission.bike);
    Prefs::setInt("currentMissionId", mission.id);
    start("game");
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "game"; }, 10));
    ASSERT_EQ(runCommand(*this, "ride on")["ok"], true);
    const bool done =
        stepUntil([&] { return Prefs::getInt("currentMissionId", 0) == mission.id + 1; }, 120);
    const Json last = state();
    EXPECT_TRUE(done) << last.dump();
    EXPECT_EQ(*race::GameController::crashCount, 0) << last.dump();
    EXPECT_FALSE(*race::GameController::isNitroUsed && mission.id == 6) << last.dump();
}

INSTANTIATE_TEST_SUITE_P(, TestRiderMissions,
                         testing::Values(MissionRide{11, "Oneway", "wren_150"},
                                         MissionRide{71, "Twoway", "wren_150"},
                                         MissionRide{6, "Oneway", "talus_250x"}),
                         [](const auto& ride) { return fmt::format("Mission{}", ride.param.id); });

class DirectRace : public GameTest {};

TEST_F(DirectRace, IsAFreeRideUnlessAModeIsStored) {
    boot("game");
    EXPECT_EQ(state()["gameType"], "FreeRide");
    EXPECT_EQ(Prefs::getString("lastSelectedGameMode", ""), "FreeRide");
}

TEST_F(DirectRace, RunsTheStoredMode) {
    Prefs::setString("lastSelectedGameMode", "Police");
    boot("game");
    EXPECT_EQ(state()["gameType"], "Police");
}

TEST_F(TestRider, LetsGoOfTheControlsWhenTurnedOff) {
    const Json before = rideFreely(*this, 10).back();
    ASSERT_GT(before["speed"].get<float>(), 40);
    EXPECT_EQ(runCommand(*this, "ride off")["ok"], true);
    EXPECT_FALSE(isRiding());
    step(10);
    EXPECT_LT(state()["speed"].get<float>(), before["speed"].get<float>());
    EXPECT_EQ(runCommand(*this, "ride sideways")["ok"], false);
}

TEST(TestRiderRepeat, TheSameSeedGivesTheSameRide) {
    std::vector<Json> rides;
    for (int run = 0; run < 2; ++run) {
        tools::Driver driver;
        rides.push_back(rideFreely(driver, 30).back());
        EXPECT_THAT(driver.errors, testing::IsEmpty());
    }
    EXPECT_GT(rides[0]["distance"].get<float>(), 0.3f);
    EXPECT_EQ(rides[0].dump(), rides[1].dump());
}

}  // namespace
