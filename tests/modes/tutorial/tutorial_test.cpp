/*
 * Plays the riding lesson and the single cards in a running game scene by feeding keys, then reads
 * the step number, the time scale and the stored flags. TutorialTest enters the lesson at a chosen
 * step and waits for its card; TutorialCardsTest stores step 5, the finished lesson, so that the
 * other cards can be raised alone. The time scale tells the states apart: 0.1 under a closed
 * spotlight, 0.3 in the tilt steps, 0 under the high-speed card and 1 when the game runs freely.
 */
#include "app/data_controller.h"
#include "engine/input/input.h"
#include "engine/platform/prefs.h"
#include "engine/ui/ui.h"
#include "modes/tutorial/tutorial_controller.h"
#include "race/bike/car_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "race/run/pause_controller.h"
#include "support/game_test.h"

namespace {

using app::ControlMode, app::DataController, app::TutorialStep;
using engine::Input, engine::Key;
using modes::TutorialController;
using race::InputController;

/// The race of a new save, from its first frame; the lesson is played with the keys.
class TutorialTest : public GameTest {
protected:
    /// Rides with the lesson stored at `storedStep`, until its first card shows.
    void ride(ControlMode mode, int storedStep = 1) {
        restoreTutorial();
        Prefs::setInt("controlMode", int(mode));
        // Step 1 is left unwritten, so the lesson starts as it does for a save that has no stored
        // step.
        if (storedStep != 1) Prefs::setInt("tutorialStep", storedStep);
        boot("game");
        ASSERT_TRUE(stepUntil([] { return TutorialController::isOpen(); }, 15));
    }

    // Dereferences the instance without a check, so it may be used only after a wait has shown
    // that the controller exists.
    static TutorialController& tutorial() { return *(*TutorialController::instance).get(); }
    static int tutorialStep() { return tutorial().GetTutorialStep(); }
    static bool shows(const Ref<Node>& card) { return card && card->activeSelf(); }
    static std::string description() { return tutorial().descriptionLabel->text(); }

