/*
 * Launches a race for each table row, presses one key or on-screen control during the countdown,
 * and checks that its effect shows once the run is released. `launchRace` stores the control and
 * acceleration modes in the preferences before the game starts, `middleOf` turns a control's path
 * into a pointer position, and the row's `does` picks the check. The rows share one fixture, so
 * each lets go of what it pressed before the next relaunch.
 */
#include "app/data_controller.h"
#include "engine/ui/ui.h"
#include "race/bike/car_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"

namespace {

using app::AccelerationMode, app::ControlMode, app::GameStatus;
using engine::Input, engine::Key, engine::PointerEvent;
using race::GameController, race::InputController;

/// Keys, pad buttons and the mouse held down from the moment the race scene is there, through
/// its loading and the 3-2-1, as a player waiting at the start holds them.
class HeldInput : public GameTest {
protected:
    /// Launches the game straight into a race, whose first run has the logo fading over it.
    void launchRace(ControlMode mode, AccelerationMode acceleration) {
        // `exchange` hands back the old flag, so the first launch of a test finds false and goes
        // straight on, while later ones relaunch first.
        if (std::exchange(started, true)) relaunch();
        Prefs::setInt("controlMode", int(mode));
        Prefs::setInt("accelerationMode", int(acceleration));
        start("game");
        ASSERT_TRUE(stepUntil([] { return Scene::name() == "game"; }, 10));
        frames(2);  // its first frame sets the run up
    }

    /// The middle of the control on `path` below the riding controls, in pixels from the bottom
    /// left.
    static engine::Vec2 middleOf(const std::string& path) {
        Node* riding = Scene::root().findDescendant("riding");
        Node* control = riding ? riding->find(path) : nullptr;
        // Throwing puts the path into the failure message, where a null node would be dereferenced
        // just below.
        if (!control) throw std::runtime_error("no control " + path);
        return control->get<ui::PointerArea>()->rect().screenRect().center();
    }

    static float speed() { return (*GameController::carController)->currentSpeed; }

    bool started = false;
};

struct Held {
    ControlMode mode;
    // A `{}` written in a table row value-initialises this field to the enumerator of value 0; the
    // default here applies just where a row leaves the field out.
    AccelerationMode acceleration = AccelerationMode::MANUEL;
    // Empty means that the pointer is held on `pointerOn` instead.
    std::optional<Key> key;
    std::string pointerOn;  // the control under the mouse, if the mouse is what is held
    enum What { Gas, Brake, Left, Right, Wheel, Wheelie, Nitro } does;
};

TEST_F(HeldInput, WhatIsHeldThroughTheCountdownActsFromGo) {
    using enum ControlMode;
    const Held cases[] = {
        {GYRO, {}, Key::Up, "", Held::Gas},
        {GYRO, {}, Key::PadY, "", Held::Gas},
        {GYRO, {}, {}, "set_GYRO_MANUEL/gas", Held::Gas},
        {GYRO, {}, Key::Down, "", Held::Brake},
        {GYRO, {}, Key::Space, "", Held::Wheelie},
        {GYRO, {}, {}, "nitro", Held::Nitro},
        {GYRO, AccelerationMode::AUTO, {}, "set_GYRO_AUTO/brake", Held::Brake},
        {STEERING_WHEEL, {}, Key::W, "", Held::Gas},
        {STEERING_WHEEL, {}, {}, "set_STEERING_WHEEL_MANUEL/wheel", Held::Wheel},
        {BUTTONS, {}, {}, "set_BUTTONS_MANUEL/gas", Held::Gas},
        {BUTTONS, {}, {}, "set_BUTTONS_MANUEL/steerLeft", Held::Left},
        {BUTTONS, {}, {}, "set_BUTTONS_MANUEL/steerRight", Held::Right},
        {BUTTONS, AccelerationMode::AUTO, Key::PadB, "", Held::Brake},
        {BUTTONS, {}, Key::Shift, "", Held::Nitro},
        {JOYSTICK, {}, Key::Up, "", Held::Gas},
        {JOYSTICK, {}, Key::PadA, "", Held::Wheelie},
        {JOYSTICK, {}, {}, "wheelie", Held::Wheelie},
        {JOYSTICK, AccelerationMode::AUTO, Key::PadX, "", Held::Nitro},
    };
    for (const Held& held : cases) {
        // The case number comes from the address of `held`, which works because the loop binds a
        // reference into `cases`.
        const std::string name = enumName(held.mode) + " " + enumName(held.acceleration) +
                                 " case " + std::to_string(&held - cases);
        launchRace(held.mode, held.acceleration);
        ASSERT_EQ(*GameController::gameStatus, GameStatus::STARTING) << name;
        const engine::Vec2 at = held.key ? engine::Vec2{0} : middleOf(held.pointerOn);
        // The press is fed once and nothing follows it until the release, so the hold has to
        // outlast the countdown by itself.
        if (held.key) {
            Input::feedKey(*held.key, true);
        } else {
            Input::feedPointer({PointerEvent::Phase::Down, at});
        }
        ASSERT_TRUE(stepUntil([] { return *GameController::gameStatus == GameStatus::INGAME; }, 10))
            << name;
        // Taken at go, so that speed the bike already has does not count: from 50 at go, a gas row
        // needs more than 65 after 1.5 s.
        const float atGo = speed();
        step(1.5);

        switch (held.does) {
            case Held::Gas: EXPECT_GT(speed(), atGo + 15) << name; break;
            case Held::Brake: EXPECT_TRUE(*InputController::isBrakePressed) << name; break;
            case Held::Left: EXPECT_LT(*InputController::steeringAngle, -0.5f) << name; break;
            case Held::Right: EXPECT_GT(*InputController::steeringAngle, 0.5f) << name; break;
            case Held::Wheel: EXPECT_TRUE(*InputController::isSteerPressed) << name; break;
            case Held::Wheelie: EXPECT_TRUE(*GameController::isfrontLiftActive) << name; break;
            case Held::Nitro: EXPECT_TRUE(*GameController::isNitroActive) << name; break;
        }
        // A press left in place could carry over into the next row's race. The pointer is lifted
        // where it went down.
        if (held.key) {
            Input::feedKey(*held.key, false);
        } else {
            Input::feedPointer({PointerEvent::Phase::Up, at});
        }
        frames(2);
    }
}

}  // namespace
