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

/// What a tile is built round (its kind: fields, a farm, a bridge...) and which of that kind's
/// dressings it wears: another side of the road, other colours, another scatter.
struct TileDesign {
    int kind = 0;
    int variant = 0;

    bool operator==(const TileDesign&) const = default;
};

/// The tiles of a landscape's loop in the order they follow each other, each design once, so that
/// nothing beside the road comes back before the loop does. The first is where it starts and ends.
std::vector<TileDesign> tileLoop(Landscape landscape);
TilePieces roadTile(Landscape landscape, TileDesign design);
/// The far silhouette round the horizon: hills, mesas, peaks or a skyline.
Shape horizon(Landscape landscape);
/// A train of a locomotive and wagons, facing +z, for the railway beside the village road.
Shape train();
/// Where the village railway's middle runs, across x.
inline constexpr float railwayX = 19;

}  // namespace art
