#pragma once

#include <map>
#include <memory>

union SDL_Event;

namespace engine {

class Engine;

/// Turns the window's events into input and the engine's notices, and opens gamepads as they
/// are plugged in.
class EventPump {
public:
    explicit EventPump(Engine& engine);
    ~EventPump();

    void pump();

private:
    void handle(const SDL_Event& event);
    void handleWindow(int happening);
    void handleMouse(const SDL_Event& event);
    void handleGamepad(const SDL_Event& event);

    Engine& engine;
    std::map<int, std::shared_ptr<void>> gamepads;  // by SDL's instance id
};

}  // namespace engine
