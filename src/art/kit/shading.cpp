/*
 * Darkens vertex colours where nearby surfaces or the ground close them in, and builds a flat,
 * soft-edged shadow mesh. A bake marks the grid cells that the triangles of all the given shapes
 * pass through, then sends short rays from each point and scales its colour by how soon they are
 * stopped. Positions are read without a transform, so shapes baked together must share one space.
 * The result replaces the point's colour, so a second bake darkens it again.
 */
#include "art/kit/shading.h"

#include "art/kit/solids.h"

namespace art {
namespace {

constexpr int cellsInReach = 6, rayCount = 20;
constexpr float mostCellsAlongASide = 128;

/// Which cells of a grid over the model have a surface in them.
class Voxels {
public:
    Voxels(const std::vector<Shape*>& shapes, float reach) {
        Vec3 high{-1e9f};
        for (const Shape* shape : shapes) {
            origin = glm::min(origin, shape->low());
            high = glm::max(high, shape->high());
        }
        const Vec3 size = high - origin;
        // A reach of 0.3 asks for cells of 0.05, but a model 12.8 long raises them to 0.1, which
        // bounds the grid's memory.
        cell = std::max(reach / cellsInReach,
                        std::max({size.x, size.y, size.z}) / mostCellsAlongASide);
        // The extra cell keeps points on the upper bound inside the grid and gives a flat model
        // one layer.
        counts = glm::ivec3{size / cell} + 1;
        filled.resize(std::size_t(counts.x * counts.y * counts.z));
        for (const Shape* shape : shapes) {
            for (std::size_t i = 0; i < shape->indices.size(); i += 3) {
                const auto corner = [&](std::size_t n) {
                    return shape->points[shape->indices[i + n]].position;
                };
                fill(corner(0), corner(1), corner(2));
            }
        }
    }

    float cellSize() const { return cell; }
    bool isFilled(Vec3 at) const {
        const int index = indexOf(at);
        return index >= 0 && filled[std::size_t(index)];
    }

private:
    int indexOf(Vec3 at) const {
        const Vec3 place = (at - origin) * (1 / cell);
        // Tested before the conversion to integers, which would round -0.4 to 0 and put an outside
        // point in the first cell.
        if (place.x < 0 || place.y < 0 || place.z < 0) return -1;
        const glm::ivec3 n{place};
        if (n.x >= counts.x || n.y >= counts.y || n.z >= counts.z) return -1;
        return (n.z * counts.y + n.y) * counts.x + n.x;
    }

    // Walks rows from `a` towards the edge `bc`, with samples at most about a cell apart. Both
    // counts are at least 1, so a triangle smaller than a cell still divides safely.
    void fill(Vec3 a, Vec3 b, Vec3 c) {
        const int rows = int(std::max(glm::distance(a, b), glm::distance(a, c)) / cell) + 1;
        const float span = glm::distance(b, c) / cell;
        for (int row = 0; row <= rows; ++row) {
            const float t = float(row) / float(rows);
            const Vec3 from = lerp(a, b, t), to = lerp(a, c, t);
            const int steps = int(span * t) + 1;
            for (int step = 0; step <= steps; ++step) {
                const int index = indexOf(lerp(from, to, float(step) / float(steps)));
                if (index >= 0) filled[std::size_t(index)] = 1;
            }
        }
    }

