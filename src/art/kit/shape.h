#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/mesh.h"

namespace art {

/// What a surface is made of. The numbers run from 0 to 1.
struct Finish {
    Color color = colors::white;
    float gloss = 0;  // highlight and reflection
    float glow = 0;   // how much of its colour it gives off while the material's lamps are on
    float tint = 0;   // how much of the material's colour it takes: 1 for paint that varies

    bool operator==(const Finish&) const = default;
};

/// A model in the making: triangles that can be painted, placed and joined, then turned into a
/// mesh. Every change returns the shape itself, so that a part is one expression: `bus.add(box({2,
/// 1, 0.1f}).paint(glass).turn({-8, 0, 0}).move({0, 2, 5}));`
class Shape {
public:
    struct Point {
        Vec3 position{0}, normal{0, 1, 0};
        Vec2 uv{0};
        Finish finish;
    };

    std::vector<Point> points;
    /// Three a triangle; cross(b - a, c - a) points out of its front.
    std::vector<std::uint32_t> indices;

    int triangleCount() const { return int(indices.size() / 3); }
    bool empty() const { return indices.empty(); }
    /// The corners of the box around it.
    Vec3 low() const;
    Vec3 high() const;

    Shape& add(const Shape& part);
    /// Adds the part and its reflection in the plane x = 0.
    Shape& addPair(const Shape& part);

    Shape& move(Vec3 offset);
    /// About the origin, or about `pivot`.
    Shape& turn(Vec3 degrees, Vec3 pivot = Vec3{0});
    Shape& turn(Quat rotation);
    /// A negative factor reflects, and the faces still look outward.
    Shape& scale(Vec3 factors);
    Shape& scale(float factor) { return scale(Vec3{factor}); }
    Shape& transform(const Mat4& matrix);
    /// Adds its own reflection in the plane x = 0.
    Shape& mirror();
    /// Moves every point; follow a strong change with `flat` or `smooth`.
    Shape& deform(const std::function<Vec3(Vec3)>& place);
    Shape& insideOut();
    /// Adds a back to every face.
    Shape& twoSided();
    /// Drops the faces for which `unwanted(centre, normal)` holds, such as those nobody can see.
    Shape& removeFaces(const std::function<bool(Vec3, Vec3)>& unwanted);

    /// One normal a face.
    Shape& flat();
    /// Rounds the shading over every edge that bends by less than `creaseDegrees`.
    Shape& smooth(float creaseDegrees = 50);

    Shape& paint(Finish finish);
    Shape& paint(Color color, float gloss = 0, float glow = 0) {
        return paint(Finish{color, gloss, glow});
    }
    /// Paints, with a sharp border, the faces for which `chosen(centre, normal)` holds.
    Shape& paintFaces(Finish finish, const std::function<bool(Vec3, Vec3)>& chosen);
    /// Multiplies each point's colour by `factor(position)`.
    Shape& shade(const std::function<Color(Vec3)>& factor);
    /// A gradient in height, multiplied into the colours: the cheapest occlusion there is.
    Shape& shadeUpward(Color atBottom, Color atTop = colors::white);
    Shape& mapTexture(const std::function<Vec2(Vec3)>& uvAt);

    render::MeshData meshData() const;
    render::MeshPtr mesh() const { return render::makeMesh(meshData()); }
};

}  // namespace art
