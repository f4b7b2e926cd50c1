/*
 * Turns pointer movement into speeds and, late in each frame, moves the camera rig round the
 * target by them. readTouches adds to cursorVelocity and targetDistance; lateUpdate applies them,
 * lets the turning die away, places the rig and finally shifts the picture. The order matters,
 * because the position is computed from the rotation just set.
 */
#include "menus/garage/garage_camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "menus/garage/garage_controller.h"

namespace menus {

void GarageCameraController::readTouches() {
    if (GarageController::isScrollerDragging) return;
    // The frame of the press is left out: lastPointer still holds an older place, and the
    // difference would make the camera jump.
    if (engine::Input::isPointerHeld() && !engine::Input::wasPointerPressed()) {
        const Vec2 moved = engine::Input::pointerPosition() - lastPointer;
        // Ten pixels sideways add 10 * 6 * 0.4 = 24 degrees a second at the default speed.
        cursorVelocity.x += moved.x * cursorSpeed.x * 0.4f;
        cursorVelocity.y -= moved.y * cursorSpeed.y * 0.4f;
    }
    lastPointer = engine::Input::pointerPosition();
    // The wheel stands in for the second finger: each notch closes or opens the gap.
    if (const float notches = engine::Input::wheel(); notches != 0) {
        targetDistance += cursorSpeed.z * (-notches * 40 * 0.01f);
        targetDistance = clamp(targetDistance, minDistance, maxDistance);
    }
}

void GarageCameraController::lateUpdate() {
    if (!target || !cameraRig) return;
    const float dt = Time::deltaTime();
    readTouches();
    // Multiplied from the left, so the yaw is about the world's vertical axis whatever the pitch.
    cameraRig->rotation(euler({0, cursorVelocity.x * dt, 0}) * cameraRig->rotation());
    const float pitch = cameraRig->localEulerAngles().x;
    const float next = pitch + cursorVelocity.y * dt;
    // A step that would leave the range of 0 to 60 degrees is dropped whole, not shortened to the
    // limit.
    if (next > 0 && next < 60) cameraRig->rotate({cursorVelocity.y * dt, 0, 0});
    targetDistance = clamp(targetDistance + cursorVelocity.z, minDistance, maxDistance);
    distance = lerp(distance, targetDistance, dt * zoomSpeed);
    cursorVelocity.x = lerp(cursorVelocity.x, 0.f, dt * dampening.x);
    cursorVelocity.y = lerp(cursorVelocity.y, 0.f, dt * dampening.y);
    const Vec3 forward = cameraRig->forward();
    // 1 when the rig looks along z and -1 when it looks along x, which puts the camera up to 0.4
    // further back.
    const float side = std::cos(std::abs(forward.x) * engine::pi);
    cameraRig->position(target->position() +
                        cameraRig->rotation() * Vec3{0, 0, (side - 1) * 0.2f - distance});
    cursorVelocity.z = 0;
    shiftLens();
}

void GarageCameraController::shiftLens() {
    if (!lens) return;
    // The picture is 2 wide in these units, so this moves it by half the cover: 400 of 1600 gives
    // 0.25, or 200 units, and the middle goes from 800 to 1000, the centre of the free 1200.
    const float shift = leftCover / ui::Canvas::size().x;  // in the picture's halves
    const Mat4 perspective = glm::perspectiveLH_NO(glm::radians(lens->fieldOfView), lens->aspect(),
                                                   lens->nearClipPlane, lens->farClipPlane);
    lens->projectionOverride = glm::translate(Mat4{1}, Vec3{shift, 0, 0}) * perspective;
}

}  // namespace menus
