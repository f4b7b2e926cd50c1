#pragma once

#include <cstdint>

#include "engine/core/static.h"

namespace engine {

namespace detail {

struct Clocks {
    double scaled = 0, real = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int frameRate = 60;
    std::int64_t frame = 0;
};

}  // namespace detail

/// The two clocks of the game, in seconds since the engine started. Every step lasts exactly
/// 1 / the target frame rate of real time, whatever the machine.
struct Time {
    /// Scaled time: it stands still while the time scale is 0.
    static float time() { return float(clocks->scaled); }
    static float deltaTime() { return clocks->delta; }
    static float realTime() { return float(clocks->real); }
    static float unscaledDeltaTime() { return clocks->unscaledDelta; }
    static double preciseTime() { return clocks->scaled; }
    static double preciseRealTime() { return clocks->real; }
    static std::int64_t frameCount() { return clocks->frame; }

    /// A new scale takes effect with the next step.
    static float timeScale() { return clocks->scale; }
    static void timeScale(float scale) { clocks->scale = scale; }
    static int targetFrameRate() { return clocks->frameRate; }
    static void targetFrameRate(int stepsPerSecond) { clocks->frameRate = stepsPerSecond; }

private:
    friend class Engine;

    static void beginStep() {
        const double step = 1.0 / clocks->frameRate;
        clocks->unscaledDelta = float(step);
        clocks->delta = float(step * clocks->scale);
        clocks->real += step;
        clocks->scaled += step * clocks->scale;
        ++clocks->frame;
    }
    static void passRealTime(double seconds) { clocks->real += seconds; }

    static inline Static<detail::Clocks> clocks;
};

}  // namespace engine
