/*
 * Turns the player's input into static state and events that the rest of the race can use without
 * holding this object. Touch controls call the public handlers, while update() reads tilt, keys
 * and stick, handles the back key first, then steers, sets the pedals and redraws the nitro bar.
 * Settings, countdown, tutorial and run events arrive through the listeners set in onEnable() and
 * decide which controls are on screen. The pause button's visibility is itself part of the state,
 * since pauseClicked() tests it before letting a pause through.
 */
#include "race/input/input_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "menus/settings/settings_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "modes/tutorial/tutorial_controller.h"
#include "race/bike/car_controller.h"
#include "race/end/game_over_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/game_controller.h"
#include "race/run/pause_controller.h"
#include "services/publisher/qv_utils.h"

namespace race {
namespace {

using app::ControlMode, app::DataController, engine::Input, engine::Key;

constexpr int resumeBannerPlacement = 11, pauseAdPlacement = 12;

// A duel has no pause: the pause button is replaced by an exit button that asks for confirmation.
bool isDuel() {
    return app::ApplicationController::currentGameType == app::GameType::Multiplayer;
}

void click() {
    app::playMenuSound(app::AudioType::UI_CLICK);
}

// Does nothing for an absent node, so callers need no test of their own.
void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

// An absent node counts as hidden. Outside a duel, a scene without a pause button therefore cannot
// be paused through pauseClicked().
bool isShowing(const Ref<Node>& node) {
    const Node* shown = node.get();
    return shown && shown->activeSelf();
}

bool wentDown(std::initializer_list<Key> keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::wasPressed(key); });
}
bool held(std::initializer_list<Key> keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::isHeld(key); });
}

void tint(const Ref<ui::Image>& image, bool pressed) {
    if (ui::Image* shown = image.get()) shown->color(Color{1, 1, 1, pressed ? 0.4f : 1.f});
}

bool bikeHasNitro() {
    return app::ApplicationController::getCarWithModel(*app::ApplicationController::playerCar)
               .upgradedNitro() > 0;
}

}  // namespace

void InputController::awake() {
    controlMode = DataController::controlMode();
    accelerationMode = DataController::accelerationMode();
    sensitivity = DataController::sensitivity();
}

void InputController::onEnable() {
    // Both settings share one handler, which reads them afresh, so it does not matter which of
    // them changed. Sensitivity is only stored: it changes no control on screen and must not let
    // go of the pedals.
    listen(DataController::controlChanged, &InputController::controlOrAccelerationChanged);
    listen(DataController::accelerationChanged, &InputController::controlOrAccelerationChanged);
    listen(DataController::sensitivityChanged, [this](float value) { sensitivity = value; });
    listen(InGameController::screenTimerBegan, &InputController::screenTimerBegan);
    listen(InGameController::screenTimerEnded, &InputController::screenTimerEnded);
    listen(modes::TutorialController::tutorialVisibilityChanged,
           &InputController::tutorialVisibilityChanged);
    // The wheelie's and the nitro's cards close without a countdown, which would bring the pause
    // button back, and the back key pauses only while it shows.
    listen(modes::TutorialController::frontLiftTutorialEnded, [this] { screenTimerEnded(); });
    listen(modes::TutorialController::nitroTutorialEnded, [this] { screenTimerEnded(); });
    listen(GameController::gameStarted, &InputController::pressHeldControls);
    listen(GameController::gameResumed, &InputController::pressHeldControls);
    listen(GameController::gameEnded, [this] { showRidingControls(false); });
    listen(GameController::gameRestarted, [this] { showRidingControls(true); });
}

/// The pause button comes back with the countdown of the next run.
void InputController::showRidingControls(bool on) {
    show(ridingControls, on);
    show(cameraButtonGO, on);
    if (!on) show(pauseButtonGO, false);
}

/// What is held as the run gets going acts at once: the run ignores a wheelie or nitro pressed
/// in the countdown, and a new run lets go of the pedals.
void InputController::pressHeldControls() {
    Node* riding = ridingControls.get();
    if (!riding) return;
    for (ui::PointerArea* control : riding->getAllInChildren<ui::PointerArea>()) {
        // Raising the press event runs the control's own handlers as if it had just been touched.
        // Controls that are hidden or not held are passed over.
        if (control->isActiveAndEnabled() && control->isPressed()) control->onDown.raise();
    }
}

