/*
 * Runs the engine's life, clock and input for a scripted player. Building an engine and starting
 * the game are two steps, and every new engine needs its own `start` before frames can run. Steps,
 * waits and taps all come down to `frames`, which lets the rider act before the engine moves.
 */
#include "tools/driver.h"

#include "engine/platform/native.h"
#include "engine/prelude.h"

namespace tools {

using engine::Input;
using engine::Json;
using Phase = engine::PointerEvent::Phase;

namespace {

/// The real time at which a stretch of `seconds` from now is over, rounding aside.
double endOf(double seconds) {
    // Frame times are summed, so a second may end at 0.9999999; without the allowance that would
    // cost one frame more.
    return Time::preciseRealTime() + seconds - 1e-5;
}

}  // namespace

Driver::Driver(Options chosen) : options(std::move(chosen)) {
    // The folder is made once and its path kept in the options, so engines made later find the
    // same data.
    if (options.engine.dataFolder.empty())
        options.engine.dataFolder = temporaryFolder.emplace().path;
    // The sink and the subscriptions are in place before `launch`, so nothing told while the
    // engine is built is lost. They hold `this`, so the driver must not change its address.
    options.engine.logSink = [this](const engine::LogLine& line) {
        log.push_back(line);
        if (line.level == engine::LogLevel::error) errors.push_back(line.text);
    };
    engine::Native::called.add(&subscriptions, [this](const std::string& method, const Json& args) {
        calls.push_back({method, args});
    });
    engine::System::urlOpened.add(&subscriptions, [this](const std::string& url) {
        calls.push_back({"openUrl", Json::array({url})});
    });
    launch();
}

Driver::~Driver() {
    // There is no engine here if building one failed during a relaunch.
    if (running) running->quit();
}

void Driver::launch() {
    if (rider) rider.emplace();  // the new engine holds nothing down
    running.emplace(options.engine);
    started = false;
}

void Driver::start(const std::optional<std::string>& scene) {
    if (started) throw std::runtime_error("the game has already started");
    scenes::GameOptions game = options.game;
    if (scene) game.scene = *scene;
    scenes::startGame(game);
    // Set only once the setup has succeeded, and before `frames`, which refuses to run without it.
    started = true;
    frames();
}

void Driver::relaunch(double laterSeconds) {
    // Worked out while the old engine still runs, as the new start counts from its time. Parts of
    // a second are cut off: 1.9 adds 1.
    options.engine.simulatedStart = Calendar::now().addSeconds(std::int64_t(laterSeconds));
    running->quit();
    running.reset();
    launch();
}

void Driver::kill(double laterSeconds) {
    options.engine.simulatedStart = Calendar::now().addSeconds(std::int64_t(laterSeconds));
    running.reset();
    launch();
}

void Driver::frames(int count) {
    if (!started) throw std::runtime_error("the game has not been started");
    for (int i = 0; i < count; ++i) {
        if (rider) rider->update();
        running->step();
    }
}

void Driver::step(double seconds) {
    const double end = endOf(seconds);
    do {
        frames();
    } while (Time::preciseRealTime() < end);
}

bool Driver::stepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the time: if it holds at once no frame is run, and if it
    // comes true on the last frame that still counts.
    for (const double end = endOf(limitSeconds); !condition(); frames()) {
        if (Time::preciseRealTime() >= end) return false;
    }
    return true;
}

void Driver::away(double seconds) {
    running->setPaused(true);
    // The time passes between the two notices, so the game meets it as time spent in the
    // background. No frame is run.
    running->passTime(seconds);
    running->setPaused(false);
}

void Driver::ride(bool on) {
    if (on && !rider) rider.emplace();
    if (!on && rider) {
        rider->release();
        rider.reset();
    }
}

void Driver::pointer(Phase phase, Vec2 pixel) {
    // The engine counts from the bottom: on a screen 720 high, 100 from the top becomes 620.
    Input::feedPointer({phase, {pixel.x, float(engine::Screen::height()) - pixel.y}});
}

void Driver::tap(Vec2 pixel) {
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        pointer(phase, pixel);
        frames();
    }
}

void Driver::tap(engine::Key key) {
    for (const bool down : {true, false}) {
        Input::feedKey(key, down);
        frames();
    }
}

}  // namespace tools
