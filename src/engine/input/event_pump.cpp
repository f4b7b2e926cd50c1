/*
 * Translates SDL's events into calls on `Input`, `System` and the `Engine`. `pump` empties the
 * queue and `handle` sorts each event by type, passing window, mouse and gamepad events to their
 * own handlers. Tables pair SDL's codes with `Key`s; a code without an entry is ignored.
 * `keyNamed` uses the same tables to find a key by its name. Opened gamepads are kept by instance
 * id and closed when they are unplugged or the pump ends.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// By place on the keyboard, so that W, A, S and D lie together in every layout.
constexpr std::pair<int, Key> keyboardKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
};

constexpr std::pair<int, Key> gamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

// SDL reports triggers as axes, so they need a table apart from the buttons.
constexpr std::pair<int, Key> gamepadTriggers[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Key::PadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Key::PadRightTrigger},
};

// The share of a trigger's travel past which it counts as pressed: raw values from 8192 of 32767.
constexpr float triggerThreshold = 0.25f;

// SDL's answers for an unknown name are not in the tables either, so they too come back as none.
std::optional<Key> lookUp(std::span<const std::pair<int, Key>> table, int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
    return found == table.end() ? std::nullopt : std::optional{found->second};
}

void feed(std::optional<Key> key, bool down) {
    if (key) Input::feedKey(*key, down);
}

}  // namespace

std::optional<Key> keyNamed(const std::string& name) {
    if (!name.starts_with("Pad "))
        return lookUp(keyboardKeys, SDL_GetScancodeFromName(name.c_str()));
    // Skips "Pad ". A trigger's name is no button name for SDL, so "Pad righttrigger" fails the
    // first lookup and is found among the axes.
    const char* control = name.c_str() + 4;
    const auto button = lookUp(gamepadButtons, SDL_GameControllerGetButtonFromString(control));
    return button ? button : lookUp(gamepadTriggers, SDL_GameControllerGetAxisFromString(control));
}

EventPump::EventPump(Engine& engine) : engine(engine) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

EventPump::~EventPump() {
    // Closes the gamepads while the subsystem that they belong to is still up.
    gamepads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::pump() {
    // Everything waiting is handled before the next step, so it all shows in the same frame.
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return System::quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window.event);
        case SDL_TEXTINPUT: return Input::feedText(event.text.text);
        case SDL_MOUSEWHEEL: return Input::feedWheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_KEYUP: return feed(lookUp(keyboardKeys, event.key.keysym.scancode), false);
        case SDL_KEYDOWN:
            // SDL repeats the key-down event of a held key; without the check, holding F11 would
            // keep switching the mode.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                engine.window().toggleFullScreen();
            // A held Backspace goes on deleting.
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::feedKey(Key::Backspace, false);
            // `feedKey` ignores a key that is already down, which drops the repeats. Backspace
            // gets through because its release was just fed.
            return feed(lookUp(keyboardKeys, event.key.keysym.scancode), true);
        default: return handleGamepad(event);
    }
}

void EventPump::handleWindow(int happening) {
    if (happening == SDL_WINDOWEVENT_SIZE_CHANGED) engine.window().syncScreenSize();
    // Losing the focus pauses the whole engine, which also lets go of every key.
    if (happening == SDL_WINDOWEVENT_FOCUS_LOST) engine.setPaused(true);
    if (happening == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setPaused(false);
}

void EventPump::handleMouse(const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Buttons other than the left one are dropped, since the game knows a single touch.
    if (!moved && event.button.button != SDL_BUTTON_LEFT) return;
    // Motion and button events keep their position in different members of the union, so it must
    // be read from the one that matches the type.
    const Vec2 units =
        moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    const Vec2 pixels = units * engine.window().pixelDensity();
    const Phase phase = moved                               ? Phase::Move
                        : event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down
                                                            : Phase::Up;
    // SDL counts from the top and in window units. With a density of 2 and a screen 1440 pixels
    // high, a click at y 100 becomes 200 pixels from the top, so 1240 from the bottom.
    Input::feedPointer({phase, {pixels.x, float(Screen::height()) - pixels.y}});
}

void EventPump::handleGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // For a plugged-in pad `which` is a device index, but for an unplugged one it is
                // the instance id. The map needs the latter, or the pad could not be found again.
                const int id = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
                gamepads[id] = std::shared_ptr<SDL_GameController>(pad, SDL_GameControllerClose);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepads.erase(event.cdevice.which);
            // An unplugged pad sends no button-up events, so its held buttons would stick. This
            // lets go of the keyboard's keys too.
            Input::feedReleaseAll();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            feed(lookUp(gamepadButtons, event.cbutton.button), event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float value = float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::feedStick(value);
            // Runs for every axis movement: other axes find no key, and `feedKey` passes on only a
            // crossing of the threshold.
            feed(lookUp(gamepadTriggers, event.caxis.axis), value > triggerThreshold);
            break;
        }
    }
}

}  // namespace engine
