#pragma once

#include <cstdint>

namespace engine {

/// Our own fixed generator, ranges included: a seed gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t next();
    /// 0 to 1, both included.
    float value() { return float(next() >> 8) / float((1 << 24) - 1); }
    /// `low` included, `high` not; `low` when the range is empty.
    int range(int low, int high);
    /// Both ends included.
    float range(float low, float high) { return low + (high - low) * value(); }

private:
    std::uint64_t state;
};

/// The running engine's generator, for the game's rules. What is only seen or heard (particles,
/// scenery) draws from a generator of its own, so that drawing never changes a run.
struct Random {
    static RandomGenerator& generator();
    static void seed(std::uint64_t seed) { generator() = RandomGenerator{seed}; }
    static float value() { return generator().value(); }
    static int range(int low, int high) { return generator().range(low, high); }
    static float range(float low, float high) { return generator().range(low, high); }
};

}  // namespace engine
