/*
 * Builds a chequered flag on a pole that waves before a camera of its own, drawn over the race.
 * Flag, pole, camera and animator hang under one stage node. The game controller is handed that
 * stage, switched off, together with the animator that holds the waving clip.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/animator.h"
#include "race/run/game_controller.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

constexpr int flagLayer = 20;          // seen by the flag's own camera alone
constexpr Vec3 flagPlace{0, -500, 0};  // far under the road, out of the race camera's reach
constexpr int checks = 8;              // squares along the flag

/// Black and white squares, `checks` by three quarters of that.
render::TexturePtr chequers() {
    // 128 by 96 texels: 8 squares along and 8 * 3 / 4 = 6 down. That is the 4:3 shape of the 2.4
    // by 1.8 quad, so the squares stay square; change one and the other must follow.
    constexpr int square = 16, across = checks * square, down = checks * 3 / 4 * square;
    render::Bitmap cloth(across, down);
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            const bool dark = (x / square + y / square) % 2 == 0;
            cloth.set(x, y, dark ? rgb(0x15171c) : rgb(0xf4f4f0));
        }
    }
    return std::make_shared<render::Texture>(std::move(cloth), render::TextureOptions{});
}

/// Swept across the view from the right, waving all the while.
engine::AnimationClip waving(Node& flag) {
    engine::AnimationClip clip;
    clip.length = 2.4f;
    clip.loops = true;
    clip.unscaled = true;  // the run's end may stop the clock
    // The tracks outlive this call inside the clip, so they hold a Ref and test it before each
    // write.
    const Ref<Node> held = flag;
    clip.tracks.push_back({Curve{{0, 4}, {0.8f, 0.4f}, {2.4f, -0.4f}}, [held](float x) {
                               if (held) held->localPosition({x, 0, 4});
                           }});
    // The yaw begins and ends at -12, so the loop closes without a jump. The roll is half the yaw
    // less 8: yaw 12 gives -2, yaw -12 gives -14.
    clip.tracks.push_back(
        {Curve{{0, -12}, {0.4f, 12}, {0.8f, -10}, {1.2f, 10}, {1.6f, -8}, {2, 8}, {2.4f, -12}},
         [held](float angle) {
             if (held) held->localEulerAngles({0, angle, angle * 0.5f - 8});
         }});
    return clip;
}

}  // namespace

void buildFlagCamera(Node& root, race::GameController& game) {
    Node& stage = root.addChild("flagCamera");
    stage.position(flagPlace);
    stage.layer = flagLayer;
    auto& lens = stage.add<render::Camera>();
    // Clears depth alone, so the race already drawn stays visible around the flag.
    lens.clearMode = render::ClearMode::DepthOnly;
    lens.cullingMask = render::layerBit(flagLayer);
    lens.depth = 10;  // over the race
    lens.fieldOfView = 50;

    Node& flag = stage.addChild("flag");
    flag.add<render::MeshRenderer>(render::makeMesh(render::MeshData::quad({2.4f, 1.8f})),
                                   render::makeMaterial({.shader = render::Shader::Unlit,
                                                         .texture = chequers(),
                                                         .twoSided = true,
                                                         .fogged = false}));
    Node& pole = flag.addChild("pole");
    // With both meshes centred on their nodes, the pole's top is at -0.7 + 1.6 = 0.9, level with
    // the top of the flag.
    pole.localPosition({-1.25f, -0.7f, 0});
    pole.add<render::MeshRenderer>(
        render::makeMesh(render::MeshData::box({0.07f, 3.2f, 0.07f})),
        render::makeMaterial(
            {.shader = render::Shader::Unlit, .color = rgb(0x8a8f99), .fogged = false}));
    auto& animator = stage.add<engine::Animator>();
    animator.clips.emplace("flagAnimation", waving(flag));

    game.flagCamera = stage;
    game.flagAnimator = animator;
    stage.setActive(false);
}

}  // namespace scenes
