#pragma once

// A duel's traffic is a fixed pattern that both riders meet alike: each vehicle has a slot on one
// of the four lanes, drawn once from the match's seed, and its place is a pure function of the
// run clock, the match's speed and the road's loops.

#include <span>
#include <vector>

namespace race {

/// What the pattern needs to know of a vehicle.
struct DuelVehicleShape {
    float halfLength = 2;
    int level = 1;
};

/// One vehicle's slot in the first period of the pattern.
struct DuelSlot {
    int lane = 0;
    float min = 0, max = 0;  // along the road
    float phase = 0;         // of its sway inside the slot, 0..40
    float xOffset = 0;       // sideways, for the vehicles of level 3 and up
};

struct DuelPattern {
    std::vector<DuelSlot> slots;  // in the order of the vehicles
    float totalLength = 0;        // the period: the longest lane
};

/// The same seed, speed and vehicles give the same pattern on every machine.
DuelPattern duelPattern(int seed, float speed, std::span<const DuelVehicleShape> vehicles);

/// Where a vehicle is: the repetition of the pattern nearest behind the rider that shows it, the
/// lane it takes there, and its distance along the road.
struct DuelPlace {
    int repetition = 0;
    int lane = 0;
    float z = 0;
};
/// `roadOffset` is what the road's loops have taken back; `riderZ` is the rider's place.
DuelPlace duelPlace(const DuelSlot& slot, float totalLength, float clock, float globalSpeed,
                    float roadOffset, float riderZ);

}  // namespace race
