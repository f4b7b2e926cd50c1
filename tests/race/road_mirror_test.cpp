/*
 * Tests the planar mirror in two ways: its matrices by plain arithmetic, and its behaviour in a
 * running engine. The fixture hangs one glass in front of the origin, and the tests add cameras
 * that look at it. Reflections are made while drawing, so counts and textures are read after a
 * draw.
 */
#include "art/kit/solids.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "race/road/mirrors.h"
#include "support/engine_test.h"

namespace {

using race::MirrorReflection;
using render::Camera;

TEST(MirrorMaths, ReflectsAboutThePlane) {
    const struct {
        // A plane is its normal and an offset d, with dot(normal, p) + d = 0 on it. The second
        // case is the plane y = 1: a point at y = 3 lies 2 above it and lands 2 below, at -1.
        Vec4 plane;
        Vec3 point, reflected;
    } cases[] = {{{0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},
                 {{0, 1, 0, -1}, {0, 3, 0}, {0, -1, 0}},
                 {{1, 0, 0, 0}, {2, 5, -1}, {-2, 5, -1}}};
    for (auto [plane, point, reflected] : cases) {
        const Vec3 got = MirrorReflection::CalculateReflectionMatrix(plane) * Vec4{point, 1};
        EXPECT_NEAR(glm::distance(got, reflected), 0, 1e-5f);
    }
}

TEST(MirrorMaths, TheObliqueNearPlaneRunsThroughTheMirror) {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), 1.f, 0.3f, 100.f);
    // A point on the ordinary near plane; its z over w is the depth that the mirror's plane must
    // take on in the oblique projection.
    const Vec4 nearPoint = projection * Vec4{0, 0, 0.3f, 1};
    // A plane 5 in front of the camera, tilted, facing it.
    const Vec3 normal = glm::normalize(Vec3{0, 0.3f, 1});
    const Vec3 onPlane{0.4f, -0.2f, 5};
    // With this offset onPlane satisfies the plane's equation exactly, so it must come out at the
    // near depth.
    const Vec4 plane{normal, -glm::dot(normal, onPlane)};
    const Mat4 oblique = MirrorReflection::CalculateObliqueMatrix(projection, plane);
    const Vec4 clip = oblique * Vec4{onPlane, 1};
    EXPECT_NEAR(clip.z / clip.w, nearPoint.z / nearPoint.w, 1e-4f);
    const Vec4 beyond = oblique * Vec4{onPlane + normal, 1};
    EXPECT_GT(beyond.z / beyond.w, nearPoint.z / nearPoint.w) << "what lies beyond is drawn";
}

class MirrorReflections : public EngineTest {
protected:
    MirrorReflections() {
        options.width = 160, options.height = 90;
        restart();
        Node& glass = Scene::create("mirror");
        glass.position({0, 0, 5});
        glass.eulerAngles({-90, 0, 0});  // its up faces the cameras
        glass.add<render::MeshRenderer>(art::plane({2, 2}).mesh(),
                                        render::makeMaterial({.shader = render::Shader::Mirror}));
        mirror = &glass.add<MirrorReflection>();
    }

    Camera& addCamera(const char* name, float x) {
        Node& node = Scene::create(name);
        node.position({x, 0, 0});
        return node.add<Camera>();
    }

    MirrorReflection* mirror = nullptr;
};

TEST_F(MirrorReflections, EachCameraGetsItsOwnReflectionOfTheFirstView) {
    Camera& first = addCamera("first", 0);
    Camera& second = addCamera("second", 0.5f);
    // Gives the cameras different depths, so which of them is the first view does not hang on a
    // tie.
    second.depth = 1;
    frames(1);
    engine->draw();
    EXPECT_EQ(mirror->reflectionCameraCount(), 2);
    EXPECT_EQ(mirror->cam.get(), &first);
}

TEST_F(MirrorReflections, ANewTextureSizeTakesEffectAtTheNextDrawing) {
    addCamera("eye", 0);
    frames(1);
    engine->draw();
    ASSERT_TRUE(mirror->reflectionTexture());
    EXPECT_EQ(mirror->reflectionTexture()->width(), 256);
    // No frame runs between the change and the draw, so the drawing itself must notice the new
    // size and replace the 256 texture.
    mirror->m_TextureSize = 128;
    engine->draw();
    EXPECT_EQ(mirror->reflectionTexture()->width(), 128);
}

}  // namespace
