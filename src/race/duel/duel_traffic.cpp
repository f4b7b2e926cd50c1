/*
 * Draws the duel's traffic pattern from a seed and works out where a vehicle stands at a given
 * time. duelPattern() packs the vehicles into slots on four lanes; duelPlace() repeats that
 * pattern along the road without keeping any state.
 */
#include "race/duel/duel_traffic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"

namespace race {

DuelPattern duelPattern(int seed, float speed, std::span<const DuelVehicleShape> vehicles) {
    // Each draw shifts the ones after it, so changing their order or number alters the whole
    // pattern for that seed.
    engine::RandomGenerator random{std::uint32_t(seed)};
    float laneLengths[4] = {};
    DuelPattern pattern;
    pattern.slots.reserve(vehicles.size());
    for (const DuelVehicleShape& vehicle : vehicles) {
        // The shortest lane so far takes the vehicle, and the lowest index wins a tie.
        const int lane = int(std::min_element(std::begin(laneLengths), std::end(laneLengths)) -
                             std::begin(laneLengths));
        const float h = vehicle.halfLength;
        const float low = 2 * h + 40 + 40 * speed;
        const float slot = random.range(low, low + 40 + 100 * speed);
        DuelSlot placed;
        placed.lane = lane;
        placed.phase = random.range(0.f, 40.f);
        // Keeping half a length free at both ends stops neighbours in a lane from touching while
        // they sway.
        placed.min = laneLengths[lane] + h;
        placed.max = laneLengths[lane] + slot - h;
        placed.xOffset = vehicle.level < 3 ? 0.f : random.range(-0.4f, 0.4f);
        laneLengths[lane] += slot;
        pattern.slots.push_back(placed);
    }
    pattern.totalLength = *std::max_element(std::begin(laneLengths), std::end(laneLengths));
    return pattern;
}

DuelPlace duelPlace(const DuelSlot& slot, float totalLength, float clock, float globalSpeed,
                    float roadOffset, float riderZ) {
    const float sway = (std::sin((clock + slot.phase) * 0.1f) + 1) / 2;
    const float d = clock * globalSpeed + roadOffset + slot.min + sway * (slot.max - slot.min);
    if (!(totalLength > 0)) return {0, slot.lane, d};
    // Picks the first repetition at or beyond 120 units behind the rider: d = 50, riderZ = 1000
    // and a length of 300 give 2.77, so 3, and z = 950.
    const float periods = std::ceil((riderZ - 120 - d) / totalLength);
    // Far outside any ride the count would not fit; the pattern's first period stands in.
    const int f = std::isfinite(periods) && std::abs(periods) < 1e6f ? int(periods) : 0;
    // Each repetition shifts the lane by one. The second remainder handles negative counts: -3 and
    // lane 1 give lane 2.
    const int lane = ((f + slot.lane) % 4 + 4) % 4;
    return {f, lane, d + totalLength * float(f)};
}

}  // namespace race
