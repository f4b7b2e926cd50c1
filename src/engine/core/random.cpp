#include "engine/core/random.h"

#include "engine/core/static.h"

namespace engine {
namespace {

Static<RandomGenerator> shared{RandomGenerator{1}};

}  // namespace

std::uint32_t RandomGenerator::next() {
    // A counter with an odd step, scrambled: neighbouring seeds give unrelated sequences.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
    return std::uint32_t(mixed >> 32);
}

int RandomGenerator::range(int low, int high) {
    if (high <= low) return low;
    const auto span = std::uint64_t(std::int64_t(high) - low);
    return int(low + std::int64_t(next() * span >> 32));
}

RandomGenerator& Random::generator() {
    return shared;
}

}  // namespace engine