void InputController::screenTimerBegan() {
    // In a duel start() has hidden the pause button already, and the countdown must not bring it
    // back.
    if (!isDuel()) show(pauseButtonGO, false);
}

void InputController::screenTimerEnded() {
    // Changes the visibility only. canPause keeps its value, and pauseClicked() asks for both.
    if (!isDuel()) show(pauseButtonGO, true);
}

void InputController::start() {
    // Puts up the right set of controls at the start, when no change of settings has been
    // announced.
    controlOrAccelerationChanged();
    if (isDuel()) {
        show(pauseButtonGO, false);
        show(exitButtonGO, true);
    }
}

/// Shows the set of the chosen way of riding, and lets go of the pedals.
void InputController::controlOrAccelerationChanged() {
    controlMode = DataController::controlMode();
    accelerationMode = DataController::accelerationMode();
    // A pedal held on the old set must not stay down once that set is hidden. With automatic
    // acceleration the next update() presses the gas again.
    isGasPressed = false;
    isBrakePressed = false;
    for (const ControlModeMapping& mapping : controlModeMappings) {
        const bool chosen =
            mapping.controlMode == controlMode && mapping.accelerationMode == accelerationMode;
        // Copied so that the pedal handlers tint the images of the set on screen. If no mapping
        // matches, all the sets are hidden and the former copy stays.
        if (chosen) currentMapping = mapping;
        show(mapping.rootGO, chosen);
    }
    showNitroButton(true);
    showFrontLiftButton(true);
}

void InputController::update() {
    // The back key comes first, so the rest of the frame runs with whatever it opened or closed.
    if (wentDown({Key::Escape, Key::PadStart})) backPressed();
    steer();
    if (controlMode == ControlMode::JOYSTICK) {
        readJoystickButtons();
    } else if (accelerationMode == app::AccelerationMode::AUTO) {
        // Set again on each frame, so under automatic acceleration a released gas pedal counts
        // only until the next update().
        isGasPressed = true;
    }
    updateNitroBar();
}

void InputController::backPressed() {
    // Tested in order, and one press closes one thing. With settings open over the pause menu, the
    // first press hides the settings and the next resumes the run. The pause comes last, when
    // nothing is open.
    if (modes::TutorialController::isOpen()) {
        modes::TutorialController::closeActiveTutorial();
    } else if (auto rivals = modes::RacingUIController::instance(); rivals && rivals->isOpen()) {
        rivals->buttonContinueClicked();
    } else if (menus::SettingsController::isOpen()) {
        menus::SettingsController::instance()->hide();
    } else if (GameOverController::isOpen) {
        homeClicked();
    } else if (PauseController::isOpen) {
        resumeClicked();
    } else {
        pauseClicked();
    }
}

