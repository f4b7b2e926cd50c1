/*
 * Plays the first session of a new player through the real controls, from the intro over the
 * guide's purchases to the gangs, then through the riding lesson and the first race to the second.
 * Each stage depends on what the one before it left behind: the bike bought in the garage is the
 * one ridden, and the gang chosen leads on to the mode selection. Waits are bounded by a time
 * limit, so a stage that never arrives fails instead of hanging.
 */
#include "app/data_controller.h"
#include "engine/input/input.h"
#include "menus/navigation/menu_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "modes/tutorial/tutorial_controller.h"
#include "support/game_test.h"

namespace {

class FirstStepsTest : public GameTest {
protected:
    // Looks for the handler among the controls now on offer, so a test can ask whether a button is
    // there without pressing it.
    bool canPress(const std::string& handler) {
        for (const auto& control : controls()) {
            if (control.handler == handler) return true;
        }
        return false;
    }
    std::string menuState() { return std::string{enumName(*menus::MenuController::menuState)}; }

    /// From the first start, with nothing stored, through the intro and the guide to the gangs.
    void intoTheGangs() {
        start();
        // The skip is not offered at once, hence the wait. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return canPress("ScenarioController.goToMenu"); }, 10));
        press("ScenarioController.goToMenu");
        awaitScene("mainmenu", 2);
        step(2.5);
        ASSERT_EQ(menuState(), "PLAYNOWSCREEN");
        ASSERT_TRUE(canPress("newTrainerController.LeadEnd")) << "the guide is on";

        press("MenuController.buttonGarageClicked");
        // An ad may or may not come up on the way into the garage, so it is closed only when its
        // button is there.
        if (canPress("NativeIntersititialAd.OnBtnClickListener")) {
            press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");
        }
        const int coins = app::DataController::coins();
        press("GarageController.buttonBuyClicked");
        EXPECT_FALSE(app::DataController::lastSelectedCarModel().empty());
        press("GarageController.tabClicked", "upgradesTab");
        press("GarageController.buttonUpgradeClicked", "maxSpeed");
        // The coins were read before both purchases, so this shows that something was spent but
        // not on which of them.
        EXPECT_LT(app::DataController::coins(), coins);
        press("GarageController.buttonNextClicked");
        step(0.5);
        ASSERT_EQ(menuState(), "GANGS_MENU");
    }

    static int lessonStep() {
        const modes::TutorialController* lesson = (*modes::TutorialController::instance).get();
        // Zero stands for no lesson, so callers can compare steps without checking for null.
        return lesson ? lesson->GetTutorialStep() : 0;
    }

    /// Holds a key as a player would, and lets go.
    void hold(engine::Key key, double seconds) {
        // A fed key stays down until it is fed as released. The two frames afterwards let the game
        // see the release before another key follows.
        engine::Input::feedKey(key, true);
        step(seconds);
        engine::Input::feedKey(key, false);
        frames(2);
    }
};

TEST_F(FirstStepsTest, ANewPlayerGoesFromTheIntroThroughTheGuideToTheGangs) {
    intoTheGangs();
    press("GangsController.OnButtonMapClicked", "Village");
    step(0.5);
    EXPECT_TRUE(modes::GangsController::instance()->isGangSelected);
    EXPECT_NE(menuState(), "GANGS_MENU");
}

TEST_F(FirstStepsTest, TheFirstHourRunsFromTheIntroThroughTheLessonToTheSecondRace) {
    // This has to come before intoTheGangs, which starts the game.
    restoreTutorial();  // nothing stored at all, the lesson included
    intoTheGangs();
    press("GangsController.OnButtonMapClicked", "Village");
    step(0.5);
    ASSERT_EQ(menuState(), "MODESELECT");
    press("MapController.gotoRace");
    awaitScene("game");

    // The lesson, by keys: gas, brake, lean right, lean left.
    ASSERT_TRUE(stepUntil([] { return modes::TutorialController::isOpen(); }, 10))
        << state().dump() << " step " << Prefs::getInt("tutorialStep", -1);
    using engine::Key;
    // The order of the keys is the order of the lesson. Each key has to raise the step before the
    // next is sent, and the fourth leaves it at 5.
    for (const Key key : {Key::Up, Key::Down, Key::Right, Key::Left}) {
        const int before = lessonStep();
        // Each pedal waits under its spotlight, which closes in on it first.
        if (before <= 2) {
            // The game slows down while the spotlight closes in, so a time scale below 0.2 is the
            // sign that the pedal now takes the key.
            ASSERT_TRUE(stepUntil([] { return Time::timeScale() < 0.2f; }, 5));
        }
        hold(key, key == Key::Up || key == Key::Down ? 0.5 : 0.3);
        ASSERT_TRUE(stepUntil([&] { return lessonStep() > before; }, 3)) << before;
    }
    // Reading 5 needs a lesson that still exists: finishing closes it without removing the
    // controller, which is why isOpen is asked separately.
    EXPECT_EQ(lessonStep(), 5);
    EXPECT_FALSE(modes::TutorialController::isOpen());

    ride(true);
    // The test rider stays on until it is switched off, and the race has 180 seconds to end.
    ASSERT_TRUE(stepUntil([&] { return state()["gameStatus"] == "GAMEOVER"; }, 180));
    ride(false);
    EXPECT_TRUE(*modes::RacingUIController::isWin) << "the first race, won by a beginner";
    ASSERT_TRUE(stepUntil([&] { return canPress("InputController.nextClicked"); }, 10));
    press("InputController.nextClicked");
    awaitScene("mainmenu");
    step(1.5);
    EXPECT_EQ(menuState(), "MODESELECT");
    // Races are counted from zero, so 1 is the second race.
    EXPECT_EQ(modes::RacingController::instance()->currentMap().currentRaceId, 1);
    EXPECT_TRUE(canPress("MapController.gotoRace")) << "the second race is open";
}

}  // namespace
