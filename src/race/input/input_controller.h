#pragma once

#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Image;
}

namespace race {

/// The on-screen controls of one way of riding. The node and the images may be absent.
struct ControlModeMapping {
    app::ControlMode controlMode = app::ControlMode::GYRO;
    app::AccelerationMode accelerationMode = app::AccelerationMode::MANUEL;
    Ref<Node> rootGO;
    Ref<ui::Image> gasSprite, brakeSprite;
};

/// Turns tilt, touches, keys and the gamepad into steering, gas and brake, and the race's buttons
/// into events.
///
/// The steering keys and the stick are read here in every mode, so no on-screen steering control
/// should name them; so are the pedal keys in `JOYSTICK` mode, whose pedals name none. The other
/// keys press the on-screen controls that name them.
class InputController : public SceneSingleton<InputController> {
public:
    static inline Static<float> steeringAngle;  // -1 is full left
    static inline Static<float> steeringTemp;   // where the steering buttons lead it
    static inline Static<bool> isGasPressed, isBrakePressed;
    static inline Static<bool> isSteerPressed, isSteerLeftPressed, isSteerRightPressed;

    static inline Event<> frontLiftPressed, frontLiftReleased, nitroPressed, nitroReleased;
    static inline Event<> brakeButtonPressed, brakeButtonReleased;
    static inline Event<> pausePressed, resumePressed, nextPressed, settingsPressed;
    static inline Event<> restartPressed, homePressed, highScoresPressed, garagePressed;

    // Set by the scene; each may be absent.
    std::vector<ControlModeMapping> controlModeMappings;
    Ref<Node> frontLiftButtonGO, nitroButtonGO, cameraButtonGO, pauseButtonGO;
    Ref<Node> exitButtonGO, exitButtonConfirmationGO;  // a duel's, in place of the pause
    Ref<Node> pauseMenu;
    Ref<Node> ridingControls;  // the pedals and buttons, put away while a run's result shows
    Ref<ui::Image> nitroBar;
    Color barFullColor = rgb(0x489d24), barHalfColor = rgb(0x489d24);

    app::ControlMode controlMode = app::ControlMode::GYRO;
    app::AccelerationMode accelerationMode = app::AccelerationMode::MANUEL;
    float sensitivity = 6;

    // The riding controls

    void gasPressed();
    void gasReleased();
    void brakePressed();
    void brakeReleased();
    void steerPressed(bool isPressed) { isSteerPressed = isPressed; }
    void steerLeftPressed(bool isPressed) { isSteerLeftPressed = isPressed; }
    void steerRightPressed(bool isPressed) { isSteerRightPressed = isPressed; }
    /// A drag across the steering wheel control.
    void steerDragged(float deltaPixels);
    void frontLiftPointerDown() { frontLiftPressed.raise(); }
    void frontLiftPointerUp() { frontLiftReleased.raise(); }
    void nitroPointerDown() { nitroPressed.raise(); }
    void nitroPointerUp() { nitroReleased.raise(); }
    void toggleCamera();

    // The buttons of the HUD and the panels

    void pauseClicked();
    void resumeClicked();
    void nextClicked();
    void settingsClicked();
    void restartClicked();
    void homeClicked();
    void highScoresClicked();
    void garageClicked();

    /// Neither ever shows for a bike without nitro.
    void showNitroButton(bool state);
    void showFrontLiftButton(bool state);
    /// While the button is hidden nothing but the loss of focus pauses the game.
    void showPauseButton(bool state);
    void showPause();
    void hidePause();
    /// The pause button stays away while the start countdown runs, outside duels.
    void screenTimerBegan();
    void screenTimerEnded();

private:
    void showRidingControls(bool on);
    void pressHeldControls();
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    /// Before all that reads the controls.
    int priority() const override { return -30; }

    void controlOrAccelerationChanged();
    void backPressed();
    void leanThroughTutorial(float lean);
    void tutorialVisibilityChanged(app::TutorialStep step);
    void steer();
    void readJoystickButtons();
    void updateNitroBar();
    Routine confirmExit();

    ControlModeMapping currentMapping;
    bool canPause = true;
};

}  // namespace race
