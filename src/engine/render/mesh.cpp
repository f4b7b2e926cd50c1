/*
 * Builds triangle data on the CPU and draws it through GL buffers that are made at the first draw.
 * `MeshData` collects and merges corners and indices, and a `Mesh` takes them over with their
 * bounds. `refill` only swaps the data and marks the buffers stale; the next `draw` sends it. GL
 * work thus happens in `draw`, which calls `upload` when there is no vertex array yet, and in the
 * destructor.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine::render {

Bounds Bounds::transformed(const Mat4& matrix) const {
    Bounds moved;
    // An empty box holds the extreme float values the wrong way round; its corners, once included,
    // would make a box that covers nearly everything.
    if (empty()) return moved;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks one axis: corner 5 is binary 101 and gives max.x, min.y,
        // max.z. All eight are needed, as a rotation can make any of them the outermost. The
        // result encloses the turned box, so it can be larger than the shape needs.
        const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                         corner & 4 ? max.z : min.z};
        moved.include(Vec3{matrix * Vec4{point, 1}});
    }
    return moved;
}

Bounds MeshData::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

void MeshData::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Split along the diagonal from a to c: with 4 vertices already there, the triangles are 4, 5,
    // 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::append(const MeshData& other, const Mat4& placement) {
    // Taken before the copies go in, since it is what shifts the other data's indices to their new
    // places.
    const auto first = std::uint32_t(vertices.size());
    // The inverse transpose keeps normals square to their surface under uneven scale: stretching x
    // by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), where the plain matrix would give (2,
    // 1, 0). The placement must be invertible, so no axis may be scaled to 0.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3{placement * Vec4{vertex.position, 1}};
        vertex.normal = normalized(normals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirror turns clockwise corners anticlockwise, so each face's order is turned back.
    const bool mirrors = glm::determinant(glm::mat3(placement)) < 0;
    // Adding to `i` rather than subtracting from the size keeps an empty list from wrapping round.
    // One or two indices left over at the end are dropped.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t a = other.indices[i], b = other.indices[i + 1],
                            c = other.indices[i + 2];
        if (mirrors) {
            indices.insert(indices.end(), {first + a, first + c, first + b});
        } else {
            indices.insert(indices.end(), {first + a, first + b, first + c});
        }
    }
}

MeshData MeshData::quad(Vec2 size, Color color) {
    const Vec2 half = size * 0.5f;
    const auto corner = [&](float x, float y, Vec2 uv) {
        return Vertex{.position = {x, y, 0}, .normal = {0, 0, -1}, .uv = uv, .color = color};
    };
    MeshData data;
    // Seen from -z, x runs to the right: the corners go clockwise from the bottom left.
    data.addQuad(corner(-half.x, -half.y, {0, 1}), corner(-half.x, half.y, {0, 0}),
                 corner(half.x, half.y, {1, 0}), corner(half.x, -half.y, {1, 1}));
    return data;
}

MeshData MeshData::box(Vec3 size, Color color) {
    MeshData data;
    const Vec3 half = size * 0.5f;
    // Each of the six faces gets four corners of its own, 24 in all, because corners shared round
    // an edge could hold only one normal.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Vec3 normal{0};
            normal[axis] = side;
            // Two directions across the face that, crossed, point along its normal.
            Vec3 across{0}, upward{0};
            across[(axis + 1) % 3] = 1;
            upward[(axis + 2) % 3] = 1;
            // For x the pair is y and z, and cross(z, y) gives -x, which suits the negative side.
            // Swapping them for the positive side gives cross(y, z) = +x.
            if (side > 0) std::swap(across, upward);
            const Vec3 center = normal * half;
            const Vec3 a = across * half, u = upward * half;
            const auto corner = [&](Vec3 offset, Vec2 uv) {
                return Vertex{
                    .position = center + offset, .normal = normal, .uv = uv, .color = color};
            };
            // cross(b - a, c - a) = cross(2u, 2a + 2u) = 4 cross(u, a) must point along normal.
            data.addQuad(corner(-a - u, {0, 1}), corner(-a + u, {0, 0}), corner(a + u, {1, 0}),
                         corner(a - u, {1, 1}));
        }
    }
    return data;
}

Mesh::Mesh(MeshData data) : shape(std::move(data)), box(shape.bounds()) {}

Mesh::~Mesh() {
    // A mesh that was never drawn owns nothing in GL.
    if (!vertexArray) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
}

void Mesh::upload() const {
    Window::ensureContext();
    // A refill before the first draw has set this, but the upload below already sends the newest
    // shape.
    stale = false;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shape.vertices.size() * sizeof(Vertex)),
                 shape.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while the array is bound, and
    // the array is let go before anything else binds an index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shape.indices.size() * sizeof(std::uint32_t)),
                 shape.indices.data(), GL_STATIC_DRAW);
    struct Field {
        std::size_t offset;
        int count;
    };
    // In the order of the programs' attribute locations.
    const Field fields[] = {
        {offsetof(Vertex, position), 3}, {offsetof(Vertex, normal), 3}, {offsetof(Vertex, uv), 2},
        {offsetof(Vertex, color), 4},    {offsetof(Vertex, gloss), 1},  {offsetof(Vertex, glow), 4},
        {offsetof(Vertex, tint), 1},
    };
    // Locations count up from 0 through the table, so colour is 3 and tint is 6. Moving a row
    // moves the attribute that the programs read.
    for (GLuint location = 0; const Field& field : fields) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(field.offset));
        ++location;
    }
    glBindVertexArray(0);
}

MeshData Mesh::refill(MeshData data) {
    // The old arrays leave through the return value with their capacity, ready to be filled again.
    std::swap(shape, data);
    box = shape.bounds();
    stale = true;
    return data;
}

void Mesh::draw() const {
    if (shape.indices.empty()) return;
    if (!vertexArray) upload();
    if (stale) {
        // The vertex array keeps its layout; only what the buffers hold changes.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shape.vertices.size() * sizeof(Vertex)),
                     shape.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // Binding an index buffer changes whichever vertex array is bound, so this mesh's own
        // comes first.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     GLsizeiptr(shape.indices.size() * sizeof(std::uint32_t)), shape.indices.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(0);
        stale = false;
    }
    glBindVertexArray(vertexArray);
    // With an index buffer bound, the null pointer means an offset of 0 into it.
    glDrawElements(GL_TRIANGLES, GLsizei(shape.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    FrameStats& stats = frameStats();
    ++stats.drawCalls;
    stats.triangles += triangleCount();
}

}  // namespace engine::render
