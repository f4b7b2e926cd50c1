/*
 * Checks what a pause freezes and shows, and what resuming, restarting, leaving and going to the
 * background do to a run. The tests drive `GameController` and `InputController` directly, then
 * read the run's status, the time scale, the panel and the analytics log. A pause sets the time
 * scale to 0, so restart and home are also checked for bringing it back to 1. A second group
 * checks which controls can be pressed as a run ends and the next begins.
 */
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "engine/core/json.h"
#include "engine/ui/ui.h"
#include "race/input/input_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/pause_controller.h"
#include "run_fixture.h"
#include "services/analytics/analytics.h"

namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType;
using race::GameController, race::InputController, race::PauseController;

class RacePause : public RunTest {
protected:
    static PauseController& panel() { return *PauseController::instance(); }

    /// The events of that type logged since the game started.
    static std::vector<engine::Json> events(std::string_view type) {
        // Goes through the whole log in order, so `back()` is the newest event of its type, and
        // the counts keep growing over the cases of a test.
        std::vector<engine::Json> found;
        for (const std::string& text : *services::Analytics::eventLog) {
            engine::Json event = *engine::parseJson(text);
            if (event["type"] == type) found.push_back(std::move(event));
        }
        return found;
    }
};

TEST_F(RacePause, ThePanelShowsTheFiguresOfTheMomentOfThePause) {
    go(GameType::FreeRide);
    GameController::selfScore = 12345;
    GameController::finalNearPassCount = 7;
    GameController::finalHighspeedDuration = 4.25f;
    game().pauseButtonClicked();
    // Changed after the pause; the label must keep the 12,345 it was given when the panel opened.
    GameController::selfScore = 99999;

    EXPECT_TRUE(*PauseController::isOpen);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::PAUSED);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(panel().scorePointsLabel->text(), "12,345");
    EXPECT_EQ(panel().distancePointsLabel->text(), "0.0 KM");
    EXPECT_EQ(panel().nearpassPointsLabel->text(), "7");
    // 4.25 lies exactly halfway and must go up to 4.3; rounding half to even would give 4.2.
    EXPECT_EQ(panel().highspeedPointsLabel->text(), "4.3 " + app::term("seconds"));
    EXPECT_FALSE(panel().wrongLaneRowGO->activeSelf());
    EXPECT_FALSE(panel().controlButtons->activeSelf());
}

TEST_F(RacePause, NoPauseDuringTheCountdownOfAResume) {
    go(GameType::FreeRide);
    InputController& input = *InputController::instance();
    input.pauseClicked();
    step(0.5);
    input.resumeClicked();
    step(0.1);
    input.pauseClicked();
    EXPECT_FALSE(*PauseController::isOpen);
    step(3);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::INGAME);
    input.pauseClicked();
    EXPECT_TRUE(*PauseController::isOpen) << "after \"go\" it pauses again";
    // Leaves time for a leftover of the earlier countdown to set the run going again under the
    // open panel.
    step(1);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::PAUSED);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(RacePause, TheOncomingLaneRowShowsOnTwoWayRoads) {
    go(GameType::FreeRide);
    // Set after the run has started, so the row has to be chosen as the pause opens.
    ApplicationController::currentLaneType = app::LaneType::Twoway;
    game().pauseButtonClicked();
    EXPECT_TRUE(panel().wrongLaneRowGO->activeSelf());
}