/// The keys and the stick steer in every mode, as the stick does in `JOYSTICK` mode.
void InputController::steer() {
    const float dt = Time::deltaTime(), s = sensitivity;
    const float axis = Input::horizontal();
    // A `return` means that the mode has dealt with the angle itself; a `break` leads to the
    // shared blend towards the axis below the switch.
    switch (controlMode) {
        case ControlMode::GYRO: {
            // At sensitivity 6 a tilt of 0.25 asks for 0.9, and 0.3 would give 1.08 and is cut to
            // 1. The angle then covers a third of the gap per frame at 60 frames a second, which
            // smooths the sensor.
            const float target = clamp(Input::tilt().x * s * 0.6f, -1.f, 1.f);
            steeringAngle = lerp(*steeringAngle, target, dt * 20);
            leanThroughTutorial(target);
            return;
        }
        case ControlMode::STEERING_WHEEL:
            if (axis != 0) break;
            // While the wheel is held, steerDragged() owns the angle. Once it is let go, the angle
            // runs back at 5 a second, so full lock takes 0.2 s.
            if (!isSteerPressed) steeringAngle = moveTowards(*steeringAngle, 0.f, dt * 5);
            return;
        case ControlMode::BUTTONS:
            if (axis != 0) break;
            // The buttons steer in two stages: steeringTemp walks towards the side pressed, and
            // the angle eases after it. At sensitivity 6 and 60 frames a second the first moves
            // 0.1 a frame, full over in 10 frames, and comes back five times as fast. With both
            // buttons down, left wins.
            if (isSteerLeftPressed) {
                steeringTemp = moveTowards(*steeringTemp, -1.f, s * dt);
            } else if (isSteerRightPressed) {
                steeringTemp = moveTowards(*steeringTemp, 1.f, s * dt);
            } else {
                steeringTemp = moveTowards(*steeringTemp, 0.f, s * dt * 5);
            }
            steeringAngle = lerp(*steeringAngle, *steeringTemp, s * dt);
            return;
        case ControlMode::JOYSTICK: break;
    }
    // With the axis at rest this also brings the angle back to the centre, which `JOYSTICK` mode
    // relies on. At sensitivity 6 and 60 frames a second it closes a fifth of the gap each frame.
    steeringAngle = lerp(*steeringAngle, axis, 2 * s * dt);
    if (controlMode == ControlMode::JOYSTICK) leanThroughTutorial(*steeringAngle);
}

/// The lesson's tilt steps go on once the bike leans the way they ask: right, then left.
void InputController::leanThroughTutorial(float lean) {
    modes::TutorialController* tutorial = (*modes::TutorialController::instance).get();
    if (!tutorial) return;
    // A phone is seldom held quite level, so tilt must pass 0.4 to count; with the stick the
    // slightest lean will do.
    const float threshold = controlMode == ControlMode::GYRO ? 0.4f : 0.f;
    const int step = tutorial->GetTutorialStep();
    // Between the two steps the lean has to change sign, so one long lean to the right cannot
    // complete both.
    if ((step == 3 && lean > threshold) || (step == 4 && lean < -threshold)) {
        tutorial->buttonClicked();
    }
}

/// No card leaves the pause button in sight; the wheelie's keeps the wheelie button as it is.
void InputController::tutorialVisibilityChanged(app::TutorialStep step) {
    show(pauseButtonGO, step == app::TutorialStep::NONE);
    if (step != app::TutorialStep::FRONTLIFT) showFrontLiftButton(true);
}

void InputController::steerDragged(float deltaPixels) {
    const float width = float(engine::Screen::width());
    if (width <= 0) return;
    // Adds to the present angle, so a drag steers from where the wheel stands. At sensitivity 6 a
    // drag over a twelfth of the screen's width goes from the centre to full lock.
    steeringAngle = clamp(steeringAngle + sensitivity * (deltaPixels / width * 2), -1.f, 1.f);
}

/// In `JOYSTICK` mode the pedals follow the keys on every frame, over any touch. The wheelie,
/// nitro and camera keys press their buttons in every mode, so they are not read here as well.
void InputController::readJoystickButtons() {
    // Automatic acceleration is handled here too, because update() takes this branch instead of
    // its own test for it.
    isGasPressed =
        accelerationMode == app::AccelerationMode::AUTO || held({Key::Up, Key::W, Key::PadY});
    isBrakePressed = held({Key::Down, Key::S, Key::PadB});
}

/// Full at 8 s of nitro; it keeps the half colour up to 4 s and blends to the full one above.
void InputController::updateNitroBar() {
    ui::Image* bar = nitroBar.get();
    if (!bar) return;
    const float left = GameController::nitroTimeLeft;
    // With 6 s left the bar is three quarters full and its colour halfway between the two.
    bar->fillAmount(left * 0.125f);
    bar->color(lerp(barHalfColor, barFullColor, left * 2 * 0.125f - 1));
}

void InputController::gasPressed() {
    isGasPressed = true;
    tint(currentMapping.gasSprite, true);
}

void InputController::gasReleased() {
    isGasPressed = false;
    tint(currentMapping.gasSprite, false);
}

