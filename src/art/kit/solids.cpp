/*
 * Builds models from two basic operations: `skin` joins rows of points with triangles, and
 * `addCap` fills a ring. `solid` puts them together and uses the volume's sign to turn the faces
 * outward; most closed shapes only prepare rings for it and then choose how sharply to shade.
 * `plane`, `lathe` and `sheet` use the skin alone, so there the order of the points decides which
 * side is the front. Leftover points without a face vanish when `smooth` rebuilds the list.
 */
#include "art/kit/solids.h"

#include <numeric>

namespace art {
namespace {

using engine::normalized;

/// Leaves out a face with no area, as at the pole of a lathe.
void addFace(Shape& shape, std::size_t a, std::size_t b, std::size_t c) {
    const Vec3 corner = shape.points[a].position;
    const Vec3 face =
        glm::cross(shape.points[b].position - corner, shape.points[c].position - corner);
    // Compares the square of twice the area, so the cut-off for twice the area is 1e-8.
    if (glm::dot(face, face) < 1e-16f) return;
    for (const std::size_t index : {a, b, c}) shape.indices.push_back(std::uint32_t(index));
}

/// Points out of the side from which the corners run clockwise.
Vec3 areaVector(const Path& corners) {
    // Adds up a fan of triangles from the first corner. Parts outside a concave ring cancel out,
    // so the sum is twice the true area: (0, 0), (1, 0), (1, 1), (0, 1) gives (0, 0, 2).
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

/// Fills a ring by cutting off one ear after another.
void addCap(Shape& shape, const Path& corners) {
    const Vec3 area = areaVector(corners);
    // A ring shrunk to a point, such as the tip of a cone, needs no cap.
    if (glm::dot(area, area) < 1e-16f) return;
    const Vec3 normal = glm::normalize(area);
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    const std::size_t base = shape.points.size();
    // The cap gets its own points, apart from the skin's, with the normal of the whole ring.
    for (const Vec3 corner : corners) shape.points.push_back({corner, normal});
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size(), tip = (at + 1) % count;
        const std::size_t a = left[at % count], b = left[tip], c = left[(at + 2) % count];
        // An ear is a convex corner whose triangle holds no other remaining corner. The last test
        // uses `>=`, so a corner lying right on the new cut from c to a also blocks it.
        const bool isEar = turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::size_t p) {
                               return p != a && p != b && p != c && turn(a, b, p) > 0 &&
                                      turn(b, c, p) > 0 && turn(c, a, p) >= 0;
                           });
        // Moving on after each try spreads the cuts round the ring instead of fanning them from
        // one corner.
        at = tip;
        // After more misses than there are corners left, the corner is cut anyway. That guarantees
        // an end for rings with doubled or crossing corners; with 4 left, the fifth miss in a row
        // cuts.
        if (!isEar && ++misses <= count) continue;
        addFace(shape, base + a, base + b, base + c);
        left.erase(left.begin() + std::ptrdiff_t(tip));
        misses = 0;
    }
}

Shape skin(const std::vector<Path>& rows, bool wraps) {
    Shape shape;
    // Throws when there are no rows at all.
    const std::size_t width = rows.at(0).size();
    for (const Path& row : rows) {
        if (row.size() != width) throw std::invalid_argument("rows of unequal length");
        for (const Vec3 point : row) shape.points.push_back({point});
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        // A wrapped row has one more gap, from its last point back to its first. With a width of
        // 4, row 1 and i = 3, a is 7 and b is 4.
        for (std::size_t i = 0; i + (wraps ? 0 : 1) < width; ++i) {
            const std::size_t a = row * width + i, b = row * width + (i + 1) % width;
            // The two halves are split the opposite way, so that a symmetric body shades evenly.
            if (i < width / 2) {
                addFace(shape, a, a + width, b + width);
                addFace(shape, a, b + width, b);
            } else {
                addFace(shape, a, a + width, b);
                addFace(shape, b, a + width, b + width);
            }
        }
    }
    return shape;
}

