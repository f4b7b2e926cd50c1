/*
 * Turns a list of points into textured quads, one for each segment and one for each joint.
 * fillVertices() splits off a cap at each end of the path, maps the points into the rectangle,
 * then gives each segment four corners turned to its direction and bridges the gap to the segment
 * before.
 */
#include "menus/widgets/line_renderer.h"

#include "engine/ui/rect_transform.h"

namespace menus {
namespace {

constexpr float capLength = 24;

// Gives zero for coincident points, where the division would yield NaN and spoil the vertices.
Vec2 unit(Vec2 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec2{0};
}

void quad(std::vector<ui::Vertex>& vertices, const std::array<Vec2, 4>& corners,
          const std::array<Vec2, 4>& uvs, Color color) {
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
}

}  // namespace

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees) {
    const float radians = degrees * engine::pi / 180;
    const Vec2 d = point - pivot;
    return pivot + Vec2{d.x * std::cos(radians) - d.y * std::sin(radians),
                        d.x * std::sin(radians) + d.y * std::cos(radians)};
}

void LineRenderer::fillVertices(std::vector<ui::Vertex>& vertices) {
    if (Points.size() < 2) Points = {{0, 0}, {1, 1}};
    auto& box = rect();
    const Vec2 size = box.size();
    Vec2 scale = relativeSize ? size : Vec2{1};
    // Moves point (0, 0) from the pivot to the rectangle's corner: pivot (0.5, 0.5) and size 200
    // by 100 give (-100, -50).
    Vec2 offset = -box.pivot() * size;
    const std::size_t n = Points.size();
    // Two cap points join the n given, making n + 2, so the first and last segments are never the
    // same one. Points (0, 0) and (100, 0) become x = 0, 24, 76, 100.
    std::vector<Vec2> path{Points[0], Points[0] + capLength * unit(Points[1] - Points[0])};
    for (std::size_t i = 1; i + 1 < n; ++i) path.push_back(Points[i]);
    path.push_back(Points[n - 1] - capLength * unit(Points[n - 1] - Points[n - 2]));
    path.push_back(Points[n - 1]);
    if (UseMargins) {
        scale -= Margin;
        offset += Margin / 2.f;
    }
    const Color shade = color();
    const float h = LineThickness / 2;
    Vec2 previous3{0}, previous4{0};
    for (std::size_t k = 1; k < path.size(); ++k) {
        const Vec2 a = offset + scale * path[k - 1], b = offset + scale * path[k];
        const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / engine::pi;
        const Vec2 c1 = RotatePointAroundPivot(a + Vec2{0, -h}, a, angle);
        const Vec2 c2 = RotatePointAroundPivot(a + Vec2{0, h}, a, angle);
        const Vec2 c3 = RotatePointAroundPivot(b + Vec2{0, h}, b, angle);
        const Vec2 c4 = RotatePointAroundPivot(b + Vec2{0, -h}, b, angle);
        // Fills the wedge between the previous segment's end edge and this one's start edge; on a
        // straight run it has no area.
        if (k > 1) {
            quad(vertices, {previous3, previous4, c1, c2},
                 {Vec2{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}}, shade);
        }
        std::array<Vec2, 4> uvs{Vec2{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}};
        if (k == 1) {
            uvs = {Vec2{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
        } else if (k == path.size() - 1) {
            uvs = {Vec2{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
        }
        quad(vertices, {c1, c2, c3, c4}, uvs, shade);
        previous3 = c3;
        previous4 = c4;
    }
}

}  // namespace menus
