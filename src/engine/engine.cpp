/*
 * Runs the game loop and the life of the one engine. `run` turns wall time into a whole number of
 * fixed steps, `step` advances every subsystem once in a set order, and only the last step before
 * a picture draws. The constructor resets the statics before it opens the subsystems that follow.
 * While paused, no step runs; the loop just redraws and lets real time pass.
 */
#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/event_pump.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/native.h"
#include "engine/platform/prefs.h"
#include "engine/render/renderer.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/element.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

Engine* running = nullptr;

/// Past this many steps for one picture, the game slows down instead of skipping more.
constexpr int mostStepsPerPicture = 5;
constexpr float requestGraceSeconds = 2;

class Stopwatch {
public:
    /// Seconds since the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        // Reads the old time and stores the new in one go, so no time is lost between laps.
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

Engine::FreshProcess::FreshProcess(Engine& engine) {
    // Checked before the reset, so that a refused second engine leaves the running one's statics
    // alone.
    if (running) throw std::logic_error("only one engine can run at a time");
    running = &engine;
    StaticBase::resetAll();
}

Engine::FreshProcess::~FreshProcess() {
    StaticBase::resetAll();
    // Cleared last, so `Engine::current` still answers while the nodes and statics end.
    running = nullptr;
}

Engine::Engine(EngineOptions chosen) : options(std::move(chosen)), process(*this) {
    Log::sink(options.logSink);
    Random::seed(options.seed);
    System::open(options.platform, isSimulated(), options.device);
    Screen::resize(options.width, options.height);
    if (isSimulated()) Calendar::simulate(*options.simulatedStart);
    DataFolder::open(options.dataFolder);
    Prefs::open(DataFolder::file("preferences.db"), !isSimulated());
    if (!isSimulated()) {
        window();  // first, so that a machine with no display is told only that
        audio::Mixer::current().openSpeakers();
    }
}

Engine::~Engine() = default;

Engine& Engine::current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

Window& Engine::window() {
    if (!madeWindow) madeWindow.emplace(options.title.c_str(), !isSimulated());
    return *madeWindow;
}

void Engine::run() {
    window();
    EventPump events{*this};
    Stopwatch watch;
    double owed = 0;  // wall time that no step has covered yet
    while (!System::isQuitting()) {
        events.pump();
        const double stepLength = 1.0 / Time::targetFrameRate();
        if (isPaused) {
            draw();
            window().present();
            sleepFor(0.1);
            // This lap goes to the real clock and not to `owed`, so the game does not race to
            // catch up after a pause.
            passTime(watch.lap());
            continue;
        }
        // At 60 steps a second the cap is 83 ms: after a stall of 2 s the rest is dropped.
        owed = std::min(owed + watch.lap(), mostStepsPerPicture * stepLength);
        // A step may come a little early or late, so that one step meets each refresh of a display
        // whose rate is about ours.
        const int steps = int(owed / stepLength + 0.25);
        if (steps == 0) {
            sleepFor(stepLength - owed);
            continue;
        }
        for (int i = 1; i <= steps && !System::isQuitting(); ++i) step(i == steps);
        // The debt may go below zero: a step taken at 0.8 of its length leaves -0.2, which the
        // next laps pay back.
        owed -= steps * stepLength;
        window().present();
    }
    quit();
}

void Engine::step(bool drawing) {
    if (isSimulated()) Http::waitForNewRequests(requestGraceSeconds);
    // Must come before `Input::beginFrame`, which ramps the key axis by this step's length.
    Time::beginStep();
    Input::beginFrame();
    ui::Dispatcher::frame();
    Native::deliverMessages();
    Http::poll();

    world.runStarts();
    world.runUpdates();
    world.runStarts();
    world.scheduler.runDue();
    world.runStarts();
    ui::Element::settleLayouts();
    world.runLateUpdates();
    ui::Element::settleLayouts();
    if (drawing) draw();

    world.scheduler.runEndOfFrame();
    world.runDestruction();
    world.runSceneLoad();
    audio::Mixer::current().step(Time::unscaledDeltaTime());
    Prefs::commit();
}

void Engine::draw() {
    // A simulated engine has made no window yet when it first draws.
    window();
    render::drawScene();
    ui::paintAllCanvases();
}

void Engine::quit() {
    // The notice comes first, so that preferences written in answer to it are still committed.
    world.notifyQuit();
    Prefs::commit(true);
}

void Engine::setPaused(bool paused) {
    // Repeated notices of the same state end here.
    if (std::exchange(isPaused, paused) == paused) return;
    // No frame begins during the pause, so the releases show in the first frame after it.
    if (paused) Input::feedReleaseAll();
    audio::Mixer::current().setPaused(paused);
    world.notifyPause(paused);
    Prefs::commit();
}

void Engine::passTime(double seconds) {
    // Moves the real clock alone; scaled time, the deltas and the frame count stay.
    Time::passRealTime(seconds);
}

}  // namespace engine