    Vec3 origin{1e9f};
    glm::ivec3 counts{0};
    float cell = 1;
    std::vector<std::uint8_t> filled;
};

/// Spread evenly over the sphere, and alike to the left and the right.
std::vector<Vec3> rayDirections() {
    std::vector<Vec3> rays;
    for (int i = 0; i < rayCount / 2; ++i) {
        // Equal slices of x cut equal areas from a sphere. Ten slices give 0.05 to 0.95, never 0,
        // so no ray coincides with its mirror image.
        const float x = (float(i) + 0.5f) / (rayCount / 2), around = float(i) * 2.39996f;
        const float radius = std::sqrt(1 - x * x);
        rays.emplace_back(x, radius * std::cos(around), radius * std::sin(around));
        rays.push_back(rays.back() * Vec3{-1, 1, 1});
    }
    return rays;
}

/// 1 for a ray that is stopped at once, 0 for one that gets away.
float blockage(const Voxels& voxels, Vec3 from, Vec3 direction, const Occlusion& occlusion) {
    const float step = occlusion.reach / cellsInReach;
    for (int i = 0; i < cellsInReach; ++i) {
        const Vec3 at = from + direction * (step * (float(i) + 0.5f));
        if ((occlusion.onGround && at.y < 0) || voxels.isFilled(at)) {
            // A hit at the first sample gives 1, at the sixth about 0.58.
            return 1 - 0.5f * float(i) / cellsInReach;
        }
    }
    return 0;
}

}  // namespace

Shape& bakeOcclusion(Shape& shape, Occlusion occlusion) {
    bakeOcclusion(std::vector{&shape}, occlusion);
    return shape;
}

void bakeOcclusion(const std::vector<Shape*>& shapes, Occlusion occlusion) {
    if (std::ranges::all_of(shapes, &Shape::empty)) return;
    const Voxels voxels{shapes, occlusion.reach};
    const std::vector<Vec3> rays = rayDirections();
    for (Shape* shape : shapes) {
        for (Shape::Point& point : shape->points) {
            // Glowing points keep their colour, yet their triangles still block the rays of
            // others.
            if (point.finish.glow > 0) continue;
            // Rays start clear of the cells that the point's own surface fills.
            const Vec3 from = point.position + point.normal * (voxels.cellSize() * 1.5f);
            float blocked = 0, total = 0;
            for (const Vec3 ray : rays) {
                const float facing = glm::dot(ray, point.normal);
                // Rays behind the surface or nearly along it would mostly meet the surface itself.
                if (facing < 0.1f) continue;
                blocked += facing * blockage(voxels, from, ray, occlusion);
                total += facing;
            }
            // A zero normal accepts no ray, and dividing by this total would spoil the colour.
            if (total == 0) continue;
            // With a strength of 0.6 and half the weight blocked, the factor is 0.7.
            point.finish.color =
                point.finish.color.shaded(1 - occlusion.strength * blocked / total);
        }
    }
}

Shape blobShadow(Vec2 size, float softness, float opacity) {
    // The fade straddles the edge of `size`: a width of 2 with a softness of 0.4 is solid to 0.8
    // from the centre and clear at 1.2. The minimum keeps the core from turning inside out when
    // the softness exceeds the size.
    const Vec2 core = glm::max((size - softness) / 2.0f, Vec2{0.01f});
    Path inner, outer;
    for (int i = 0; i < 12; ++i) {
        const int quarter = i / 3;
        // Each corner takes three points, at 0, 45 and 90 degrees into its quarter. The inner ring
        // repeats its corner three times to match the outer ring point for point.
        const float angle = glm::radians(float(quarter * 90 + i % 3 * 45));
        const Vec3 corner{quarter == 0 || quarter == 3 ? core.x : -core.x, 0,
                          quarter < 2 ? core.y : -core.y};
        inner.push_back(corner);
        outer.push_back(corner + Vec3{std::cos(angle), 0, std::sin(angle)} * softness);
    }
    inner.push_back(inner.front());
    outer.push_back(outer.front());
    Shape shadow = sheet({outer, inner}).add(plane(core * 2.0f));
    for (Shape::Point& point : shadow.points) {
        // The tolerance keeps rounding from making the core's own corners clear.
        const bool isEdge = std::abs(point.position.x) > core.x + 1e-4f ||
                            std::abs(point.position.z) > core.y + 1e-4f;
        point.finish.color = colors::black.withAlpha(isEdge ? 0 : opacity);
    }
    return shadow;
}

}  // namespace art
