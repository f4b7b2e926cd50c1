/*
 * Edits a triangle list made of points and of indices that name three points a triangle. Changes
 * of place or colour rewrite the points alone, while smoothing, face painting and face removal
 * rebuild the point list and renumber the indices to match. Reflections and backs are made by
 * changing a copy and adding it. Tests and colour functions see the shape as it stands at the
 * call, so the order of a chain matters.
 */
#include "art/kit/shape.h"

namespace art {
namespace {

// Marks a point that has no new number yet in a renumbering table.
constexpr std::uint32_t unused = ~0u;

/// As long as twice the face's area.
Vec3 faceVector(const Shape& shape, std::size_t first) {
    const Vec3 a = shape.points[shape.indices[first]].position;
    return glm::cross(shape.points[shape.indices[first + 1]].position - a,
                      shape.points[shape.indices[first + 2]].position - a);
}

// The normal comes from the order of the corners, not from the normals stored in the points, so it
// holds before any smoothing.
bool faceIs(const Shape& shape, std::size_t first, const std::function<bool(Vec3, Vec3)>& test) {
    Vec3 sum{0};
    for (std::size_t i = first; i < first + 3; ++i) sum += shape.points[shape.indices[i]].position;
    return test(sum / 3.0f, engine::normalized(faceVector(shape, first)));
}

// Turns corners (0, 1, 2) into (0, 2, 1), which flips the front. The stored normals stay, so the
// caller has to see to them.
void reverseFaces(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        std::swap(shape.indices[i + 1], shape.indices[i + 2]);
    }
}

void dropUnusedPoints(Shape& shape) {
    std::vector<std::uint32_t> renumbered(shape.points.size(), unused);
    std::vector<Shape::Point> kept;
    for (std::uint32_t& index : shape.indices) {
        // Points are numbered in the order in which faces first use them: indices 4, 2, 4 become
        // 0, 1, 0.
        if (renumbered[index] == unused) {
            renumbered[index] = std::uint32_t(kept.size());
            kept.push_back(shape.points[index]);
        }
        index = renumbered[index];
    }
    shape.points = std::move(kept);
}

/// The shape's corners (positions in `indices`), with those that meet in one place side by side.
std::vector<std::pair<std::uint64_t, std::uint32_t>> cornersByPlace(const Shape& shape) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> corners;
    corners.reserve(shape.indices.size());
    for (std::uint32_t corner = 0; corner < shape.indices.size(); ++corner) {
        // Rounding to a grid of 1/5000 lets corners meet that were computed in different ways: 0.1
        // becomes 500.
        const Vec3 place = shape.points[shape.indices[corner]].position * 5000.0f;
        std::uint64_t key = 0;
        for (int axis = 0; axis < 3; ++axis) {
            key = key * 0x9E3779B97F4A7C15u + std::uint64_t(std::llround(place[axis]));
        }
        corners.emplace_back(key, corner);
    }
    // The corner number breaks ties between equal keys, so the order within a place is fixed.
    std::sort(corners.begin(), corners.end());
    return corners;
}

// Leaves out the position, because `smooth` compares only points of one place.
bool looksTheSame(const Shape::Point& a, const Shape::Point& b) {
    return glm::dot(a.normal, b.normal) > 0.9999f && a.uv == b.uv && a.finish == b.finish;
}

}  // namespace

Vec3 Shape::low() const {
    // Starting from the first point keeps the origin out of the box of a shape that lies
    // elsewhere. An empty shape gives zero.
    Vec3 corner = points.empty() ? Vec3{0} : points[0].position;
    for (const Point& point : points) corner = glm::min(corner, point.position);
    return corner;
}

Vec3 Shape::high() const {
    Vec3 corner = points.empty() ? Vec3{0} : points[0].position;
    for (const Point& point : points) corner = glm::max(corner, point.position);
    return corner;
}

Shape& Shape::add(const Shape& part) {
    // A vector must not insert its own range into itself, so a shape added to itself is copied
    // first.
    if (&part == this) return add(Shape{part});
    // Read before the insert: with 4 points here already, the part's index 2 becomes 6.
    const auto base = std::uint32_t(points.size());
    points.insert(points.end(), part.points.begin(), part.points.end());
    for (const std::uint32_t index : part.indices) indices.push_back(base + index);
    return *this;
}

Shape& Shape::addPair(const Shape& part) {
    return add(Shape{part}.mirror());
}

Shape& Shape::move(Vec3 offset) {
    for (Point& point : points) point.position += offset;
    return *this;
}

Shape& Shape::turn(Vec3 degrees, Vec3 pivot) {
    return move(-pivot).turn(euler(degrees)).move(pivot);
}

Shape& Shape::turn(Quat rotation) {
    return transform(glm::mat4_cast(rotation));
}

Shape& Shape::scale(Vec3 factors) {
    return transform(glm::scale(Mat4{1}, factors));
}

