/*
 * Feeds win counts, bike counts and run figures to the achievements and compares the names that
 * land in the pending list. Wins arrive through the stored count, while bikes and runs are judged
 * by direct calls. The list gathers names until it is emptied, so the table tests take it after
 * each case.
 */
#include "modes/achievements/achievements.h"
#include "app/data_controller.h"
#include "support/engine_test.h"

namespace {

using modes::Achievements;
using modes::RunFigures;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AchievementsTest : public EngineTest {
protected:
    // Swaps an empty list in while handing the old one out, so the next case sees its own names
    // alone.
    std::vector<std::string> takePending() {
        return std::exchange(*Achievements::pendingAchievements, {});
    }
};

TEST_F(AchievementsTest, WinsAreCountedFromTheStoredCountOnce) {
    app::DataController::wins(2);
    EXPECT_THAT(takePending(), IsEmpty());
    // The jump from 2 to 30 passes three thresholds at once and earns all three; storing 30 again
    // crosses none.
    app::DataController::wins(30);
    app::DataController::wins(30);
    EXPECT_THAT(*Achievements::pendingAchievements,
                ElementsAre("achievementWins3", "achievementWins10", "achievementWins30"));
    restart();
    EXPECT_THAT(*Achievements::pendingAchievements, IsEmpty());
}

TEST_F(AchievementsTest, BikesOwnedEarnAtThreeFiveAndEight) {
    const struct {
        int owned;
        std::vector<std::string> earned;
    } cases[] = {{2, {}},
                 {3, {"achievementBikes3"}},
                 {7, {"achievementBikes3", "achievementBikes5"}},
                 {8, {"achievementBikes3", "achievementBikes5", "achievementBikes8"}}};
    // Each count is judged by itself: 7 earns the award for three bikes again although the case
    // before had it.
    for (const auto& c : cases) {
        Achievements::awardForBikes(c.owned);
        EXPECT_THAT(takePending(), ElementsAreArray(c.earned)) << c.owned;
    }
}

TEST_F(AchievementsTest, ARunIsJudgedAtEachThreshold) {
    const struct {
        RunFigures run;
        std::vector<std::string> earned;
    } cases[] = {
        {{.distance = 4.99f}, {}},
        {{.distance = 5.0f}, {"achievementDistance5"}},
        {{.maxGasDuration = 20}, {}},
        {{.maxGasDuration = 50.5f}, {"achievementGasHold20", "achievementGasHold50"}},
        {{.score = 50000}, {"achievementScore10000", "achievementScore50000"}},
        {{.highestMultiplier = 9}, {}},
        {{.highestMultiplier = 30}, {"achievementMultiplier10", "achievementMultiplier30"}},
        {{.nearPasses = 80},
         {"achievementNearPass30", "achievementNearPass50", "achievementNearPass80"}},
        {{.timedRaceSeconds = 79.9f}, {}},
        {{.timedRaceSeconds = 120}, {"achievementTimed80", "achievementTimed120"}},
    };
    for (const auto& c : cases) {
        Achievements::awardForRun(c.run);
        EXPECT_THAT(takePending(), ElementsAreArray(c.earned));
    }
}

}  // namespace
