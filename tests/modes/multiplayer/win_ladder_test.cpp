/*
 * Checks the ladder of rewards for won duels, from the counting of a win to the bar, the
 * collecting of a step and the restart of the cycle. A win raises the total and, where the map has
 * one, that map's stored counter; the panel reads the current map's count to fill its bar and open
 * its steps. The panel tests write the stored counters directly and then call the ladder to
 * recompute, since a stored value changed behind it has to be read again.
 */
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "modes/multiplayer/multiplayer_controller.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/multiplayer/online_races_controller.h"

namespace {

using app::ApplicationController, app::DataController, app::LevelType;
using modes::MultiPlayerController;

// Up to 10 wins the bar grows evenly to 0.107, so 5 wins give 0.0535. Wins 11 to 25 start from
// 0.273 and add 0.267 / 15 each, reaching 0.54; wins 26 to 50 start from 0.698 and add 0.302 / 25
// each, reaching 1. A mark itself belongs to the piece below it, and more than 50 wins stay at 1.
TEST(WinLadder, TheBarFillsInThreePiecesWithGapsAtTheMarks) {
    const struct {
        int wins;
        float fill;
    } cases[] = {{0, 0},       {5, 0.0535f},
                 {10, 0.107f}, {11, 0.273f + 0.267f / 15},
                 {25, 0.54f},  {26, 0.698f + 0.302f / 25},
                 {50, 1},      {80, 1}};
    for (const auto& each : cases) {
        EXPECT_NEAR(modes::ladderFill(each.wins), each.fill, 1e-5f) << each.wins << " wins";
    }
}

TEST(WinLadder, AWonDuelCountsInAllAndOnItsMapsCounter) {
    const struct {
        LevelType map;
        const app::Stored<int>* counter;
    } cases[] = {{LevelType::Village, &DataController::multiplayerMap1WonCount},
                 {LevelType::Desert, &DataController::multiplayerMap2WonCount},
                 {LevelType::Winter, &DataController::multiplayerMap3WonCount},
                 {LevelType::City, &DataController::multiplayerMap4WonCount},
                 {LevelType::Desert2, nullptr}};
    // One game serves all the cases, so the totals keep growing and are compared with the values
    // read just before each win.
    tools::Driver game;
    for (const auto& each : cases) {
        const int wins = DataController::wins();
        const int counted[] = {
            DataController::multiplayerMap1WonCount(), DataController::multiplayerMap2WonCount(),
            DataController::multiplayerMap3WonCount(), DataController::multiplayerMap4WonCount()};
        modes::MultiPlayerUIController::countWin(each.map);
        EXPECT_EQ(DataController::wins(), wins + 1);
        int changed = 0;
        changed += DataController::multiplayerMap1WonCount() - counted[0];
        changed += DataController::multiplayerMap2WonCount() - counted[1];
        changed += DataController::multiplayerMap3WonCount() - counted[2];
        changed += DataController::multiplayerMap4WonCount() - counted[3];
        // The sum over the four counters shows a win counted twice or on a further map. Desert2
        // has no counter, so there only the total may move.
        EXPECT_EQ(changed, each.counter ? 1 : 0) << enumName(each.map);
        if (each.counter) {
            // Expecting exactly 1 relies on counters that start at zero and on each map standing
            // once in the table.
            EXPECT_EQ((*each.counter)(), 1) << enumName(each.map);
        }
    }
}

TEST(WinLadder, TimesShowAsMinutesSecondsAndHundredths) {
    using modes::MultiPlayerUIController;
    // The flag decides what a time of zero means: dashes without it, a real zero with it. A
    // negative time without the flag also gives dashes.
    EXPECT_EQ(MultiPlayerUIController::timeToString(0, false), "--:--:--");
    EXPECT_EQ(MultiPlayerUIController::timeToString(-3, false), "--:--:--");
    EXPECT_EQ(MultiPlayerUIController::timeToString(0, true), "00:00:00");
    // Milliseconds are cut to hundredths.
    EXPECT_EQ(MultiPlayerUIController::timeToString(75.456f, false), "01:15:45");
}

/// The rooms screen's ladder, on the Village.
class WinLadderPanel : public MenuTest {
protected:
    // The base class has to bring up the menu first, because the ladder is taken from the rooms
    // screen's controller. The pointer is only borrowed from it.
    void SetUp() override {
        MenuTest::SetUp();
        ApplicationController::currentLevelType = LevelType::Village;
        ladder = modes::OnlineRacesController::instance()->multiplayerController.get();
    }