// Six times the volume, positive when the faces look outward. Measuring from the shape's first
// point keeps rounding small for a body far from the origin.
float signedVolume(const Shape& shape) {
    float sum = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) {
            return shape.points[shape.indices[i + n]].position - shape.points[0].position;
        };
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return sum;
}

/// A loft before it is shaded.
Shape solid(const std::vector<Path>& rings, Ends ends) {
    Shape shape = skin(rings, true);
    const std::size_t skinIndices = shape.indices.size();
    // Both caps are added even for open ends, because the sign of the volume means something only
    // for a closed body.
    addCap(shape, rings.front());
    // The last ring runs backward so that its cap looks the opposite way from the first.
    addCap(shape, Path(rings.back().rbegin(), rings.back().rend()));
    if (signedVolume(shape) < 0) shape.insideOut();
    // The skin's indices come first and `insideOut` only swaps within triangles, so cutting the
    // list here removes exactly the caps.
    if (ends == Ends::Open) shape.indices.resize(skinIndices);
    return shape;
}

/// Round things stay round down to five sides, and their ends stay sharp.
constexpr float roundCrease = 75;

Vec2 onCircle(float turns) {
    return {std::cos(turns * 2 * engine::pi), std::sin(turns * 2 * engine::pi)};
}

// Moves each corner along the sum of its two edge normals, scaled so that both edges shift by
// `distance`. At a right angle, 0.1 moves the corner by 0.1 along each axis.
Outline inset(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    Path flat;
    for (const Vec2 point : outline) flat.emplace_back(point, 0);
    const float inward = areaVector(flat).z > 0 ? distance : -distance;
    const auto leftOf = [](Vec2 edge) { return Vec2{normalized({-edge.y, edge.x, 0})}; };
    Outline inner;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = leftOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = leftOf(outline[(i + 1) % count] - outline[i]);
        // The floor keeps a very sharp corner from shooting far inward.
        const float mitre = std::max(1 + glm::dot(before, after), 0.5f);
        inner.push_back(outline[i] + (before + after) * (inward / mitre));
    }
    return inner;
}

// An outline's first number becomes z and its second y.
Path sideRing(const Outline& sideView, float x) {
    Path ring;
    for (const Vec2 point : sideView) ring.emplace_back(x, point.y, point.x);
    return ring;
}

Path sectionRing(const Section& section, int sides) {
    const auto bulged = [&](float value) {
        // A cosine that should be zero comes out near 4e-8, and a small exponent would blow it up:
        // at squareness 8 it would become about 0.014.
        if (std::abs(value) < 1e-4f) return 0.0f;
        return std::copysign(std::pow(std::abs(value), 2 / section.squareness), value);
    };
    Path ring;
    for (int i = 0; i < sides; ++i) {
        const Vec2 round = onCircle(float(i) / float(sides));
        const float height = (bulged(round.x) + 1) / 2;
        // Counts from the end that stays full. A taper of 0.3 leaves 0.7 of the width at the top,
        // and -0.3 leaves 0.7 at the bottom.
        const float narrowing = section.taper * (section.taper > 0 ? height : height - 1);
        ring.emplace_back(bulged(round.y) * section.halfWidth * (1 - narrowing),
                          lerp(section.bottom, section.top, height), section.z);
    }
    return ring;
}

// A cubic curve that passes through each given point, where neighbouring pieces share a slope. It
// returns (n - 1) * steps + 1 points, so 4 points with 3 steps give 10; fewer than 3 points or 2
// steps return the input.
template <class Point>
std::vector<Point> throughPoints(const std::vector<Point>& points, int steps) {
    if (points.size() < 3 || steps < 2) return points;
    // A slope no steeper than the shorter neighbouring span allows keeps the line from looping.
    const auto slope = [&](std::size_t i) {
        if (i == 0) return points[1] - points[0];
        if (i + 1 == points.size()) return points[i] - points[i - 1];
        const Point mean = (points[i + 1] - points[i - 1]) / 2.0f;
        // With spans of 1 and 9 in a straight line the mean slope is 5, and this limit cuts it to
        // 1.5.
        const float limit = 1.5f * std::min(glm::distance(points[i], points[i - 1]),
                                            glm::distance(points[i], points[i + 1]));
        return glm::length(mean) > limit ? glm::normalize(mean) * limit : mean;
    };
    std::vector<Point> line;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps), u = 1 - t;
            line.push_back(lerp(points[i], points[i + 1], t * t * (3 - 2 * t)) +
                           slope(i) * (t * u * u) - slope(i + 1) * (t * t * u));
        }
    }
    line.push_back(points.back());
    return line;
}

}  // namespace

