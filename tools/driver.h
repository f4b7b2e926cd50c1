#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/ui/inspection.h"
#include "scenes/game_setup.h"
#include "tools/temporary_folder.h"
#include "tools/test_rider.h"

namespace tools {

/// Plays the real game with no display, on a simulated clock. What cannot be done throws.
/// Pixels count from the top left.
class Driver {
public:
    struct Options {
        /// With no data folder a fresh temporary one is used.
        engine::EngineOptions engine{.simulatedStart = engine::DateTime::of(2026, 3, 1, 12)};
        scenes::GameOptions game;
    };
    struct Call {
        std::string method;
        engine::Json args;
    };

    /// The engine runs from here on, so that preferences can be set; the game waits for `start`.
    explicit Driver(Options options);
    Driver() : Driver(Options{}) {}
    /// Quits in the ordinary way.
    ~Driver();

    /// `scene` stands in for the one of the options.
    void start(const std::optional<std::string>& scene = {});
    /// Quits, and makes a new engine on the same data `laterSeconds` on; `start` it again.
    void relaunch(double laterSeconds = 0);
    /// As `relaunch`, but the old engine is dropped as a killed process ends: no quit notice, and
    /// nothing stored beyond what the last frame committed.
    void kill(double laterSeconds = 0);
    /// Runs this much real time, and at least one frame.
    void step(double seconds);
    void frames(int count = 1);
    /// Steps until `condition` holds; false if it still does not after `limitSeconds`.
    bool stepUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Sends the app to the background for a while, and brings it back.
    void away(double seconds);
    /// While on, the test rider works the controls before every frame; off, it lets go of them.
    void ride(bool on);
    bool isRiding() const { return rider.has_value(); }
    /// The test rider while it rides, to be told how to ride.
    TestRider* testRider() { return rider ? &*rider : nullptr; }

    void pointer(engine::PointerEvent::Phase phase, engine::Vec2 pixel);
    /// Presses and releases, a frame each.
    void tap(engine::Vec2 pixel);
    void tap(engine::Key key);

    /// Every enabled control that a tap would reach now, at pixels from the top left.
    std::vector<engine::ui::ControlInfo> controls() const;
    /// Taps the first of those bound to `handler` that has `word` as a name in its path or as its
    /// text, and runs two frames. Throws when there is none.
    void press(const std::string& handler, const std::string& word = {});
    std::vector<engine::ui::TextInfo> texts() const;

    /// Draws the frame as it stands.
    engine::render::Bitmap picture();
    /// Steps, and gives what was heard.
    engine::audio::Samples listen(double seconds);

    struct BenchFigures {
        double fps = 0, worstFrameMs = 0, stepMs = 0;  // stepMs: the mean, drawing aside
        int drawCalls = 0, triangles = 0;              // the most in a frame
    };
    /// Steps and draws every frame to completion.
    BenchFigures bench(double seconds);

    engine::Json state() const;
    /// These two give what has gathered since they were last asked.
    std::vector<Call> takeCalls() { return std::exchange(calls, {}); }
    std::vector<engine::LogLine> takeLog() { return std::exchange(log, {}); }
    /// Every error ever logged, whatever has been taken.
    std::vector<std::string> errors;

private:
    void launch();

    Options options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::vector<engine::LogLine> log;
    std::vector<Call> calls;
    engine::Object subscriptions;
    std::optional<engine::Engine> running;
    std::optional<TestRider> rider;
    bool started = false;
};

}  // namespace tools
