/*
 * Checks the arithmetic of a run: score and multiplier, nitro, the lifted front wheel, the counts
 * of near passes, and the coins and XP at the end. Near passes are reported directly to
 * `GameController`, without traffic, and results are read from its shared state. Most tests start
 * with `go`, which resets that state; the one on final coins writes its inputs by hand. Time is
 * moved on in steps, because the multiplier lapses and nitro burns by the clock.
 */
#include "modes/racing/racing_controller.h"
#include "race/input/input_controller.h"
#include "run_fixture.h"

namespace {

using app::GameType;
using race::GameController;

class RaceScoring : public RunTest {};

TEST_F(RaceScoring, NearPassesInARowClimbTheMultiplierUntilItLapses) {
    go(GameType::FreeRide);
    for (int i = 0; i < 3; ++i) {
        GameController::playerMadeNearPass(1, "sedan");
        step(1);
    }
    // A pass earns 100 times the multiplier it finds, then raises it by one: 1, 2 and 3 give 600
    // and leave 4.
    EXPECT_EQ(*GameController::selfScore, 100 + 200 + 300);
    EXPECT_EQ(*GameController::selfScoreMultiplier, 4);
    EXPECT_EQ(*GameController::maxScoreMultiplier, 4);

    step(3.1);  // 4.1 s after the third
    EXPECT_EQ(*GameController::selfScoreMultiplier, 1);
    GameController::playerMadeNearPass(1, "sedan");
    // Back at 1, this pass adds 100 to the 600, while the run's highest multiplier stays.
    EXPECT_EQ(*GameController::selfScore, 700);
    EXPECT_EQ(*GameController::maxScoreMultiplier, 4);
}

TEST_F(RaceScoring, MultiplierBarEmptiesOverFourSeconds) {
    go(GameType::FreeRide);
    EXPECT_EQ(GameController::getSelfScoreMultiplierTimeLeftPercent(), 1);
    GameController::playerMadeNearPass(1, "sedan");
    step(2);
    // A fraction despite the name: 2 of 4 seconds are left, and the tolerance takes in a frame
    // either way.
    EXPECT_NEAR(GameController::getSelfScoreMultiplierTimeLeftPercent(), 0.5f, 0.02f);
}

TEST_F(RaceScoring, NearPassesTopUpNitroToItsCapacityButNotInANoNitroRace) {
    go(GameType::FreeRide);
    const float capacity = GameController::nitroTotalTime;
    // One pass gives half a second, so the capacity has to exceed that for the refill from empty
    // to show uncapped.
    ASSERT_GT(capacity, 1);
    GameController::nitroTimeLeft = capacity - 0.2f;
    GameController::playerMadeNearPass(1, "sedan");
    EXPECT_EQ(*GameController::nitroTimeLeft, capacity);
    GameController::nitroTimeLeft = 0;
    GameController::playerMadeNearPass(1, "sedan");
    EXPECT_FLOAT_EQ(GameController::nitroTimeLeft, 0.5f);

    auto& racing = *modes::RacingController::instance();
    racing.currentRacingType = app::RacingType::NormalRacing;
    racing.currentRace()->raceMode = app::RaceMode::NoNitro;
    // Starts a new run, so that its nitro capacity follows the race just changed; with a capacity
    // of 0 the cap takes the whole gain away.
    go(GameType::Racing);
    EXPECT_EQ(*GameController::nitroTotalTime, 0);
    GameController::playerMadeNearPass(1, "sedan");
    EXPECT_EQ(*GameController::nitroTimeLeft, 0);
}

TEST_F(RaceScoring, HeldNitroFiresAtTheNextNearPassOnceTheReserveIsEmpty) {
    go(GameType::FreeRide);
    GameController::nitroTimeLeft = 0;
    game().nitroPressed();
    EXPECT_TRUE(*GameController::isNitroDown);
    EXPECT_FALSE(*GameController::isNitroActive);
    GameController::playerMadeNearPass(1, "sedan");
    EXPECT_TRUE(*GameController::isNitroActive);
    EXPECT_TRUE(*GameController::isNitroUsed);
    step(0.6);  // the half second that the pass gave burns away
    EXPECT_FALSE(*GameController::isNitroActive);
    // The last frame may burn more than is left, so a little below 0 is allowed.
    EXPECT_LE(*GameController::nitroTimeLeft, 0);
}

TEST_F(RaceScoring, NitroAndWheelieAnswerOnlyWhileTheRunIsOn) {
    go(GameType::FreeRide);
    game().nitroPressed();
    GameController::gameStatus = app::GameStatus::PAUSED;
    game().nitroReleased();
    EXPECT_TRUE(*GameController::isNitroDown);
    EXPECT_TRUE(*GameController::isNitroActive);
    game().frontLiftPressed();
    EXPECT_FALSE(*GameController::isfrontLiftActive);
}

TEST_F(RaceScoring, ABikeBuiltWithoutNitroCannotLiftItsFrontWheel) {
    go(GameType::FreeRide);
    auto& bike =
        app::ApplicationController::getCarWithModel(*app::ApplicationController::playerCar);
    bike.nitro = 0;
    game().frontLiftPressed();
    EXPECT_FALSE(*GameController::isfrontLiftActive);
    bike.nitro = 2;
    game().frontLiftPressed();
    EXPECT_TRUE(*GameController::isfrontLiftActive);
}

TEST_F(RaceScoring, BrakingBringsTheFrontWheelDown) {
    go(GameType::FreeRide);
    game().frontLiftPressed();
    race::InputController::isBrakePressed = true;
    frames(1);
    EXPECT_FALSE(*GameController::isfrontLiftActive);
}

TEST_F(RaceScoring, NearPassesAreCountedByKindAndSide) {
    go(GameType::FreeRide);
    const struct {
        float direction;
        const char* vehicle;
        // Running totals, as the counts carry over from row to row.
        int buses, trucks, wrongLane;
    } cases[] = {
        {1, "vdl_bus", 1, 0, 0},
        {1, "daf_xf", 1, 1, 0},
        {1, "daf_xf_2", 1, 2, 0},
        {-1, "sedan", 1, 2, 1},
    };
    int passes = 0;
    for (const auto& each : cases) {
        GameController::playerMadeNearPass(each.direction, each.vehicle);
        ++passes;
        EXPECT_EQ(*GameController::finalNearPassCount, passes);
        EXPECT_EQ(*GameController::nearPassBusCount, each.buses) << each.vehicle;
        EXPECT_EQ(*GameController::nearPassTruckCount, each.trucks) << each.vehicle;
        EXPECT_EQ(*GameController::nearPassCountInWrongLane, each.wrongLane) << each.vehicle;
    }
}

TEST_F(RaceScoring, FinalCoinsAndXpAreCutTowardZero) {
    GameController::finalDistance = 1.25f;
    GameController::finalNearPassCount = 3;
    GameController::finalHighspeedDuration = 2.95f;
    GameController::finalFrontliftDuration = 1.05f;
    GameController::finalWrongLaneDuration = 2.6f;
    GameController::finalEliminatedPolice = 2;
    GameController::finalScore = 12345;
    EXPECT_EQ(GameController::getFinalDistanceCoins(), 125);
    EXPECT_EQ(GameController::getFinalHighSpeedCoins(), 29);
    EXPECT_EQ(GameController::getFinalWrongLaneCoins(), 10);
    // In order: distance 1.25 * 100, three near passes at 20, high speed, front wheel 1.05 * 10 =
    // 10.5 cut to 10, wrong lane, and two police at 100; 434 in all.
    EXPECT_EQ(GameController::getFinalTotalCoins(), 125 + 60 + 29 + 10 + 10 + 200);
    EXPECT_EQ(GameController::getFinalScoreCoins(), 123);
    // The text is rounded while the coins are cut: 2.95 reads 3.0 but pays 29.
    EXPECT_EQ(GameController::getFinalHighSpeed(), "3.0");

    // A plain division by 300 would give 33 and 10, so the second pair catches a change of the
    // rate.
    for (const auto& [score, xp] : {std::pair{10000.f, 33}, {3000.f, 9}}) {
        GameController::selfScore = score;
        game().prepareFinalValues();
        EXPECT_EQ(*GameController::finalXP, xp) << score;
    }
}

}  // namespace
