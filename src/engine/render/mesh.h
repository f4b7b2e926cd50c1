#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

/// A corner of a surface. It says enough for one draw call to hold paint, rubber, glass and lamps.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};                  // (0, 0) is the texture's top left corner
    Color color;                 // with the occlusion baked in
    float gloss = 0;             // 0 matt .. 1 glass: a highlight and the sky's reflection
    Color glow = colors::black;  // light given off while the material's lamps are on
    float tint = 1;              // how much of the material's colour it takes; 0 for trim and glass
};

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return empty() ? Vec3{0} : (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3{0} : max - min; }
    void include(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    /// 0 for a point inside.
    float distanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    Bounds transformed(const Mat4& matrix) const;
};

/// Triangles being modelled. Seen from its front a triangle (a, b, c) runs clockwise, so that
/// cross(b - a, c - a) points out of it.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int triangleCount() const { return int(indices.size() / 3); }
    Bounds bounds() const;

    /// Adds a face with corners of its own, as they are given.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Merges in a moved copy of `other`. A mirroring placement keeps the faces pointing out.
    void append(const MeshData& other, const Mat4& placement = Mat4{1});

    /// Upright and centred, facing -z: a camera that looks along +z sees its texture unmirrored.
    static MeshData quad(Vec2 size, Color color = colors::white);
    static MeshData box(Vec3 size, Color color = colors::white);
};

/// Finished triangles, shared by all that draw them. They go to GL when they are first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    ~Mesh();

    const MeshData& data() const { return shape; }
    const Bounds& bounds() const { return box; }
    int triangleCount() const { return shape.triangleCount(); }
    /// For the renderer: one draw call with the program and state in force.
    void draw() const;
    /// New triangles in the same GL buffers, for a shape made afresh each frame; the old ones
    /// come back, so that their storage can be filled again. Only while nothing else holds it.
    MeshData refill(MeshData data);

private:
    void upload() const;

    MeshData shape;
    Bounds box;
    mutable unsigned vertexArray = 0, buffers[2] = {};
    mutable bool stale = false;  // the buffers hold an older shape
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr makeMesh(MeshData data) {
    return std::make_shared<const Mesh>(std::move(data));
}

}  // namespace engine::render
