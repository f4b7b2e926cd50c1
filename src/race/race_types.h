#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace race {

NAMED_ENUM(CarType, PLAYER, OPPONENT)
NAMED_ENUM(CarStatus, BLINKING, CRASHED, SMALL_HIT, NORMAL)
/// The side of the bike on which a touching vehicle lies; `NONE` also stands for the road's edge.
NAMED_ENUM(CollisionType, LEFT, RIGHT, FRONT, BACK, NONE)
NAMED_ENUM(AIType, NORMAL, SPORT, LONG, POLICE, RACER)

/// What a road user covers of the road plane: x across it and y along it (the world's z).
struct Footprint {
    engine::Vec2 min, max;

    static Footprint around(engine::Vec2 centre, engine::Vec2 halfSize) {
        return {centre - halfSize, centre + halfSize};
    }
    /// Touching edges do not count.
    bool overlaps(const Footprint& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
};

/// The side of the bike that an overlapping vehicle touches: where the overlap is shallowest.
CollisionType contactSide(const Footprint& bike, const Footprint& vehicle);

}  // namespace race
