#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "race/camera/camera_controller.h"
#include "scenes/race/run_screens.h"

namespace scenes {
namespace {

constexpr int lensSortOrder = 2;  // under the HUD and the controls

/// A picture over the whole view that lets the pointer through; hidden until the weather asks.
Node& overlay(ui::Image& image) {
    image.type = ui::ImageType::Simple;
    image.blocksPointer = false;
    image.rect().stretch();
    image.node().setActive(false);
    return image.node();
}

/// Drops and flakes on the lens, and the white of a lightning flash.
void buildLens(Node& root, race::CameraController& controller) {
    Node& lens = ui::Canvas::create(root, "lens", lensSortOrder).node();
    controller.waterDrops =
        overlay(ui::add<ui::Image>(lens, "waterDrops", ui::Sprite{"hud/rain_drops"}));
    controller.snowDrops =
        overlay(ui::add<ui::Image>(lens, "snowDrops", ui::Sprite{"hud/snow_flakes"}));
    controller.lightning = overlay(
        ui::add<ui::Image>(lens, "lightning", ui::Sprite{}, colors::white.withAlpha(0.35f)));
}

}  // namespace

void buildCameraRig(Node& root) {
    Node& rig = root.addChild("raceCamera");
    auto& lens = rig.add<render::Camera>();
    auto& controller = rig.add<race::CameraController>();
    controller.cam = lens;
    // The views from behind keep the usual lens; from the saddle it widens, for the speed.
    controller.cameraSettings = {{app::CameraMode::TOP, 60},
                                 {app::CameraMode::BACK, 60},
                                 {app::CameraMode::FRONT, 70},
                                 {app::CameraMode::HOOD, 70}};
    controller.starterAnimationCurve = Curve{{0, 0}, {1, 1}};
    // A slow drift of a few centimetres from side to side over its ten seconds.
    controller.cameraShakeCurveX =
        Curve{{0, 0}, {0.25f, 0.04f}, {0.5f, 0}, {0.75f, -0.04f}, {1, 0}};
    buildLens(root, controller);
}

}  // namespace scenes
