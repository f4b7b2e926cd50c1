#pragma once

// The modelling kit's raw material. Every solid comes white, shaded and with its faces outward,
// whichever way round its outline was written; `sides` and `steps` are what it costs.

#include <vector>

#include "art/kit/shape.h"

namespace art {

using Path = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

enum class Ends { Closed, Open };

/// A flat face, convex or not, seen from where its corners run clockwise.
Shape polygon(const Path& corners);
/// In the plane y = 0, facing up, with texture coordinates (0, 0) at the far left corner.
Shape plane(Vec2 size, int columns = 1, int rows = 1);
/// In the plane y = 0, facing up.
Shape disc(float radius, int sides);

/// Centred on the origin. 12 triangles, or 44 with its edges cut by `bevel`.
Shape box(Vec3 size, float bevel = 0);
Shape boxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel = 0);
/// A bar of `section` (width across x, height) from one point to another.
Shape beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);
Shape ellipsoid(Vec3 radii, int sides = 8);
Shape cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Ends ends = Ends::Closed);
Shape cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
           Ends ends = Ends::Closed);

/// Spins {radius, y} points about the y axis. Going up the outside of a vase, faces look outward;
/// a radius of 0 closes an end.
Shape lathe(const Outline& profile, int sides);
/// A side view given as {z, y} points, convex or not, made `width` thick about x = 0.
Shape extrude(const Outline& sideView, float width, float bevel = 0);
Shape tube(const Path& path, float radius, int sides = 6, Ends ends = Ends::Closed);
/// With a radius for each point of the path.
Shape tube(const Path& path, const std::vector<float>& radii, int sides = 6,
           Ends ends = Ends::Closed);
/// A skin over closed rings that all have the same number of points.
Shape loft(const std::vector<Path>& rings, Ends ends = Ends::Closed);
/// An open skin over rows of equal length. With the rows running to the right and following each
/// other upward, it faces the viewer.
Shape sheet(const std::vector<Path>& rows);

/// A slice across a body that runs along z.
struct Section {
    float z = 0, bottom = 0, top = 0, halfWidth = 0;
    float squareness = 2.5f;  // 1 a diamond, 2 an ellipse, 8 nearly a rectangle
    float taper = 0;          // above 0 narrower at the top, below 0 at the bottom; up to 1
};
/// A rounded body (a tank, a seat, a cab) through its sections, with `steps` rings from each to
/// the next.
Shape hull(const std::vector<Section>& sections, int sides = 12, int steps = 1);

/// A smooth line through the points, with `steps` segments from each to the next.
Path spline(const Path& points, int steps);
Outline spline(const Outline& points, int steps);
/// Replaces every corner of a closed outline by a curve of `steps` segments that begins `radius`
/// before it.
Outline rounded(const Outline& outline, float radius, int steps = 2);
/// `steps` + 1 points of a circle; 0 degrees is along the first axis, 90 along the second.
Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);

}  // namespace art