TEST_F(RacePause, ARestartResetsTheRunOnceAndSaysWhereItCameFrom) {
    const struct {
        bool fromPause;
        const char* screen;
    } cases[] = {{true, "Pause"}, {false, "Gameover"}};
    for (const auto& each : cases) {
        go(GameType::FreeRide);
        GameController::selfScore = 500;
        if (each.fromPause) {
            game().pauseButtonClicked();
        } else {
            game().displayGameOver();
        }
        // Taken per case, since the second case adds to the count and the log of the first.
        const int plays = DataController::playCount();
        const std::size_t restarts = events("levelRestarted").size();
        game().restartButtonClicked();
        // The second click, as from a double tap, must add neither a play nor an event.
        game().restartButtonClicked();

        EXPECT_EQ(DataController::playCount(), plays + 1) << each.screen;
        ASSERT_EQ(events("levelRestarted").size(), restarts + 1) << each.screen;
        EXPECT_EQ(events("levelRestarted").back()["restart_screen"], each.screen);
        EXPECT_EQ(*GameController::gameStatus, GameStatus::STARTING);
        EXPECT_EQ(*GameController::selfScore, 0);
        EXPECT_FALSE(*PauseController::isOpen);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(RacePause, HomeFromThePauseQuitsFromThePause) {
    go(GameType::FreeRide);
    game().pauseButtonClicked();
    game().homeButtonClicked();
    EXPECT_EQ(Time::timeScale(), 1);
    // Stops here on a wrong count, as `back()` on an empty vector is undefined. The value below is
    // compared letter for letter: `pause` here, though a restart logs `Pause`.
    ASSERT_EQ(events("levelQuit").size(), 1u);
    EXPECT_EQ(events("levelQuit").back()["quit_screen"], "pause");
    awaitScene("mainmenu");
}

TEST_F(RacePause, TheGarageAndNextLeaveWithTheirForwardFlags) {
    go(GameType::Racing);
    game().nextButtonClicked();
    EXPECT_TRUE(*ApplicationController::shouldForwardToRaces);
    EXPECT_FALSE(*ApplicationController::shouldForwardToGarage);
    game().garageClicked();
    EXPECT_TRUE(*ApplicationController::shouldForwardToGarage);
    awaitScene("mainmenu");
}

TEST_F(RacePause, EveryWayOutShowsTheLoadingScreenWhileTheMenuLoads) {
    const struct {
        const char* name;
        void (GameController::*leave)();
    } ways[] = {{"home", &GameController::homeButtonClicked},
                {"garage", &GameController::garageClicked},
                {"next", &GameController::nextButtonClicked}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        go(GameType::FreeRide);
        ASSERT_FALSE(app::LoadingController::isOpen());
        (game().*way.leave)();
        EXPECT_TRUE(app::LoadingController::isOpen());
        // Put away by hand, so that the next case starts without it and has to show its own. The
        // test runs no frames between cases, so the race scene is still there for the next `go`;
        // the load is waited for at the end.
        app::LoadingController::hide();
    }
    awaitScene("mainmenu");
}

TEST_F(RacePause, GoingToTheBackgroundPausesOnlyARunningRide) {
    go(GameType::FreeRide);
    GameController::gameStatus = GameStatus::STARTING;
    away(1);
    EXPECT_FALSE(*PauseController::isOpen);

    GameController::gameStatus = GameStatus::INGAME;
    // The run is on now, so the offer of a second chance is what holds the pause back; once it is
    // hidden below, the same call pauses.
    race::ExtraLifeUIController::instance()->display(false);
    away(1);
    EXPECT_FALSE(*PauseController::isOpen);

    race::ExtraLifeUIController::instance()->hide();
    away(1);
    EXPECT_TRUE(*PauseController::isOpen);
    EXPECT_EQ(*GameController::gameStatus, GameStatus::PAUSED);
}

}  // namespace

namespace {

class RaceEnd : public RunTest {
protected:
    bool canPress(const std::string& handler) const {
        const auto found = controls();
        return std::ranges::any_of(found, [&](const auto& c) { return c.handler == handler; });
    }
};

TEST_F(RaceEnd, TheRidingControlsGoAwayWithTheResultAndComeBackWithTheNextRun) {
    go(GameType::FreeRide);
    step(4);
    // Must hold first, or the checks after the result would pass for controls that had never been
    // there.
    ASSERT_TRUE(canPress("InputController.nitroPointerDown"));
    game().displayGameOver();
    step(0.5);
    EXPECT_FALSE(canPress("InputController.nitroPointerDown"));
    EXPECT_FALSE(canPress("InputController.pauseClicked"));
    EXPECT_FALSE(canPress("InputController.toggleCamera"));
    game().restartButtonClicked();
    step(5);
    EXPECT_TRUE(canPress("InputController.nitroPointerDown"));
    EXPECT_TRUE(canPress("InputController.toggleCamera"));
}

}  // namespace
