#include "app/data_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "support/game_test.h"

namespace {

using app::DataController, app::LevelType, app::RaceMode;
using modes::RacingUIController;

/// The first career race, ridden by the test rider under rules that each test sets.
class RaceRulesTest : public GameTest {
protected:
    void SetUp() override {
        Prefs::setInt("scenarioVideo", 0);
        Prefs::setInt("lastSelectedGameMode", int(app::GameType::Racing));
    }

    RacingUIController& start(RaceMode mode, float time) {
        boot("game");
        modes::RaceData& race = *modes::RacingController::instance()->currentRace();
        race.raceMode = mode;
        race.time = time;
        race.bonusType = app::RaceBonusType::None;
        RacingUIController& rivals = *RacingUIController::instance();
        rivals.resetRace();
        ride(true);
        stepUntil([&] { return state()["gameStatus"] == "INGAME"; }, 10);  // past the countdown
        return rivals;
    }

    bool runUntilDecided(float seconds) {
        return stepUntil(
            [&] {
                return state()["gameStatus"] == "GAMEOVER" || race::ExtraLifeUIController::isOpen();
            },
            seconds);
    }
};

TEST_F(RaceRulesTest, AnEliminationPutsTheLastOutAtEachIntervalAndTheOneLeftWins) {
    RacingUIController& rivals = start(RaceMode::Elimination, 4);
    step(3.5);
    EXPECT_EQ(state()["gameStatus"], "INGAME") << "nobody is out before the first interval";
    ASSERT_TRUE(runUntilDecided(10));
    const auto& player = rivals.racerCursors[0];
    const auto& rival = rivals.racerCursors[1];
    EXPECT_NE(player.eliminated, rival.eliminated) << "one of the two is out";
    EXPECT_EQ(*RacingUIController::isWin, rival.eliminated);
    EXPECT_EQ((player.eliminated ? player : rival).finalPos, 2);
}

TEST_F(RaceRulesTest, ATimedRaceRunOutOfTimeIsLostThoughThePlayerLeads) {
    RacingUIController& rivals = start(RaceMode::Timed, 3);
    ASSERT_TRUE(runUntilDecided(8));
    EXPECT_FALSE(*RacingUIController::isWin);
    EXPECT_EQ(rivals.racerCursors[0].finalPos, 1);
    EXPECT_EQ(DataController::getLoseRaceCountForRace(LevelType::Village, 0), 1);
}

TEST_F(RaceRulesTest, ACareerRaceLostASecondTimeOffersTheSkip) {
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    start(RaceMode::Timed, 2);
    ASSERT_TRUE(runUntilDecided(8));
    EXPECT_TRUE(race::ExtraLifeUIController::isOpen());
}

TEST_F(RaceRulesTest, ABossRaceLostASecondTimeNeverOffersTheSkip) {
    DataController::addLoseRaceForRace(LevelType::Village, 0);
    start(RaceMode::Boss, 0);
    RacingUIController::instance()->endRacing(RacingUIController::RaceState::Lost);
    ASSERT_TRUE(runUntilDecided(2));
    EXPECT_FALSE(race::ExtraLifeUIController::isOpen());
    EXPECT_EQ(state()["gameStatus"], "GAMEOVER");
}

}  // namespace
