/*
 * Checks how buttons, wheel, joystick, keys and pad turn into the shared steering, pedal and
 * camera state of a ride, and how the back key moves between ride, pause, settings and result. A
 * test usually stores its control modes and starts a run through `ride`, then calls handlers,
 * moves a pointer or sends keys. Steering, held keys and the nitro gauge are worked out frame by
 * frame, so frames have to run before their values are read. Rates are checked at sixty frames a
 * second.
 */
#include "app/data_controller.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "menus/settings/settings_controller.h"
#include "race/input/input_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/pause_controller.h"
#include "run_fixture.h"

namespace {

using app::AccelerationMode, app::CameraMode, app::ControlMode, app::DataController, app::GameType;
using engine::Input, engine::Key;
using race::GameController, race::InputController;

class InputTest : public RunTest {
protected:
    static InputController& input() { return *InputController::instance(); }

    // The modes are stored before the run starts, so it begins with them. Manual acceleration is
    // the default because under AUTO the gas comes back by itself, which would hide a released
    // pedal.
    static void ride(ControlMode mode, AccelerationMode acceleration = AccelerationMode::MANUEL) {
        DataController::controlMode(mode);
        DataController::accelerationMode(acceleration);
        go(GameType::FreeRide);
    }

    /// The sets on show, by the names of their nodes.
    static std::vector<std::string> shownSets() {
        std::vector<std::string> shown;
        // Reads a set's own flag, so it stays listed even under a hidden parent.
        for (const auto& mapping : input().controlModeMappings) {
            if (mapping.rootGO->activeSelf()) shown.push_back(mapping.rootGO->name);
        }
        return shown;
    }

