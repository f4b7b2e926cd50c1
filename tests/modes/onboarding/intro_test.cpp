/*
 * Follows the intro against the clock, from the fade out of black to the home screen, whether the
 * player waits, skips or presses back. Times count from the intro's first frames, and most checks
 * sit just before and just after the moment something is due. Two conditions hold the menu back:
 * the ending has to be over or skipped, and the load that begins at three seconds has to be under
 * way.
 */
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "engine/audio/source.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "modes/onboarding/scenario_controller.h"
#include "support/game_test.h"

namespace {

using modes::ScenarioController;

class IntroTest : public GameTest {
protected:
    /// From a first start with nothing stored, to the intro's first frames.
    void startFresh() {
        start();
        ASSERT_TRUE(stepUntil([] { return Scene::name() == "scenario"; }, 5));
        frames(2);
        // Taken two frames into the scene, so the times below run slightly behind the scene's own.
        begun = Time::realTime();
    }

    /// Steps on to that many seconds since the intro began.
    void until(double seconds) { step(seconds - (Time::realTime() - begun)); }

    bool canSkip() {
        for (const auto& control : controls()) {
            if (control.handler == "ScenarioController.goToMenu") return true;
        }
        return false;
    }

    // 1 is fully black and 0 is clear.
    static float black() { return ScenarioController::instance()->blackScreen->color().a; }

    double begun = 0;
};

TEST_F(IntroTest, AFirstStartPlaysItOnceFromBlackAndTheSkipLeadsHome) {
    startFresh();
    // Stored at once, so that quitting midway does not show it again.
    EXPECT_FALSE(app::DataController::shouldDisplayScenarioVideo());
    // Not exactly 1, because the fade has already had a few frames to run.
    EXPECT_GT(black(), 0.9f);
    until(0.5);
    // Half clear at half a second and wholly clear by 1.2 s fits a fade of about one second.
    EXPECT_NEAR(black(), 0.5f, 0.1f);
    until(1.2);
    EXPECT_EQ(black(), 0);
    EXPECT_FLOAT_EQ(ScenarioController::instance()->carAudio->volume, 0.6f);

    until(2.9);
    EXPECT_FALSE(canSkip());
    until(3.1);
    ASSERT_TRUE(canSkip());
    press("ScenarioController.goToMenu");
    EXPECT_TRUE(app::LoadinManager::Instance().loadingUI->activeSelf());
    awaitScene("mainmenu", 1);
    step(2.5);
    EXPECT_FALSE(app::LoadinManager::Instance().loadingUI->activeSelf());
    EXPECT_EQ(*menus::MenuController::menuState, app::MenuState::PLAYNOWSCREEN);
    EXPECT_TRUE(Scene::find("menuCanvas/home/modes/BtnGarage"));

    relaunch();
    start();
    // Waits only for the first scene to be left, so that an intro played again would be caught by
    // the next line.
    ASSERT_TRUE(stepUntil([] { return Scene::name() != "first"; }, 5));
    EXPECT_EQ(Scene::name(), "mainmenu");
}

TEST_F(IntroTest, LeftToItselfTheRideEndsAndTheMenuTakesOver) {
    startFresh();
    until(16.5);
    EXPECT_EQ(Scene::name(), "scenario") << "the ride and its ending take their time";
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "mainmenu"; }, 3));
    EXPECT_LT(Time::realTime() - begun, 18);
}

TEST_F(IntroTest, TheBackKeyPlaysTheEndingOnceHoweverOftenItIsPressed) {
    startFresh();
    until(1);
    // The ending is over at 1 + 0.2 + 4.6 = 5.8 s and the menu follows at 6.0 s. Begun again by
    // the press at 3 s, it would bring the menu only at about 8 s.
    tap(engine::Key::Escape);
    until(3);
    tap(engine::Key::Escape);  // once the ending plays; had it begun again, it would end later
    // The ending began 0.2 s after the first press and lasts 4.6 s; the menu follows 0.2 s later.
    until(5.9);
    EXPECT_EQ(Scene::name(), "scenario");
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "mainmenu"; }, 0.5));
}

TEST_F(IntroTest, LeavingEarlyStillWaitsForTheLoadThatBeginsAtThreeSeconds) {
    startFresh();
    until(1);
    // Called directly, as the skip button can't be pressed before three seconds.
    ScenarioController::instance()->goToMenu();
    until(2.9);
    EXPECT_EQ(Scene::name(), "scenario");
    until(3.1);
    EXPECT_TRUE(ScenarioController::instance()->skipBtn->activeSelf());
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "mainmenu"; }, 0.4));
}

TEST_F(IntroTest, StartedAgainTheRideBeginsOverFromBlack) {
    startFresh();
    until(5);
    // The clock in begun is not restarted, so the times below still count from the first
    // beginning. The fade is over 1.2 s after the restart, at 6.2 s, and the end moves from
    // between 16.5 and 18 s to between 21.5 and 23 s.
    ScenarioController::instance()->startScenario();
    frames(1);
    EXPECT_GT(black(), 0.9f);
    until(6.2);
    EXPECT_EQ(black(), 0);
    until(21);
    EXPECT_EQ(Scene::name(), "scenario") << "the ride has begun again, and so ends later";
    ASSERT_TRUE(stepUntil([] { return Scene::name() == "mainmenu"; }, 2));
}

}  // namespace
