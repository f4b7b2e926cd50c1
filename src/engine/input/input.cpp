/*
 * Buffers what is fed in and shows it to the game one frame at a time. Feeds of keys, pointer,
 * wheel and text gather in `next`; `beginFrame` swaps them into `now`, which the queries read, so
 * answers stay the same all through a frame. Stick and tilt simply keep their latest value. The
 * state is a `Static`, so each engine starts with nothing held.
 */
#include "engine/input/input.h"

#include <bitset>
#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

/// Of the full deflection, each second.
constexpr float rampUp = 4.5f, rampBack = 9;
constexpr float stickDeadZone = 0.15f;
/// The lean, in g, that a full deflection stands for.
constexpr float fullTilt = 0.5f;

using Keys = std::bitset<std::size_t(Key::Count)>;

struct Happenings {
    Keys pressed, released;
    std::vector<PointerEvent> pointer;
    float wheel = 0;
    std::string text;
};

// `fedHeld` follows the feeds as they come; `held` is its copy from the start of the frame.
struct State {
    Happenings now, next;
    Keys held, fedHeld;
    Vec2 pointer{-1}, tilt{0};
    bool pointerHeld = false;
    float keyAxis = 0, stick = 0;
};

Static<State> state;

bool hasPointerEvent(PointerEvent::Phase phase) {
    return std::ranges::find(state->now.pointer, phase, &PointerEvent::phase) !=
           state->now.pointer.end();
}

void rampKeyAxis() {
    const auto any = [](auto... keys) { return (Input::isHeld(keys) || ...); };
    const float wanted =
        float(any(Key::Right, Key::D, Key::PadRight)) - float(any(Key::Left, Key::A, Key::PadLeft));
    // Pushing from rest or further the same way uses the slower ramp; letting go or reversing uses
    // the faster. At 60 frames a second a held key adds 0.075 a frame and reaches full deflection
    // in 14.
    const bool outwards = wanted != 0 && wanted * state->keyAxis >= 0;
    state->keyAxis = moveTowards(state->keyAxis, wanted,
                                 (outwards ? rampUp : rampBack) * Time::unscaledDeltaTime());
}

}  // namespace

bool Input::isHeld(Key key) {
    return state->held[std::size_t(key)];
}
bool Input::wasPressed(Key key) {
    return state->now.pressed[std::size_t(key)];
}
bool Input::wasReleased(Key key) {
    return state->now.released[std::size_t(key)];
}

float Input::horizontal() {
    // Keys and stick add up, so together they could pass 1.
    return clamp(state->keyAxis + state->stick, -1, 1);
}

Vec3 Input::tilt() {
    return {state->tilt.x + horizontal() * fullTilt, state->tilt.y, 0};
}

Vec2 Input::pointerPosition() {
    return state->pointer;
}
bool Input::isPointerHeld() {
    return state->pointerHeld;
}
bool Input::wasPointerPressed() {
    return hasPointerEvent(PointerEvent::Phase::Down);
}
bool Input::wasPointerReleased() {
    return hasPointerEvent(PointerEvent::Phase::Up);
}
std::span<const PointerEvent> Input::pointerEvents() {
    return state->now.pointer;
}
float Input::wheel() {
    return state->now.wheel;
}
const std::string& Input::typedText() {
    return state->now.text;
}

void Input::feedKey(Key key, bool down) {
    const auto index = std::size_t(key);
    // Only changes count. A key pressed and released between two frames sets both bits, so
    // `wasPressed` is true though `isHeld` is not.
    if (state->fedHeld[index] == down) return;
    state->fedHeld[index] = down;
    (down ? state->next.pressed : state->next.released).set(index);
}

void Input::feedPointer(PointerEvent event) {
    state->next.pointer.push_back(event);
}
void Input::feedWheel(float notches) {
    state->next.wheel += notches;
}
void Input::feedText(std::string_view text) {
    state->next.text += text;
}

void Input::feedStick(float x) {
    // Rescales what lies beyond the dead zone, so the value grows from 0 without a jump: 0.575
    // gives 0.5.
    state->stick = std::copysign(inverseLerp(stickDeadZone, 1, std::abs(x)), x);
}

void Input::feedTilt(Vec2 tilt) {
    state->tilt = tilt;
}

void Input::feedReleaseAll() {
    for (int key = 0; key < int(Key::Count); ++key) feedKey(Key(key), false);
    // Ends the touch off the screen, not where the pointer last was.
    if (state->pointerHeld) feedPointer({PointerEvent::Phase::Up, Vec2{-1}});
    state->stick = 0;
}

void Input::beginFrame() {
    // Swapping and clearing reuses the buffers. It also means that the span from `pointerEvents`
    // must not be kept past the frame.
    std::swap(state->now, state->next);
    Happenings& next = state->next;
    next.pressed = next.released = {};
    next.pointer.clear();
    next.wheel = 0;
    next.text.clear();

    state->held = state->fedHeld;
    // Replays the events in order, so position and hold end as the last ones left them, even after
    // a tap within one frame.
    for (const PointerEvent& event : state->now.pointer) {
        state->pointer = event.position;
        if (event.phase != PointerEvent::Phase::Move)
            state->pointerHeld = event.phase == PointerEvent::Phase::Down;
    }
    // Needs the new `held`, which it reads through `isHeld`.
    rampKeyAxis();
}

}  // namespace engine