    int raised = 0;
    // A test that counts two events gets their sum, as they share one counter. It starts at zero
    // in each test because GoogleTest builds a new fixture object every time.
    void count(Event<>& event) {
        event.add(&Scene::root(), [this] { ++raised; });
    }
};

TEST_F(InputTest, OnlyTheChosenSetOfControlsShows) {
    ride(ControlMode::BUTTONS, AccelerationMode::AUTO);
    EXPECT_THAT(shownSets(), testing::ElementsAre("set_BUTTONS_AUTO"));
    InputController::isGasPressed = true;
    DataController::controlMode(ControlMode::JOYSTICK);
    EXPECT_THAT(shownSets(), testing::ElementsAre("set_JOYSTICK_AUTO"));
    // No frame has run since the change of mode, so the change itself must have let go of the gas.
    EXPECT_FALSE(*InputController::isGasPressed);
}

TEST_F(InputTest, SteeringButtonsLeanLeftWhenBothAreHeldAndCentreFiveTimesFaster) {
    ride(ControlMode::BUTTONS);
    input().steerLeftPressed(true);
    input().steerRightPressed(true);
    frames(6);  // a tenth of a second
    // Left wins: 6 a second for 0.1 s gives -0.6, where adding both sides up would leave 0.
    EXPECT_NEAR(*InputController::steeringTemp, -0.6f, 0.01f);
    EXPECT_LT(*InputController::steeringAngle, 0);

    input().steerLeftPressed(false);
    input().steerRightPressed(false);
    frames(1);  // 6 a second out, 30 back
    EXPECT_NEAR(*InputController::steeringTemp, -0.1f, 0.01f);
    // Half a unit goes back per frame: -0.6 to -0.1, then this step stops at exactly 0 instead of
    // running on to 0.4.
    frames(1);
    EXPECT_EQ(*InputController::steeringTemp, 0);
}

TEST_F(InputTest, TheSteeringWheelLeansTheWayItIsDraggedHoldsWhileHeldAndCentresWhenLetGo) {
    ride(ControlMode::STEERING_WHEEL);
    const auto found = controls();
    const auto wheel =
        std::ranges::find(found, "InputController.steerPressed", &engine::ui::ControlInfo::handler);
    ASSERT_NE(wheel, found.end());
    using Phase = engine::PointerEvent::Phase;
    const Vec2 centre = wheel->position;

    // At 1280 pixels wide and a sensitivity of 6, each 16 pixels across lean 0.15.
    pointer(Phase::Down, centre);
    frames(1);
    // Each move gets a frame of its own, and the two add up to 0.15 + 0.15 = 0.3.
    for (int i = 1; i <= 2; ++i) {
        pointer(Phase::Move, centre + Vec2{16.f * float(i), 0});
        frames(1);
    }
    EXPECT_NEAR(*InputController::steeringAngle, 0.3f, 0.01f);
    frames(10);
    EXPECT_NEAR(*InputController::steeringAngle, 0.3f, 0.01f) << "held, it stays";

    // Starts from the +32 reached above: offsets 16, 0, -16 and -32 are four steps of -0.15,
    // taking 0.3 to -0.3.
    for (int i = 1; i <= 4; ++i) {
        pointer(Phase::Move, centre + Vec2{32.f - 16.f * float(i), 0});
        frames(1);
    }
    EXPECT_NEAR(*InputController::steeringAngle, -0.3f, 0.01f);

    pointer(Phase::Up, centre - Vec2{32, 0});
    frames(3);  // 5 a second back to the middle
    EXPECT_NEAR(*InputController::steeringAngle, -0.05f, 0.01f);
    // One frame gives back 5 / 60, about 0.083, so three bring -0.3 to -0.05 and the fourth stops
    // at 0 without crossing over.
    frames(1);
    EXPECT_EQ(*InputController::steeringAngle, 0);
}

TEST_F(InputTest, TheKeysAndThePadSteerAndPressThePedalsInEveryMode) {
    struct Keys {
        Key steer, gas;
    };
    for (const Keys keys : {Keys{Key::Right, Key::Up}, Keys{Key::PadRight, Key::PadY}}) {
        for (ControlMode mode : engine::enumMembers<ControlMode>()) {
            ride(mode);
            // Clears the lean left by the case before, which could otherwise pass for this one's.
            InputController::steeringAngle = 0;
            Input::feedKey(keys.steer, true);
            Input::feedKey(keys.gas, true);
            frames(10);
            EXPECT_GT(*InputController::steeringAngle, 0.1f) << enumName(mode);
            EXPECT_TRUE(*InputController::isGasPressed) << enumName(mode);
            Input::feedKey(keys.steer, false);
            Input::feedKey(keys.gas, false);
            frames(2);
            EXPECT_FALSE(*InputController::isGasPressed) << enumName(mode);
        }
    }
}

TEST_F(InputTest, AutomaticGasComesBackOnTheNextFrame) {
    ride(ControlMode::GYRO, AccelerationMode::AUTO);
    input().gasReleased();
    EXPECT_FALSE(*InputController::isGasPressed);
    frames(1);
    EXPECT_TRUE(*InputController::isGasPressed);
}

TEST_F(InputTest, InJoystickModeTheKeysOverruleThePedalsWithoutRaisingTheBrake) {
    ride(ControlMode::JOYSTICK);
    count(InputController::brakeButtonPressed);
    input().gasPressed();
    // With no key held, one frame of the keys' own state is enough to undo the pedal.
    frames(1);
    EXPECT_FALSE(*InputController::isGasPressed);
    Input::feedKey(Key::Down, true);
    frames(2);
    EXPECT_TRUE(*InputController::isBrakePressed);
    EXPECT_EQ(raised, 0);
}

TEST_F(InputTest, InJoystickModeAKeyPressActsOnce) {
    ride(ControlMode::JOYSTICK);
    DataController::cameraMode(CameraMode::TOP);
    // A press handled twice would go on from HOOD to FRONT.
    tap(Key::C);
    EXPECT_EQ(DataController::cameraMode(), CameraMode::HOOD);
    count(InputController::frontLiftPressed);
    tap(Key::Space);
    EXPECT_EQ(raised, 1);
}

TEST_F(InputTest, TheBackKeyResumesFromThePauseAndOtherwisePauses) {
    ride(ControlMode::GYRO);
    count(InputController::resumePressed);
    tap(Key::Escape);
    EXPECT_TRUE(*race::PauseController::isOpen);
    tap(Key::Escape);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(*race::PauseController::isOpen);

    step(2.5);  // the countdown of the resume, after which it pauses again
    tap(Key::Escape);
    EXPECT_TRUE(*race::PauseController::isOpen);
}

TEST_F(InputTest, TheSettingsOpenOverThePauseTheirChangesReachTheRaceAndTheBackKeyClosesThem) {
    ride(ControlMode::GYRO);
    tap(Key::Escape);
    press("InputController.settingsClicked");
    ASSERT_TRUE(menus::SettingsController::isOpen());
    menus::SettingsController::instance()->controlChanged("buttons");
    // The ride began with GYRO; MANUEL comes from the default of `ride`, which the change of
    // controls leaves alone.
    EXPECT_THAT(shownSets(), testing::ElementsAre("set_BUTTONS_MANUEL"));
    tap(Key::Escape);
    EXPECT_FALSE(menus::SettingsController::isOpen());
    EXPECT_TRUE(*race::PauseController::isOpen) << "the first back closes the settings alone";
    tap(Key::Escape);
    EXPECT_FALSE(*race::PauseController::isOpen);
}

TEST_F(InputTest, ARunWithItsEndingCannotBePausedAndTheBackKeyLeavesItsResult) {
    ride(ControlMode::GYRO);
    count(InputController::homePressed);
    game().displayGameOver();
    tap(Key::Escape);
    EXPECT_FALSE(*race::PauseController::isOpen);
    EXPECT_EQ(raised, 1) << "home, from the result";
    awaitScene("mainmenu");
}

TEST_F(InputTest, NoPauseWhileCrashedOrOfferingASecondChanceButTheBannerIsAskedFor) {
    step(30);  // past the publisher's first delay for ads
    ride(ControlMode::GYRO);
    count(InputController::pausePressed);
    parkedBike(false).carStatus = race::CarStatus::CRASHED;
    // Drops the calls made so far, so that the banners counted below belong to the two pause
    // clicks.
    takeCalls();
    input().pauseClicked();
    // A fresh bike that has not crashed leaves the offer as the reason to refuse the second pause.
    parkedBike(false);
    race::ExtraLifeUIController::instance()->display(false);
    input().pauseClicked();
    EXPECT_EQ(raised, 0);
    int banners = 0;
    for (const auto& call : takeCalls()) banners += call.method == "showBanner";
    EXPECT_EQ(banners, 2);
}

TEST_F(InputTest, TheCameraButtonGoesRoundTheViews) {
    const struct {
        CameraMode from, to;
    } cases[] = {{CameraMode::TOP, CameraMode::HOOD},
                 {CameraMode::HOOD, CameraMode::FRONT},
                 {CameraMode::FRONT, CameraMode::BACK},
                 {CameraMode::BACK, CameraMode::TOP},
                 {CameraMode::NONE, CameraMode::TOP}};
    for (const auto& each : cases) {
        DataController::cameraMode(each.from);
        input().toggleCamera();
        EXPECT_EQ(DataController::cameraMode(), each.to) << enumName(each.from);
    }
}

TEST_F(InputTest, TheNitroGaugeFillsToEightSecondsAndTurnsAboveFour) {
    ride(ControlMode::GYRO);
    input().barHalfColor = Color{1, 0, 0, 1};
    input().barFullColor = Color{0, 0, 1, 1};
    // The fill is seconds / 8. With red and blue as the two colours, the blue channel equals the
    // blend: (6 - 4) / (8 - 4) = 0.5, and still 0 at two seconds.
    const struct { float seconds, fill, blue; } cases[] = {{2, 0.25f, 0}, {6, 0.75f, 0.5f}};
    for (const auto& each : cases) {
        GameController::nitroTimeLeft = each.seconds;
        frames(1);
        EXPECT_FLOAT_EQ(input().nitroBar->fillAmount(), each.fill);
        EXPECT_FLOAT_EQ(input().nitroBar->color().b, each.blue);
    }
}

}  // namespace