void InputController::brakePressed() {
    // The flag is set before the event is raised, so a listener that reads it already finds the
    // brake on. The keys read in `JOYSTICK` mode set the flag alone.
    isBrakePressed = true;
    brakeButtonPressed.raise();
    tint(currentMapping.brakeSprite, true);
}

void InputController::brakeReleased() {
    isBrakePressed = false;
    brakeButtonReleased.raise();
    tint(currentMapping.brakeSprite, false);
}

void InputController::toggleCamera() {
    using app::CameraMode;
    // Goes round from top to hood, front, back and top again, and an unset mode also starts at the
    // top. The choice is kept in DataController, not here.
    switch (DataController::cameraMode()) {
        case CameraMode::TOP: DataController::cameraMode(CameraMode::HOOD); break;
        case CameraMode::HOOD: DataController::cameraMode(CameraMode::FRONT); break;
        case CameraMode::FRONT: DataController::cameraMode(CameraMode::BACK); break;
        case CameraMode::BACK:
        case CameraMode::NONE: DataController::cameraMode(CameraMode::TOP); break;
    }
}

void InputController::pauseClicked() {
    if (isDuel()) {
        // The visible question is the only record of the first press, so a second press while it
        // shows leaves the duel.
        if (isShowing(exitButtonConfirmationGO)) {
            homeClicked();
            return;
        }
        startRoutine(confirmExit());
    } else {
        const CarController* bike = (*GameController::carController).get();
        const bool crashed = bike && bike->carStatus == CarStatus::CRASHED;
        // The back key comes through here as well, so the button's visibility also keeps it from
        // pausing during the countdown. A crash, an open extra-life offer or a decided run refuses
        // the pause too.
        const bool allowed = canPause && isShowing(pauseButtonGO) && !crashed &&
                             !ExtraLifeUIController::isOpen() && !GameController::isRunDecided;
        if (allowed) {
            click();
            // Clears canPause too, so another press cannot raise the event again until
            // showPauseButton(true) is called.
            showPauseButton(false);
            pausePressed.raise();
        }
    }
    services::QvUtils::adManager->showBannerAd(pauseAdPlacement);
    services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Stop", pauseAdPlacement);
}

/// A duel is left by a second press within 3 s.
Routine InputController::confirmExit() {
    show(exitButtonConfirmationGO, true);
    // The camera button makes way for the question and comes back when the time is up.
    show(cameraButtonGO, false);
    co_await seconds(3);
    show(exitButtonConfirmationGO, false);
    show(cameraButtonGO, true);
}

void InputController::resumeClicked() {
    services::QvUtils::adManager->showBannerAd(resumeBannerPlacement);
    click();
    resumePressed.raise();
}

// This button and those below only click and raise their event; what follows is up to the
// listeners. homeClicked() also serves the back key after a run and the confirmed exit from a
// duel.
void InputController::nextClicked() {
    click();
    nextPressed.raise();
}
void InputController::settingsClicked() {
    click();
    settingsPressed.raise();
}
void InputController::restartClicked() {
    click();
    restartPressed.raise();
}
void InputController::homeClicked() {
    click();
    homePressed.raise();
}
void InputController::highScoresClicked() {
    click();
    highScoresPressed.raise();
}
void InputController::garageClicked() {
    click();
    garagePressed.raise();
}

void InputController::showNitroButton(bool state) {
    // The bike is asked on each call, so showing the button has no effect for one without nitro,
    // while hiding works for any bike.
    show(nitroButtonGO, state && bikeHasNitro());
}

/// The wheelie asks for nitro as well.
void InputController::showFrontLiftButton(bool state) {
    show(frontLiftButtonGO, state && bikeHasNitro());
}

void InputController::showPauseButton(bool state) {
    // Permission and visibility change together here, unlike in the countdown's handlers, which
    // touch only the visibility.
    canPause = state;
    show(pauseButtonGO, state);
}

void InputController::showPause() {
    // Shows the panel alone: neither the run nor canPause is touched here.
    show(pauseMenu, true);
}
void InputController::hidePause() {
    show(pauseMenu, false);
}

}  // namespace race
