#include "engine/render/camera.h"
#include "race/camera/camera_controller.h"
#include "scenes/race/run_screens.h"

namespace scenes {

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
}

}  // namespace scenes
