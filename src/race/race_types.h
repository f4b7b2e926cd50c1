#pragma once

#include "app/enums.h"
#include "engine/core/math.h"

namespace race {

using app::AIType, app::CarStatus, app::CarType, app::CollisionType;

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