    bool collectable(std::size_t step) const { return ladder->rewardButtons[step]->interactable(); }
    // The panel shows a collected step by fading the button's image, so its alpha tells whether
    // the step looks paid.
    float alpha(std::size_t step) const {
        return ladder->rewardButtons[step]->node().get<ui::Image>()->color().a;
    }

    MultiPlayerController* ladder = nullptr;
};

TEST_F(WinLadderPanel, AReachedStepPaysOnceAndStaysDimmedAfter) {
    DataController::multiplayerMap1WonCount(10);
    ladder->SetMultiplayerInformation();
    EXPECT_TRUE(collectable(0));
    EXPECT_FALSE(collectable(1));
    EXPECT_NEAR(ladder->rewardLine->fillAmount(), 0.107f, 1e-5f);

    const int coins = DataController::coins();
    ladder->CollectReward(0);
    EXPECT_EQ(DataController::coins(), coins + ladder->multiplayerRewards[0].count);
    EXPECT_FLOAT_EQ(alpha(0), 0.5f);
    // The button stays interactable after paying, as checked below, so it is CollectReward that
    // has to refuse the second claim.
    ladder->CollectReward(0);
    ladder->CollectReward(1);  // not reached: nothing
    EXPECT_EQ(DataController::coins(), coins + ladder->multiplayerRewards[0].count);
    EXPECT_TRUE(collectable(0));
    // The refused claim must leave no mark either, or the step would count as paid by the time it
    // is reached.
    EXPECT_FALSE(DataController::isMultiPlayerRewardCollected("0_1"));

    // Another map has its own ladder and its own steps.
    ApplicationController::currentLevelType = LevelType::Desert2;
    ladder->SetMultiplayerInformation();
    // The Village's 10 wins must not carry over, so the count is recomputed for the newly chosen
    // map.
    EXPECT_EQ(ladder->currentMapWinCount, 0);
    EXPECT_FALSE(collectable(0));
}

TEST_F(WinLadderPanel, ACycleThatHasRunOutStartsEveryMapAgainAndAClockSetBackKeepsIt) {
    DataController::multiplayerMap1WonCount(30);
    DataController::multiplayerMap4WonCount(12);
    // Marks and wins are set for more than one map, so that a reset limited to the current map
    // would be noticed.
    DataController::SetMultiPlayerRewardCollected("0_0", true);
    DataController::SetMultiPlayerRewardCollected("2_1", true);

    // Participation stored for a day still to come, as after the clock was set back: kept.
    DataController::multiplayerLastParticipateDate(Calendar::today().addDays(5));
    ladder->calculateReset();
    EXPECT_EQ(DataController::multiplayerMap1WonCount(), 30);

    DataController::multiplayerLastParticipateDate(Calendar::today().addDays(-1));
    ladder->calculateReset();
    EXPECT_EQ(DataController::multiplayerMap1WonCount(), 0);
    EXPECT_EQ(DataController::multiplayerMap4WonCount(), 0);
    EXPECT_FALSE(DataController::isMultiPlayerRewardCollected("0_0"));
    EXPECT_FALSE(DataController::isMultiPlayerRewardCollected("2_1"));
    // A reset moves the stored day to the day the new cycle ends. That day lies ahead, so further
    // calls keep the wins until it has passed.
    EXPECT_EQ(DataController::multiplayerLastParticipateDate(),
              DataController::multiplayerResetDate().date());
    // The difference is in seconds: the new cycle ends after now and at most three days on.
    const std::int64_t left = DataController::multiplayerResetDate() - Calendar::now();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 3 * DateTime::secondsPerDay);
}

}  // namespace
