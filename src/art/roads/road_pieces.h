#pragma once

#include <vector>

#include "art/kit/shape.h"
#include "engine/prelude.h"

namespace art {

/// The four landscapes that roads run through.
enum class Landscape { Village, Desert, Winter, City };

/// One stretch of road, as shapes for each way they are drawn. It runs along +z from z = 0.
struct TilePieces {
    Shape road;       // asphalt and its marks, level with y = 0
    Shape scenery;    // all that stands beside and over the road
    Shape lamplight;  // pools of lamp light on the ground, shown after dark
    Shape far;        // the scenery's far version: its big masses alone
};

inline constexpr float tileLength = 60;
/// The road's half width, to the outer edge line; the bike stays within 6.
inline constexpr float roadHalfWidth = 6.6f;

/// Tile `kind` (0 to 3) of a landscape; 0 is the plain stretch that the loop starts and ends on.
TilePieces roadTile(Landscape landscape, int kind);
/// The far silhouette round the horizon: hills, mesas, peaks or a skyline.
Shape horizon(Landscape landscape);
/// A train of a locomotive and wagons, facing +z, for the railway beside the village road.
Shape train();

}  // namespace art
