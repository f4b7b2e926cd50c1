/*
 * Moves the race's camera after the bike. Each update() eases the acceleration offset, lets
 * driftAfterCrash() or aimAtBike() set the target place, and has place() blend the rig there with
 * shake and sway on top. Two routines feed the same state from the side: flyIn() writes
 * animationZOffset and shake() writes shakePosition. changeCamera() decides whether the rig hangs
 * on a pivot of the bike or stands free, which settles whether targetPosition is local or in the
 * world.
 */
#include "race/camera/camera_controller.h"

#include <algorithm>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "art/bikes/bike_models.h"
#include "engine/render/camera.h"
#include "race/bike/car_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/input/input_controller.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"

namespace race {

using app::CameraMode, app::DataController;

namespace {

constexpr float wreckGap = 2.8f;  // behind the wreck, for the views from the saddle
constexpr float wreckViewHeight = 2.1f;
constexpr float wreckLag = 6;        // the most that the camera falls back from there
constexpr float pullBackSpeed = 10;  // units a second, back to that place when past it

float farDistance(int quality) {
    return quality > 0 ? 400.f : 201.f;
}

}  // namespace

bool CameraController::isFirstPerson() const {
    return currentCameraSettings.mode == CameraMode::FRONT ||
           currentCameraSettings.mode == CameraMode::HOOD;
}

/// The rider sets the glasses for the eye of the view: from the saddle and from the head sitting
/// up, the road behind stands at a different height in a glass set for the other.
void CameraController::aimMirrors(CarController& bike, const Node& eye) {
    if (!bike.mirrors) return;
    for (const auto& [name, side] : {std::pair{"left_mirror", -1.f}, {"right_mirror", 1.f}}) {
        Node* glass = bike.mirrors->findDescendant(name);
        if (!glass || !glass->parent()) continue;
        // The eye is brought into the space of the glass's parent, the one that localPosition() is
        // given in, so that both points handed to rearViewTurn() share a frame.
        const Vec3 seenFrom = glass->parent()->inverseTransformPoint(eye.position());
        glass->localRotation(art::rearViewTurn(glass->localPosition(), seenFrom, side));
    }
}

bool CameraController::inSaddle() const {
    // driftAfterCrash() takes the rig off its parent while the mode stays FRONT or HOOD, so the
    // mode alone can't tell a seated rider from one thrown clear.
    return isFirstPerson() && node().parent() != nullptr;
}

void CameraController::onEnable() {
    listen(DataController::cameraChanged, [this] { changeCamera(); });
    listen(DataController::qualityChanged, &CameraController::qualityChanged);
    listen(GameController::gameRestarted, &CameraController::gameRestarted);
    listen(InGameController::screenTimerBegan, &CameraController::screenTimerBegan);
}

void CameraController::start() {
    carController = *GameController::carController;
    if (cam) {
        cam->farClipPlane = farDistance(DataController::qualityLevel());
        cam->nearClipPlane = 0.25f;
    }
    changeCamera();
    startingPosition = node().position();
    // Both places start at the bike; an old place left at the origin would give the first frame a
    // huge camera speed.
    if (carController) oldCarPosition = carPosition = carController->getPosition();
}

void CameraController::qualityChanged(int newQuality) {
    if (cam) cam->farClipPlane = farDistance(newQuality);
}

void CameraController::changeCamera() {
    const CameraMode stored = DataController::cameraMode();
    // A stored mode without an entry in the list keeps the settings in use; of several entries for
    // one mode, the last wins.
    for (const CameraSettings& each : cameraSettings) {
        if (each.mode == stored) currentCameraSettings = each;
    }
    if (!carController) carController = *GameController::carController;
    if (carController) {
        CarController& bike = *carController;
        const CameraMode mode = currentCameraSettings.mode;
        if (mode == CameraMode::HOOD && bike.camPivot) {
            node().setParent(bike.camPivot.get(), false);
            node().localPosition(Vec3{0});
            node().localRotation(noRotation);
            aimMirrors(bike, *bike.camPivot);
        } else if (mode == CameraMode::FRONT && bike.headPivot) {
            node().setParent(bike.headPivot.get(), false);
            node().localPosition({0, -0.18f, -0.2f});
            node().localRotation(noRotation);
            aimMirrors(bike, *bike.headPivot);
        } else {
            node().setParent(nullptr, true);
        }
        bike.hideRider(isFirstPerson());
    }
    // The sky and the fog of the time of day belong to the road, which lights the scene itself.
    if (cam) cam->fieldOfView = currentCameraSettings.fov;
}

void CameraController::resetCamera() {
    // The rig leaves its parent first, so that the starting place is set on a free node;
    // changeCamera() then seats it again if the view is from the saddle.
    node().setParent(nullptr, false);
    node().position(startingPosition);
    animationZOffset = 0;
    changeCamera();
}

void CameraController::update() {
    if (!carController) return;
    const float dt = Time::deltaTime();
    // A frame of no time would make the camera's speed infinite: the view stays as it was.
    if (dt <= 0) return;
    shakeAnimationTime += dt * 0.1f;
    if (shakeAnimationTime > 1) shakeAnimationTime = 0;
    easeAcceleration();
    if (carController->carStatus == CarStatus::CRASHED) {
        driftAfterCrash();
    } else {
        aimAtBike();
    }
    place();
    // Updated last, because aimAtBike() needs the bike's place of the frame before to work out the
    // speed.
    oldCarPosition = carController->getPosition();
}

// Eases the offset that aimAtBike() adds to z for the outside views and turns into pitch for the
// saddle views. Nitro goes before gas and gas before brake when several are on. Under nitro the
// camera drops back by up to 1 unit, at twice the rate of the others; under braking it closes in
// by up to 0.5.
void CameraController::easeAcceleration() {
    const float dt = Time::deltaTime();
    if (*GameController::isNitroActive) {
        acceleration = lerp(acceleration, -1, 2 * dt);
    } else if (*InputController::isGasPressed) {
        acceleration = lerp(acceleration, -0.5f, dt);
    } else if (*InputController::isBrakePressed) {
        acceleration = lerp(acceleration, 0.5f, dt);
    } else {
        acceleration = lerp(acceleration, 0, dt);
    }
}

/// The camera coasts on after the crash, but never up to the wreck nor far behind it, so that the
/// wreck stays in view: the views from above stand back from it by themselves, those from the
/// saddle are pulled back behind it.
void CameraController::driftAfterCrash() {
    const float dt = Time::deltaTime();
    // Off the saddle, the rider is seen whole.
    if (node().parent()) carController->hideRider(false);
    node().setParent(nullptr, true);
    // From here on carPosition is a point that coasts by itself, no longer the bike's place. It
    // starts with the speed that aimAtBike() measured last and loses 30 units a second each
    // second: from 60 it stops after two seconds.
    const float coasted = carPosition.z + cameraSpeed * dt;
    cameraSpeed = std::max(cameraSpeed - 30 * dt, 0.f);
    const float wreck = carController->getPosition().z - (isFirstPerson() ? wreckGap : 0.f);
    // Short of the wreck the point coasts freely but is held within wreckLag. With the wreck at
    // 100, a saddle view aims for 97.2, so a point at 90 is moved up to 91.2.
    if (coasted <= wreck) {
        carPosition.z = std::max(coasted, wreck - wreckLag);
    } else {
        // Past that place it may not advance further, and slides back without overshooting: from
        // 99 towards 97.2, a frame of 0.1 s gives 98.
        carPosition.z = std::max(wreck, std::min(coasted, carPosition.z) - pullBackSpeed * dt);
    }
    const CameraMode mode = currentCameraSettings.mode;
    // The same distances behind the bike as in aimAtBike(), so that the view doesn't jump at the
    // moment of the crash.
    const float back = mode == CameraMode::TOP ? -5.f : mode == CameraMode::BACK ? -3.f : 0.f;
    // From the saddle's height the bike itself would hide where it struck: that view rises.
    const float height =
        isFirstPerson() ? lerp(node().position().y, wreckViewHeight, dt * 4) : node().position().y;
    targetPosition = {carPosition.x, clamp(height, 0.3f, 3),
                      carPosition.z + animationZOffset + back};
}

void CameraController::aimAtBike() {
    const CarController& bike = *carController;
    const float v = bike.currentSpeed, s = bike.steeringAngle, f = bike.frontLiftAngle;
    carPosition = bike.getPosition();
    // update() has already returned on a frame of no time, so the division holds.
    // driftAfterCrash() starts from this speed.
    cameraSpeed = (carPosition.z - oldCarPosition.z) / Time::deltaTime();
    const float x = carPosition.x, z = carPosition.z + animationZOffset + acceleration;
    const float lean = bike.carData().xRotationFactor;
    switch (currentCameraSettings.mode) {
        case CameraMode::TOP:
            // The view shifts sideways with the steering and backs away as the front wheel lifts:
            // a lift angle of 10 puts it 10 units behind instead of 5.
            targetPosition = {x + s * 0.3f, 3, z - 5 - 0.5f * f};
            targetRotation = euler(clamp(20 - v / 100, 10, 50), 0, -3 * s);
            break;
        case CameraMode::BACK:
            targetPosition = {x + s * 0.1f, 2, z - 3 - 0.5f * f};
            targetRotation = euler(10 - f, 0, -3 * s);
            break;
        case CameraMode::FRONT:
            // The two saddle views give places relative to the pivot that carries the rig, where
            // the two above give places in the world; place() applies them accordingly.
            targetPosition = Vec3{0};
            targetRotation = euler(acceleration * 5, s * 7, s * lean * 0.5f);
            break;
        case CameraMode::HOOD:
            targetPosition = {s * 0.1f, 0, 0};
            targetRotation = euler(acceleration * 5, s * 7, s * lean * 0.8f);
            break;
        // Without a view the last target stays in force.
        case CameraMode::NONE: break;
    }
}

/// Up and down with the bumps of the road under the bike; the road is made after the rig.
float CameraController::roadSway() {
    if (!road) road = LevelController::instance();
    // Until there is a road with a length, the view doesn't sway up and down.
    if (!road || road->levelLength <= 0) return 0;
    return road->bumpAt(carController->getPosition().z) * 0.5f;
}

void CameraController::place() {
    const float dt = Time::deltaTime(), scale = Time::timeScale();
    const bool nitro = *GameController::isNitroActive;
    const float v = carController->currentSpeed;
    // Nitro triples the shake in the outside views only: at a speed of 100 it is 0.03 there and
    // 0.01 from the saddle.
    const float intensity = nitro && !isFirstPerson() ? v * 0.0003f : v * 0.0001f;
    const float fov = currentCameraSettings.fov + (nitro ? 5.f : 0.f);
    const Vec3 wobble{noise.range(-intensity, intensity),
                      noise.range(-3 * intensity, 3 * intensity), 0};
    // A new random wobble is drawn each frame, and easing towards it turns the jumps into a
    // tremble. shake() writes the same field, so a crash's jolt also fades through this line.
    shakePosition = lerp(shakePosition, wobble, dt * 20);
    const Vec3 shakeRotation = Vec3{noise.range(-intensity, intensity),
                                    noise.range(-0.3f * intensity, 0.3f * intensity), 0} *
                               scale;
    const Vec3 sway = Vec3{cameraShakeCurveX.evaluate(shakeAnimationTime), roadSway(), 0} * scale;
    const Quat blended = engine::lerp(node().localRotation(), targetRotation, dt * 5);
    if (isFirstPerson()) {
        node().localPosition(targetPosition + shakePosition * 0.1f + sway);
        node().localRotation(blended);
        // The shake is added after the blend and remains in the node's rotation; the next frame's
        // blend towards targetRotation wears it off, so it can't build up.
        node().localEulerAngles(node().localEulerAngles() + shakeRotation);
    } else {
        node().position(targetPosition + shakePosition * 0.5f + sway);
        node().localRotation(blended);
        node().localEulerAngles(node().localEulerAngles() + shakeRotation * 0.5f);
    }
    // Nitro's extra 5 degrees come and go gradually, whereas changeCamera() sets a new view's
    // angle at once.
    if (cam) cam->fieldOfView = lerp(cam->fieldOfView, fov, 2 * dt);
}

void CameraController::shakeCamera(float carSpeed) {
    // A speed of 80 gives k = 0.5: half amplitude, and a duration held to 0.4 s. Below 16 the
    // amplitude stays at 0.1, so that a slow knock is still felt.
    const float k = carSpeed / 160;
    startRoutine(shake(clamp(k, 0.1f, 1), clamp(k, 0.2f, 0.4f)));
}

// Works in segments of 0.04 s, each with a random target. A segment once begun runs to its end, so
// the shake can outlast its duration slightly. It writes at the end of a frame, and the next
// place() carries on from that value.
Routine CameraController::shake(float amplitude, float duration) {
    const float end = Time::time() + duration;
    while (Time::time() < end) {
        const Vec3 from = shakePosition;
        const Vec3 to{noise.range(-0.2f, 0.2f) * amplitude, noise.range(-0.2f, 0.2f) * amplitude,
                      0};
        const float segmentEnd = Time::time() + 0.04f;
        while (Time::time() < segmentEnd) {
            co_await endOfFrame();
            shakePosition = lerp(from, to, (segmentEnd - Time::time()) / 0.04f);
        }
    }
    shakePosition = Vec3{0};
}

void CameraController::screenTimerBegan() {
    // The fly-in runs once for each run: cameraAnimated blocks further timers until
    // gameRestarted() clears it. Multiplayer games have none.
    if (cameraAnimated ||
        *app::ApplicationController::currentGameType == app::GameType::Multiplayer) {
        return;
    }
    cameraEnumerator = startRoutine(flyIn());
    cameraAnimated = true;
}

Routine CameraController::flyIn() {
    const float begin = Time::time();
    while (Time::time() < begin + 3) {
        // The offset starts 10 units ahead of the usual place and shrinks as the curve rises: a
        // curve value of 0.5 leaves 5.
        animationZOffset = lerp(10, 0, starterAnimationCurve.evaluate((Time::time() - begin) / 3));
        co_await nextFrame();
    }
    // The loop's last step falls a little before the three seconds are up, so the remainder is
    // cleared here.
    animationZOffset = 0;
}

void CameraController::gameRestarted() {
    cameraAnimated = false;
    // Stopping the routine leaves animationZOffset at its last value; resetCamera() is what clears
    // it.
    cameraEnumerator.stop();
}

void CameraController::showWaterDrops(bool state) {
    if (waterDrops) waterDrops->setActive(state);
}

void CameraController::showSnowDrops(bool state) {
    if (snowDrops) snowDrops->setActive(state);
}

void CameraController::showLightning(bool state) {
    if (lightning) lightning->setActive(state);
}

}  // namespace race