Shape& Shape::transform(const Mat4& matrix) {
    const glm::mat3 linear{matrix};
    // Under a reflection the cofactors alone would turn normals inward. For a scale of (-1, 1, 1)
    // they keep (1, 0, 0) as it is, and this sign makes it (-1, 0, 0).
    const float handedness = glm::determinant(linear) < 0 ? -1.0f : 1.0f;
    // The cofactors turn normals as the inverse transpose does, and survive a scale of zero.
    const glm::mat3 forNormals{glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                               glm::cross(linear[0], linear[1])};
    for (Point& point : points) {
        point.position = linear * point.position + Vec3{matrix[3]};
        const Vec3 normal = forNormals * point.normal;
        const float length = glm::length(normal);
        // A normal that a zero scale wipes out keeps its old value instead of dividing by zero.
        if (length > 0) point.normal = normal * (handedness / length);
    }
    // A reflection also reverses the corner order, so it is swapped back.
    if (handedness < 0) reverseFaces(*this);
    return *this;
}

Shape& Shape::mirror() {
    return add(Shape{*this}.scale({-1, 1, 1}));
}

Shape& Shape::deform(const std::function<Vec3(Vec3)>& place) {
    for (Point& point : points) point.position = place(point.position);
    return *this;
}

Shape& Shape::insideOut() {
    for (Point& point : points) point.normal = -point.normal;
    reverseFaces(*this);
    return *this;
}

Shape& Shape::twoSided() {
    return add(Shape{*this}.insideOut());
}

Shape& Shape::removeFaces(const std::function<bool(Vec3, Vec3)>& unwanted) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        if (!faceIs(*this, i, unwanted)) kept.insert(kept.end(), &indices[i], &indices[i] + 3);
    }
    indices = std::move(kept);
    dropUnusedPoints(*this);
    return *this;
}

// One degree still joins the two triangles of a flat quad, which then share their points.
Shape& Shape::flat() {
    return smooth(1);
}

Shape& Shape::smooth(float creaseDegrees) {
    std::vector<Vec3> faceNormals;
    std::vector<float> weights;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 face = faceVector(*this, i);
        const float size = glm::length(face);
        faceNormals.push_back(size > 0 ? face / size : Vec3{0, 1, 0});
        // The root makes the weight grow with a face's width, not its area: four times the area
        // counts double.
        weights.push_back(std::sqrt(size) + 1e-9f);
    }
    const float crease = std::cos(glm::radians(creaseDegrees));
    const auto corners = cornersByPlace(*this);
    std::vector<Point> shaded;
    for (std::size_t begin = 0, end = 0; begin < corners.size(); begin = end) {
        while (end < corners.size() && corners[end].first == corners[begin].first) ++end;
        const std::size_t firstHere = shaded.size();
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t corner = corners[i].second;
            Vec3 sum{0};
            for (std::size_t j = begin; j < end; ++j) {
                const std::uint32_t face = corners[j].second / 3;
                // Neighbours are compared with this corner's own face, so two corners in one place
                // can end with different normals. The test for `j == i` keeps a face in its own
                // sum despite rounding.
                if (j == i || glm::dot(faceNormals[face], faceNormals[corner / 3]) >= crease) {
                    sum += faceNormals[face] * weights[face];
                }
            }
            Point point = points[indices[corner]];
            point.normal = glm::length(sum) > 0 ? glm::normalize(sum) : faceNormals[corner / 3];
            // The search begins at this place's first point, since points elsewhere can't be
            // shared.
            std::size_t twin = firstHere;
            while (twin < shaded.size() && !looksTheSame(shaded[twin], point)) ++twin;
            if (twin == shaded.size()) shaded.push_back(point);
            indices[corner] = std::uint32_t(twin);
        }
    }
    points = std::move(shaded);
    return *this;
}

Shape& Shape::paint(Finish finish) {
    for (Point& point : points) point.finish = finish;
    return *this;
}

Shape& Shape::paintFaces(Finish finish, const std::function<bool(Vec3, Vec3)>& chosen) {
    // Maps an old point to its painted copy, so painted faces share copies while unpainted
    // neighbours keep the old point. Each face is visited once and still holds old indices then,
    // so the table needn't grow with `points`.
    std::vector<std::uint32_t> painted(points.size(), unused);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        if (!faceIs(*this, first, chosen)) continue;
        for (std::uint32_t& index : std::span{indices}.subspan(first, 3)) {
            if (painted[index] == unused) {
                painted[index] = std::uint32_t(points.size());
                points.push_back(Point{points[index]});
                points.back().finish = finish;
            }
            index = painted[index];
        }
    }
    dropUnusedPoints(*this);
    return *this;
}

Shape& Shape::shade(const std::function<Color(Vec3)>& factor) {
    for (Point& point : points) point.finish.color = point.finish.color * factor(point.position);
    return *this;
}

Shape& Shape::shadeUpward(Color atBottom, Color atTop) {
    // The gradient spans the shape's own height, so parts added later don't stretch it.
    const float bottom = low().y, top = high().y;
    return shade([&](Vec3 at) { return lerp(atBottom, atTop, inverseLerp(bottom, top, at.y)); });
}

Shape& Shape::mapTexture(const std::function<Vec2(Vec3)>& uvAt) {
    for (Point& point : points) point.uv = uvAt(point.position);
    return *this;
}

render::MeshData Shape::meshData() const {
    render::MeshData data{.indices = indices};
    data.vertices.reserve(points.size());
    // The names bind by position and must follow the order of the members in `Point`.
    for (const auto& [position, normal, uv, finish] : points) {
        data.vertices.push_back({position, normal, uv, finish.color, finish.gloss,
                                 finish.color.shaded(finish.glow), finish.tint});
    }
    return data;
}

}  // namespace art
