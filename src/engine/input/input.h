#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The keys and gamepad buttons that the game knows. `Escape` is the back key.
enum class Key {
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    C,
    P,
    R,
    Space,
    Shift,
    Escape,
    Return,
    Backspace,
    PadA,
    PadB,
    PadX,
    PadY,
    PadStart,
    PadBack,
    PadLeftShoulder,
    PadRightShoulder,
    PadLeftTrigger,
    PadRightTrigger,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    Count,
};

/// A step of the one touch, which is the mouse. Positions are pixels from the bottom left.
struct PointerEvent {
    enum class Phase { Down, Move, Up } phase;
    Vec2 position;
};

/// What the player is doing in this frame.
struct Input {
    static bool isHeld(Key key);
    static bool wasPressed(Key key);
    static bool wasReleased(Key key);

    /// -1..1 from Left and Right (A, D), ramped so that a tap is a small correction, or the stick.
    static float horizontal();
    /// Gravity on the device in g: x is positive when it leans right. `horizontal` leans it too.
    static Vec3 tilt();

    static Vec2 pointerPosition();
    static bool isPointerHeld();
    static bool wasPointerPressed();
    static bool wasPointerReleased();
    /// In the order in which they happened; a move with no press is a hover.
    static std::span<const PointerEvent> pointerEvents();
    /// Notches, positive away from the player.
    static float wheel();
    static const std::string& typedText();

    // What the window and the driver feed in. It shows from the next frame.

    static void feedKey(Key key, bool down);
    static void feedPointer(PointerEvent event);
    static void feedWheel(float notches);
    static void feedText(std::string_view text);
    static void feedStick(float x);
    static void feedTilt(Vec2 tilt);
    /// Lets go of everything, as when the window loses the focus.
    static void feedReleaseAll();

    /// For the engine.
    static void beginFrame();
};

/// By SDL's names: "Up", "Left Shift", and "Pad a", "Pad righttrigger" for the gamepad.
std::optional<Key> keyNamed(const std::string& name);

}  // namespace engine
