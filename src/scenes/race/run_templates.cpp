/*
 * Makes two props of the race in code: a gantry with a stripe across the road, and a burst of
 * particles for a crash. The gantry's pieces are gathered into one shape, shaded and turned into
 * one mesh, while the stripe is a child node with its own mesh. The burst is three particle
 * systems on child nodes, none of which starts by itself. Both builders are registered by name,
 * and that name is how other code gets a copy.
 */
#include "art/kit/shading.h"
#include "art/kit/solids.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

constexpr float span = 13.2f;  // from post to post, over the four lanes and their shoulders
constexpr float height = 5.2f, postWidth = 0.35f;
constexpr int squares = 22;  // across the banner and the line on the road

const art::Finish white{rgb(0xf2f2ee)}, black{rgb(0x16181d)}, steel{rgb(0x8a93a3), 0.6f};
const art::Finish amber{rgb(0xffb21f), 0.3f};

/// Two rows of squares of alternating colour, `depth` deep, lying in the plane of x and z.
art::Shape chequer(float width, float depth, float thickness) {
    art::Shape board;
    // The column count is fixed, so the cells stretch with the board: the banner's are 13.2 / 22 =
    // 0.6 wide by 0.55, those on the road 12 / 22 = 0.55 wide by 0.8 along it.
    const float side = width / squares;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < squares; ++column) {
            // Boxes are placed by their centres, hence the half cell. On the banner the columns
            // run from -6.3 to 6.3, and the rows lie a quarter of the depth either side of zero.
            const float x = -width / 2 + side * (float(column) + 0.5f);
            const float z = depth * (float(row) - 0.5f) / 2;
            board.add(art::box({side, thickness, depth / 2})
                          .paint((row + column) % 2 ? black : white)
                          .move({x, 0, z}));
        }
    }
    return board;
}

/// A gantry over the road with a chequered banner, and the chequered line beneath it.
void buildFinishLine(Node& line) {
    art::Shape gantry;
    for (float side : {-1.f, 1.f}) {
        // Raised by half its height, so that the post stands on the road instead of being sunk
        // halfway into it.
        gantry.add(art::box({postWidth, height, postWidth}, 0.04f)
                       .paint(steel)
                       .move({side * span / 2, height / 2, 0}));
        gantry.add(art::box({0.9f, 0.12f, 0.9f}).paint(steel).move({side * span / 2, 0.06f, 0}));
    }
    // Turned upright about its own centre first, then lifted; the other way round, the turn would
    // swing it away from its place. It spans 4.1 to 5.2 in height, and the two amber bars below,
    // at 5.27 and 4.03 and 0.14 thick, just meet its edges.
    gantry.add(chequer(span, 1.1f, 0.1f).turn({90, 0, 0}).move({0, height - 0.55f, 0}));
    gantry.add(art::box({span + 0.4f, 0.14f, 0.2f}).paint(amber).move({0, height + 0.07f, 0}));
    gantry.add(art::box({span + 0.4f, 0.14f, 0.2f}).paint(amber).move({0, height - 1.17f, 0}));
    // Has to come after the last piece is added and before the mesh is taken, or the shading would
    // miss pieces or not reach the mesh.
    art::bakeOcclusion(gantry);
    line.add<render::MeshRenderer>(gantry.mesh(), render::makeMaterial());

    // Kept out of the gantry's shape, so it takes no part in the baked shading. At 12 wide it ends
    // 6 from the middle, short of the post plates, which begin at 6.15.
    Node& road = line.addChild("stripe");
    road.add<render::MeshRenderer>(chequer(span - 1.2f, 1.6f, 0.01f).mesh(),
                                   render::makeMaterial());
}

/// A flash where metal meets, sparks that streak and fall from it, and a puff of grey grit.
void buildCrashParticle(Node& effect) {
    render::ParticleStyle sparks{.burst = 90,
                                 .lifetime = 0.9f,
                                 .area = {0.3f, 0.15f, 0.3f},
                                 .velocity = {0, 2.2f, -2.2f},
                                 .scatter = {3.5f, 2.5f, 3},
                                 .gravity = {0, -9, 0},
                                 .startSize = 0.16f,
                                 .endSize = 0.04f,
                                 .stretch = 0.05f,
                                 .startColor = rgb(0xffe9a0),
                                 .endColor = rgb(0xff4a12, 0)};
    auto& hot = effect.addChild("sparks").add<render::ParticleSystem>(
        sparks, render::makeMaterial({.shader = render::Shader::Unlit,
                                      .texture = render::softDot(),
                                      .blend = render::Blend::Additive}));
    // Set on all three systems, so that a copy of the effect can wait in the scene; the code that
    // uses it has to play each of them.
    hot.playOnAwake = false;

    // With no velocity or gravity the flash stays where the crash was, growing as it fades, and is
    // gone in a quarter of a second while the sparks still fly.
    render::ParticleStyle glare{.burst = 5,
                                .lifetime = 0.25f,
                                .area = {0.15f, 0.1f, 0.15f},
                                .scatter = {0.4f, 0.4f, 0.4f},
                                .startSize = 0.7f,
                                .endSize = 1.2f,
                                .startColor = rgb(0xfff2c8, 0.9f),
                                .endColor = rgb(0xffa040, 0)};
    auto& flash = effect.addChild("flash").add<render::ParticleSystem>(
        glare, render::makeMaterial({.shader = render::Shader::Unlit,
                                     .texture = render::softDot(),
                                     .blend = render::Blend::Additive}));
    flash.playOnAwake = false;

    // Outlasts the sparks. It is blended by alpha because additive light can only brighten, and
    // grey dust would then glow.
    render::ParticleStyle grit{.burst = 14,
                               .lifetime = 1.2f,
                               .area = {0.6f, 0.1f, 0.6f},
                               .velocity = {0, 0.8f, -1.5f},
                               .scatter = {1.2f, 0.6f, 1},
                               .sway = 0.2f,
                               .startSize = 0.35f,
                               .endSize = 1.1f,
                               .startColor = rgb(0x9a9590, 0.5f),
                               .endColor = rgb(0x9a9590, 0),
                               .fadeIn = 0.1f};
    auto& dust = effect.addChild("grit").add<render::ParticleSystem>(
        grit, render::makeMaterial({.shader = render::Shader::Unlit,
                                    .texture = render::softDot(),
                                    .blend = render::Blend::Alpha}));
    dust.playOnAwake = false;
}

}  // namespace

void defineRunTemplates() {
    Templates::define("General/FinishLine", buildFinishLine);
    Templates::define("Particles/crashParticle", buildCrashParticle);
}

}  // namespace scenes
