#pragma once

namespace race {

/// Times the second of flicker after a bike's recovery or before a wreck vanishes.
struct BlinkClock {
    static constexpr float singleblinkDuration = 0.1f, invulnerableDuration = 1;

    float currentBlinkDuration = 0, totalBlinkDuration = 0;

    /// True when the look is to flip in this frame.
    bool advance(float frameTime) {
        const bool flips = currentBlinkDuration > singleblinkDuration;
        if (flips) currentBlinkDuration = 0;
        currentBlinkDuration += frameTime;
        totalBlinkDuration += frameTime;
        return flips;
    }
    bool isOver() const { return totalBlinkDuration >= invulnerableDuration; }
};

}  // namespace race