Shape polygon(const Path& corners) {
    Shape shape;
    addCap(shape, corners);
    return shape;
}

Shape plane(Vec2 size, int columns, int rows) {
    std::vector<Path> grid(std::size_t(rows + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            grid[std::size_t(row)].emplace_back(size.x * (float(column) / float(columns) - 0.5f), 0,
                                                size.y * (float(row) / float(rows) - 0.5f));
        }
    }
    // The points keep their default normal, straight up, so no smoothing is needed. Both counts
    // must be at least 1, as they divide.
    return skin(grid, false).mapTexture([&](Vec3 at) {
        return Vec2{0.5f + at.x / size.x, 0.5f - at.z / size.y};
    });
}

Shape disc(float radius, int sides) {
    // Running from the rim to the centre is what makes it face up.
    return lathe({{radius, 0}, {0, 0}}, sides);
}

Shape box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    if (bevel <= 0) {
        return extrude({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}, {-half.z, half.y}},
                       size.x);
    }
    // Half the size of the flat faces. The floor of 5% keeps a bevel larger than the box from
    // turning it inside out.
    const Vec3 core = glm::max(half - bevel, half * 0.05f);
    const auto ring = [&](float x, float y, float z) {
        return sideRing({{core.z, y},
                         {z, core.y},
                         {z, -core.y},
                         {core.z, -y},
                         {-core.z, -y},
                         {-z, -core.y},
                         {-z, core.y},
                         {-core.z, y}},
                        x);
    };
    // In the end rings pairs of corners coincide, which turns the corner pieces into single
    // triangles: 12 at each end, 16 between and 2 for each cap make 44.
    return solid({ring(-half.x, core.y, core.z), ring(-core.x, half.y, half.z),
                  ring(core.x, half.y, half.z), ring(half.x, core.y, core.z)},
                 Ends::Closed)
        .flat();
}

Shape boxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel) {
    return box(glm::abs(oppositeCorner - corner), bevel).move((corner + oppositeCorner) / 2.0f);
}

Shape beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    // A beam along x has no cross product with x, so it falls back to y as its up direction.
    const Vec3 along = to - from, up = glm::cross(along, Vec3{1, 0, 0});
    return box({section, glm::length(along)}, bevel)
        .turn(engine::lookRotation(along, glm::length(up) > 1e-6f ? up : Vec3{0, 1, 0}))
        .move((from + to) / 2.0f);
}

Shape ellipsoid(Vec3 radii, int sides) {
    Outline profile = arc({0, 0}, 1, -90, 90, std::max(2, (sides + 1) / 2));
    // The cosine of 90 degrees isn't exactly zero in floats; setting it closes the poles to true
    // points.
    profile.front().x = profile.back().x = 0;
    Shape ball = lathe(profile, sides).smooth(180);
    // On a unit ball the position is the normal. This must come before `scale`, which then turns
    // the normals correctly for the ellipsoid.
    for (Shape::Point& point : ball.points) point.normal = point.position;
    return ball.scale(radii);
}

Shape cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
    return cone(from, to, radius, radius, sides, ends);
}

Shape cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
    return tube({from, to}, std::vector{fromRadius, toRadius}, sides, ends);
}

Shape lathe(const Outline& profile, int sides) {
    std::vector<Path> rings;
    for (const Vec2 point : profile) {
        Path& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const Vec2 round = onCircle(float(i) / float(sides)) * point.x;
            ring.emplace_back(round.x, point.y, round.y);
        }
    }
    // Fewer sides bend more at each edge, so they need a wider crease: 5 sides give 75 degrees, 6
    // give 62.5, and from 8 on it stays at 50.
    return skin(rings, true).smooth(clamp(375 / float(sides), 50, roundCrease));
}

