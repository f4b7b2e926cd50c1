#pragma once

#include "engine/prelude.h"

namespace engine::render {
class Camera;
}

namespace menus {

/// Orbits the showroom's camera about the bike with one finger and zooms with two, both coasting
/// to a stop.
class GarageCameraController : public SceneSingleton<GarageCameraController> {
public:
    Ref<Node> target;        // the turntable
    Ref<Node> cameraRig;     // turned and placed each frame; carries the camera
    Vec3 cursorVelocity{0};  // yaw and pitch in degrees a second; a one-frame zoom
    Vec3 cursorSpeed{6, 4, 1};
    float targetDistance = 5, distance = 5, minDistance = 3.2f, maxDistance = 7.5f;
    float zoomSpeed = 10;
    float pinchDistance = 0;  // the fingers' gap in the previous two-finger frame
    Vec2 dampening{4, 4};
    /// The camera drawn from the rig, and how much of the screen's left, in canvas units, the
    /// stats cover: the picture is shifted so that the bike stands in the middle of the rest.
    Ref<render::Camera> lens;
    float leftCover = 0;

private:
    Vec2 lastPointer{0};

    void lateUpdate() override;
    void readTouches();
    void shiftLens();
};

}  // namespace menus
