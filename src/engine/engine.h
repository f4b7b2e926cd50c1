#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace engine {

struct EngineOptions {
    std::string title;
    std::filesystem::path dataFolder;
    Platform platform = Platform::android;
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
    /// What a simulated engine reports of its machine, as its language; a real one measures it.
    Device device;
    /// When set, the engine runs with no display or sound device, on a calendar that starts here.
    std::optional<DateTime> simulatedStart;
    Log::Sink logSink;
};

/// One run of the program: it owns the scene and every `Static`, and steps the frame. Only one
/// exists at a time, and the next starts as a fresh process would.
class Engine {
public:
    /// Throws, with a sentence for the player, when the game cannot run here.
    explicit Engine(EngineOptions options);
    ~Engine();
    static Engine& current();

    /// Opens the window and plays until the game quits.
    void run();
    /// One frame, of 1 / the target frame rate. Unless it draws, it needs no GL context.
    void step(bool drawing = false);
    /// Draws the scene as it stands.
    void draw();
    /// Gives the quit notice and stores what is left to store.
    void quit();

    /// The app goes to the background, where no frame runs, or comes back.
    void setPaused(bool paused);
    /// Time in the background: real time and the calendar move on.
    void passTime(double seconds);

    bool isSimulated() const { return options.simulatedStart.has_value(); }
    /// Made on first use.
    Window& window();

private:
    /// Resets every `Static` when it is made and when it ends.
    struct FreshProcess {
        explicit FreshProcess(Engine& engine);
        ~FreshProcess();
    };

    // In the reverse of this order the nodes end, then the statics, then the GL context.
    EngineOptions options;
    std::optional<Window> madeWindow;
    FreshProcess process;
    World world;
    bool isPaused = false;
};

}  // namespace engine