Shape extrude(const Outline& sideView, float width, float bevel) {
    const float half = width / 2;
    if (bevel <= 0) {
        return solid({sideRing(sideView, -half), sideRing(sideView, half)}, Ends::Closed)
            .smooth(32);
    }
    const Outline inner = inset(sideView, bevel);
    const float core = std::max(half - bevel, 0.0f);
    // The end rings are inset and the full outline begins a bevel's width further in, which cuts
    // the edges round both ends.
    return solid({sideRing(inner, -half), sideRing(sideView, -core), sideRing(sideView, core),
                  sideRing(inner, half)},
                 Ends::Closed)
        .smooth(32);
}

Shape tube(const Path& path, float radius, int sides, Ends ends) {
    return tube(path, std::vector(path.size(), radius), sides, ends);
}

Shape tube(const Path& path, const std::vector<float>& radii, int sides, Ends ends) {
    std::vector<Path> rings;
    // Carried from ring to ring and only straightened against the new direction, so the tube
    // doesn't twist along a bend.
    Vec3 across{1, 0, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions before and after the point. At an end the clamped index makes
        // one difference zero, so this relies on `normalized` accepting a zero vector.
        const Vec3 along = normalized(normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                      normalized(path[i] - path[i > 0 ? i - 1 : 0]));
        // When the tube runs nearly along `across`, nothing would remain to project, so its axes
        // are rotated: x becomes y.
        if (std::abs(glm::dot(across, along)) > 0.99f) across = {across.z, across.x, across.y};
        across = normalized(across - along * glm::dot(across, along));
        const Vec3 over = glm::cross(along, across);
        Path& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 round = onCircle(float(side) / float(sides)) * radii.at(i);
            ring.push_back(path[i] + across * round.x + over * round.y);
        }
    }
    // An open tube of three sides bends by 120 degrees at each edge, and 125 still shades it
    // round.
    return solid(rings, ends).smooth(ends == Ends::Open ? 125 : roundCrease);
}

Shape loft(const std::vector<Path>& rings, Ends ends) {
    return solid(rings, ends).smooth();
}

Shape sheet(const std::vector<Path>& rows) {
    return skin(rows, false).smooth();
}

Shape hull(const std::vector<Section>& sections, int sides, int steps) {
    // A rail follows one corner through all the sections. The rails are smoothed lengthwise and
    // then turned back into rings, so sections may lie far apart.
    std::vector<Path> rails{std::size_t(sides)};
    for (const Section& section : sections) {
        const Path ring = sectionRing(section, sides);
        for (std::size_t i = 0; i < ring.size(); ++i) rails[i].push_back(ring[i]);
    }
    std::vector<Path> rings;
    for (const Path& rail : rails) {
        const Path line = spline(rail, steps);
        rings.resize(line.size());
        for (std::size_t i = 0; i < line.size(); ++i) rings[i].push_back(line[i]);
    }
    return solid(rings, Ends::Closed).smooth(62);
}

Path spline(const Path& points, int steps) {
    return throughPoints(points, steps);
}

Outline spline(const Outline& points, int steps) {
    return throughPoints(points, steps);
}

// Each corner becomes `steps` + 1 points, so a square with 2 steps has 12. A cut takes at most
// 0.45 of an edge, which keeps the curves at its two ends apart.
Outline rounded(const Outline& outline, float radius, int steps) {
    if (steps < 1) return outline;
    Outline result;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto toward = [&](Vec2 other) {
            return lerp(corner, other, std::min(radius / glm::distance(corner, other), 0.45f));
        };
        const Vec2 from = toward(outline[(i + count - 1) % count]);
        const Vec2 to = toward(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            result.push_back(lerp(lerp(from, corner, t), lerp(corner, to, t), t));
        }
    }
    return result;
}

// Both ends are included, so a full circle repeats its first point.
Outline arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline points;
    for (int i = 0; i <= steps; ++i) {
        const float degrees = lerp(fromDegrees, toDegrees, float(i) / float(steps));
        points.push_back(centre + onCircle(degrees / 360) * radius);
    }
    return points;
}

}  // namespace art
