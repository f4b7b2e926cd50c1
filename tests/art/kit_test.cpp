/*
 * Checks the geometry of the modelling kit by walking the triangles of finished shapes. Volume and
 * winding show whether solids are closed and face outward; the direction of the faces does it for
 * flat shapes. Colours stored on the points show whether painting and baked shadow land where they
 * should.
 */
#include <gmock/gmock.h>

#include "art/kit/shading.h"
#include "art/kit/solids.h"

namespace art {
namespace {

/// Calls `visit(a, b, c)` with the points of every face.
void forEachFace(const Shape& shape, auto visit) {
    // Indices come in threes, one triangle each, so their number must be a multiple of three.
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        visit(shape.points[shape.indices[i]], shape.points[shape.indices[i + 1]],
              shape.points[shape.indices[i + 2]]);
    }
}

TEST(ModellingKit, SolidsAreClosedAndFaceOutward) {
    // An L of area 3, so extruding it by 2 gives a volume of 6.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Round shapes have the volume of their facets: a four-sided cylinder of radius 1 has a square
    // section of area 2, and over length 2 that makes 4. Writing the outline backward or
    // reflecting it reverses the winding, which the kit has to turn back.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", box({1, 2, 3}), 6},
        {"bevelled box", box({2, 2, 2}, 0.1f), 7.885f},
        {"upright beam", beam({0, 0, 0}, {0, 2, 0}, {1, 3}), 6},
        {"concave extrusion", extrude(ell, 2), 6},
        {"the same, written backward", extrude({ell.rbegin(), ell.rend()}, 2), 6},
        {"reflected", extrude(ell, 2).scale({1, -1, 1}), 6},
        {"mirrored", box({1, 1, 1}).move({2, 0, 0}).mirror(), 2},
        {"cylinder along x", cylinder({1, 0, 0}, {-1, 0, 0}, 1, 4), 4},
        {"lathed pyramid", lathe({{0, 0}, {1, 0}, {0, 3}}, 4), 2},
        {"ellipsoid", ellipsoid({1, 2, 3}, 64), 25.04f},
        {"hull", hull({{2, -1, 1, 1, 1}, {1, -1, 1, 1, 1}, {0, -1, 1, 1, 1}}, 8, 3), 4},
    };
    for (auto [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        float sum = 0;
        // Away from the origin a hole changes the sum, too.
        forEachFace(shape.move({3, 4, 5}), [&](auto a, auto b, auto c) {
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // Adds the signed volume of the tetrahedron from the origin to the face. Faces turned
            // inward subtract, so a wrong winding shows in the total.
            sum += glm::dot(a.position, face) / 6;
            // The stored normal must agree with the winding; a face without area fails too.
            EXPECT_GT(glm::dot(face, a.normal), 0);
        });
        EXPECT_NEAR(sum, volume, 0.03f);
    }
}

TEST(ModellingKit, FlatThingsFaceUp) {
    for (const Shape& shape : {plane({1, 2}, 2, 2), disc(1, 6), blobShadow({1, 2})}) {
        // An empty shape would pass the loop below without a single check.
        ASSERT_FALSE(shape.empty());
        forEachFace(shape, [](auto a, auto b, auto c) {
            EXPECT_GT(glm::cross(b.position - a.position, c.position - a.position).y, 0);
        });
    }
}

TEST(ModellingKit, PaintedFacesHaveASharpBorder) {
    Shape ball = ellipsoid({1, 1, 1}, 8);
    // The test is made once per face, at its centre, so a face is painted whole. Faces on either
    // side of the border therefore cannot share a point's colour.
    ball.paintFaces({colors::black}, [](Vec3 centre, Vec3) { return centre.y > 0; });
    forEachFace(ball, [](auto a, auto b, auto c) {
        const bool isTop = (a.position + b.position + c.position).y > 0;
        for (auto& point : {a, b, c}) EXPECT_EQ(point.finish.color.r, isTop ? 0 : 1);
    });
}

TEST(ModellingKit, OcclusionDarkensOnlyWhatIsCovered) {
    Shape floor = plane({4, 4}, 2, 2), roof = box({1, 0.05f, 1}).move({0, 0.15f, 0});
    bakeOcclusion({&floor, &roof}, {.onGround = false});
    // The grid has three by three points: point 4 is the middle, under the roof, and point 0 a
    // corner in the open.
    EXPECT_LT(floor.points[4].finish.color.r, 0.7f);
    EXPECT_EQ(floor.points[0].finish.color.r, 1);
}

}  // namespace
}  // namespace art
