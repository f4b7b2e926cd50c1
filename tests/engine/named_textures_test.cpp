/*
 * Follows one texture, defined by a path and a painting function, from its definition through
 * lookup and drawing to an engine restart. A counter in the painting function shows when the work
 * is done.
 */
#include "engine/render/named_textures.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

using render::NamedTextures;

class NamedTexture : public EngineTest {};

TEST_F(NamedTexture, IsPaintedOnceWhenFirstDrawnAndForgottenByTheNextEngine) {
    int painted = 0;
    // The function captures the counter by reference, so it must not be called after this test has
    // returned.
    NamedTextures::define("Driver/Textures/body_v1", 2, 2, [&] {
        ++painted;
        return render::Bitmap{2, 2, rgb(0x00ff00)};
    });
    const render::TexturePtr texture = NamedTextures::find("Driver/Textures/body_v1");
    ASSERT_TRUE(texture);
    EXPECT_EQ(NamedTextures::find("Driver/Textures/body_v1"), texture) << "one texture per path";
    EXPECT_FALSE(NamedTextures::find("Driver/Textures/body_v2"));
    EXPECT_EQ(painted, 0) << "nothing is painted before it is drawn";

    Scene::create("eye").add<render::Camera>();
    Node& box = Scene::create("box");
    box.position({0, 0, 5});
    // Unlit shading leaves the texture's green as it is, so the pixel read from the middle of the
    // screen can be checked directly.
    box.add<render::MeshRenderer>(
        render::makeMesh(render::MeshData::box({4, 4, 1})),
        render::makeMaterial({.shader = render::Shader::Unlit, .texture = texture}));
    frames(1);
    engine->draw();
    // The second draw has to reuse the painted picture.
    engine->draw();
    EXPECT_EQ(painted, 1);
    const Color middle = render::readScreen().at(options.width / 2, options.height / 2);
    EXPECT_GT(middle.g, 0.9f);
    EXPECT_LT(middle.r, 0.1f);

    restart();
    EXPECT_FALSE(NamedTextures::isDefined("Driver/Textures/body_v1"));
}

}  // namespace