    // The two frames after the release give the lesson time to act on it, since the pedal steps
    // advance when the key is let go.
    void hold(Key key, double seconds) {
        Input::feedKey(key, true);
        step(seconds);
        Input::feedKey(key, false);
        frames(2);
    }
    /// Until the spotlight has closed in on its control.
    void awaitSpotlight() {
        // The limit of 0.2 lies between the spotlight's 0.1 and the 0.3 of the tilt steps, so a
        // tilt step cannot pass for a closed spotlight.
        ASSERT_TRUE(stepUntil([] { return Time::timeScale() < 0.2f; }, 5));
    }
};

TEST_F(TutorialTest, ANewSavePlaysTheLessonByKeysToItsEndAndNeverAgain) {
    ride(ControlMode::GYRO);
    EXPECT_EQ(tutorialStep(), 1);
    EXPECT_TRUE(shows(tutorial().controlsGO));
    awaitSpotlight();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_THAT(description(), testing::HasSubstr("W"));
    keepPicture("tutorial_gas");

    // The gas key works the pedal under the spotlight, and the lesson lets the game run.
    Input::feedKey(Key::Up, true);
    frames(2);
    EXPECT_TRUE(*InputController::isGasPressed);
    // While the pedal is held the card is away and time runs normally; the step moves from 1 to 2
    // only on the release.
    EXPECT_FALSE(shows(tutorial().controlsGO));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Input::feedKey(Key::Up, false);
    frames(2);
    EXPECT_FALSE(*InputController::isGasPressed);
    EXPECT_EQ(tutorialStep(), 2);
    EXPECT_TRUE(shows(tutorial().controlsGO));

    awaitSpotlight();
    EXPECT_THAT(description(), testing::HasSubstr("S"));
    keepPicture("tutorial_brake");
    hold(Key::Down, 0.5);
    EXPECT_EQ(tutorialStep(), 3);
    // The tilt steps only slow the game, so that the lean can be tried while riding.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_TRUE(shows(tutorial().carIconGO));
    step(0.5);
    keepPicture("tutorial_tilt_right");

    hold(Key::Right, 0.3);
    EXPECT_EQ(tutorialStep(), 4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    hold(Key::Left, 0.3);
    EXPECT_EQ(tutorialStep(), 5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(TutorialController::isOpen());
    EXPECT_EQ(Prefs::getInt("tutorialStep", 1), 5);
    // This flag stays true after the lesson; the stored step 5 is what marks it as done.
    EXPECT_TRUE(DataController::shouldDisplayTutorialForControls());

    Scene::load("game");
    awaitScene("game");
    // Waits for the controller to exist, not to open, because opening is what must not happen. The
    // second that follows gives it the chance to.
    ASSERT_TRUE(stepUntil([] { return (*TutorialController::instance).get() != nullptr; }, 15));
    step(1);
    EXPECT_FALSE(TutorialController::isOpen());
    EXPECT_EQ(tutorialStep(), 5);
}

TEST_F(TutorialTest, ARunThatEndsUnderTheLessonTakesItAway) {
    ride(ControlMode::GYRO);
    awaitSpotlight();
    race::GameController::instance()->displayGameOver();
    frames(2);
    EXPECT_FALSE(TutorialController::isOpen()) << "the lesson covers the results";
    EXPECT_FALSE(tutorial().maskBackground->node().activeSelf());
    // The spotlight had slowed time to 0.1; left like that, the results would run at a tenth of
    // their pace.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Prefs::getInt("tutorialStep", 1), 1) << "an unfinished lesson is not stored";
}

TEST_F(TutorialTest, TheTiltStepsFollowTheLeanOnlyInTheTiltAndStickModes) {
    struct Case {
        ControlMode mode;
        bool followsLean;
    };
    bool first = true;
    for (const Case& c :
         {Case{ControlMode::GYRO, true}, Case{ControlMode::JOYSTICK, true},
          Case{ControlMode::BUTTONS, false}, Case{ControlMode::STEERING_WHEEL, false}}) {
        SCOPED_TRACE(enumName(c.mode));
        // Each further mode needs a fresh launch with its own stored step; the first one uses the
        // launch of the test itself.
        if (!first) relaunch();
        first = false;
        // Step 3 is the lean to the right, so both pedal steps are passed over.
        ride(c.mode, 3);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
        hold(Key::Right, 0.3);
        // In the button and wheel modes the same key leaves the step at 3.
        EXPECT_EQ(tutorialStep(), c.followsLean ? 4 : 3);
        // The back key moves the lesson on in any mode.
        const int before = tutorialStep();
        tap(Key::Escape);
        frames(1);
        // From 4 to 5 in the modes that follow the lean, from 3 to 4 in the others.
        EXPECT_EQ(tutorialStep(), before + 1);
        // The key is used up by the lesson and must not open the pause panel too.
        EXPECT_FALSE(*race::PauseController::isOpen);
    }
}

TEST_F(TutorialTest, TheBackKeyPressesAndReleasesThePedalAtOnceEvenBeforeTheSpotlightCloses) {
    ride(ControlMode::GYRO);
    // There is no wait for the spotlight here: one tap has to do both the press and the release,
    // or the gas would stay on.
    tap(Key::Escape);
    frames(1);
    EXPECT_EQ(tutorialStep(), 2);
    EXPECT_FALSE(*InputController::isGasPressed);
    tap(Key::Escape);
    frames(1);
    EXPECT_EQ(tutorialStep(), 3);
    step(3);  // past the end of both spotlights, at the slow pace of the tilt steps
    // A spotlight still closing from a skipped step would pull the time scale down towards 0.1.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_FALSE(tutorial().eventButton->node().activeSelf());
}

TEST_F(TutorialTest, AGasPressHeldPastThreeSecondsLetsGoByItself) {
    ride(ControlMode::GYRO);
    awaitSpotlight();
    Input::feedKey(Key::Up, true);
    // 2.9 seconds stay under the limit; the next 0.2 make 3.1 and cross it with the key still
    // down.
    step(2.9);
    EXPECT_EQ(tutorialStep(), 1);
    step(0.2);
    EXPECT_EQ(tutorialStep(), 2);
    EXPECT_FALSE(*InputController::isGasPressed);
    Input::feedKey(Key::Up, false);  // lifted after the fact: nothing more
    frames(2);
    EXPECT_EQ(tutorialStep(), 2);
}

class TutorialCardsTest : public TutorialTest {
protected:
    void SetUp() override {
        restoreTutorial();
        Prefs::setInt("tutorialStep", 5);
        boot("game");
        ASSERT_TRUE(stepUntil([] { return (*TutorialController::instance).get() != nullptr; }, 15));
        step(0.5);
        // Added after the scene has settled, so `raised` holds only the cards that a test brings
        // up.
        TutorialController::tutorialVisibilityChanged.add(
            &Scene::root(), [this](TutorialStep shown) { raised.push_back(shown); });
    }
    // Kept in order and with repeats, so a card announced twice is seen twice.
    std::vector<TutorialStep> raised;
};

TEST_F(TutorialCardsTest, TheHighSpeedCardHoldsTheGameUntilTheBackKeyAndComesOnceAPlayer) {
    ASSERT_FALSE(TutorialController::isOpen());
    // Arms the card by hand; the speed set below, just above 100, then triggers it.
    race::GameController::willDisplayTutorialForHighSpeed = true;
    Time::timeScale(1);
    // Whatever the bike's pace, the card is due at the next frame past 100 km/h.
    if (auto bike = (*race::GameController::carController).get()) bike->currentSpeed = 101;
    frames(1);
    EXPECT_TRUE(TutorialController::isOpen());
    // The game stands still here, where the spotlights merely slow it.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_THAT(raised, testing::ElementsAre(TutorialStep::HIGHSPEED));
    EXPECT_FALSE(race::InputController::instance()->pauseButtonGO->activeSelf());
    keepPicture("tutorial_highspeed");

    tap(Key::Escape);
    frames(1);
    EXPECT_FALSE(TutorialController::isOpen());
    // Both the stored flag and the one held by the running game must be cleared, or the card could
    // come back.
    EXPECT_FALSE(DataController::shouldDisplayTutorialForHighSpeed());
    EXPECT_FALSE(*race::GameController::willDisplayTutorialForHighSpeed);
    // The race counts down again before it goes on.
    EXPECT_TRUE(stepUntil([] { return Time::timeScale() == 1; }, 6));
}

TEST_F(TutorialCardsTest, TheNitroCardSpotlightsOnceAndTheNitroKeyFiresAndClosesIt) {
    TutorialController::displayNitro();
    ASSERT_TRUE(stepUntil([] { return Time::timeScale() < 0.2f; }, 5));
    keepPicture("tutorial_nitro");
    TutorialController::displayNitro();  // another near pass while it shows
    // The event is raised for each call, even while the card is already showing, so its listeners
    // must bear repeats.
    EXPECT_THAT(raised, testing::ElementsAre(TutorialStep::NITRO, TutorialStep::NITRO));

    int fired = 0;
    race::InputController::nitroPressed.add(&Scene::root(), [&] { ++fired; });
    tap(Key::Shift);
    frames(1);
    // One press both fires the nitro and closes the card: the key is neither swallowed by the card
    // nor counted twice.
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(TutorialController::isOpen());
    EXPECT_FALSE(DataController::shouldDisplayTutorialForNitro());
    EXPECT_FALSE(*race::GameController::willDisplayTutorialForNitro);
    // The run can be paused again.
    EXPECT_TRUE(race::InputController::instance()->pauseButtonGO->activeSelf());
}

TEST_F(TutorialCardsTest, TheWheelieCardClosesOnTheWheelieKey) {
    TutorialController::displayfrontLift();
    ASSERT_TRUE(stepUntil([] { return Time::timeScale() < 0.2f; }, 5));
    keepPicture("tutorial_wheelie");
    // Closed by the wheelie key itself, so the player learns the control by using it.
    tap(Key::Space);
    frames(1);
    EXPECT_FALSE(TutorialController::isOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(DataController::shouldDisplayTutorialForFrontLift());
}

}  // namespace
