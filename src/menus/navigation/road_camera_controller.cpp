/*
 * Keeps one showcase bike on the home screen and moves it by hand, with its own riding component
 * switched off. `ChangeCar` builds the bike hidden at its start, `ShowMoto` reveals it and sets
 * `coming`, and `GoMoto` sets `going`; `update` then eases the bike, its rider's gaze and the
 * camera rig each frame until the rig is in place. The bike and rig positions are local ones, and
 * the tilt sway runs whether or not the bike is moving.
 */
#include "menus/navigation/road_camera_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "race/bike/car_controller.h"
#include "race/bike/rider_controller.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController;

constexpr Vec3 bikeArrived{2.52f, 0.02f, 8.17f}, bikeGone{2.62f, 0.02f, 17.4f};
// Three units of travel make one full turn of a wheel.
constexpr float wheelDegreesPerUnit = 120;
constexpr int reflectionSize = 128;

// The node that the animation moves; showing and hiding go to the bike's own node instead.
Node& rootOf(race::CarController& bike) {
    return bike.carTransform ? *bike.carTransform : bike.node();
}

// The clamp matters to `sway`, whose dt * 20 passes 1 on frames longer than 0.05 s.
Quat towards(Quat from, Quat to, float t) {
    return lerp(from, to, clamp01(t));
}

}  // namespace

void RoadCameraController::onEnable() {
    listen(DataController::carChanged, &RoadCameraController::ChangeCar);
}

void RoadCameraController::start() {
    // Before there is a bike to see itself in it.
    const auto* lens = roadCameraOrbit ? roadCameraOrbit->getInChildren<render::Camera>() : nullptr;
    if (!roadReflection && lens) {
        // `bikeArrived` is local to this node, so it is turned into a world position, 0.8 above
        // the bike's stopping point.
        roadReflection = lens->cubeSnapshot(node().transformPoint(bikeArrived + Vec3{0, 0.8f, 0}),
                                            reflectionSize);
    }
    // `ChangeCar` leaves the bike inactive, so `ShowMoto` has to follow for it to appear.
    ChangeCar(DataController::lastSelectedCarModel());
    ShowMoto();
}

// Replaces the bike, also whenever the chosen one changes. An empty model or one without a
// template leaves no bike, and `ShowMoto`, `GoMoto` and `HideMoto` then do nothing, though
// `playerCar` has still taken the new name.
void RoadCameraController::ChangeCar(const std::string& carModel) {
    // Stops any movement under way, which would otherwise carry the new bike along from its start.
    coming = going = false;
    if (currentCar) engine::destroy(currentCar->node());
    currentCar = {};
    riderController = {};
    ApplicationController::playerCar = carModel;
    const std::string path = "Cars/" + carModel;
    if (carModel.empty() || !Templates::isDefined(path)) return;
    modes::MultiplayerConnection::updateCarData(ApplicationController::getCarWithModel(carModel));
    Node& made = Templates::instantiate(path, &node());
    auto* bike = made.get<race::CarController>();
    if (!bike) return;
    bike->enabled(false);  // the showcase moves it; it does not ride
    currentCar = *bike;
    made.localPosition(startPosition);
    made.localRotation(noRotation);
    bike->SetMirrors(false);
    riderController = bike->SetRider();
    const app::CarData& data = bike->carData();
    bike->setColor(data.lastSelectedColor());
    bike->setDecal(data.lastSelectedDecal());
    bike->setTires(data.lastSelectedTire());
    made.setActive(false);
}

// Resets the bike, its lean and the rig together, so the roll-in can be replayed after a ride-off
// or after `HideMoto`.
void RoadCameraController::ShowMoto() {
    if (!currentCar) return;
    totalTime = 0;
    Node& root = rootOf(*currentCar);
    currentCar->node().setActive(true);
    currentCar->currentSpeed = 150;
    currentCar->acceleration = 50;
    currentCar->steeringAngle = 0;
    root.localPosition(startPosition);
    root.localRotation(noRotation);
    if (currentCar->bodyTransform) currentCar->bodyTransform->localRotation(euler({0, 0, 15.77f}));
    currentCar->SetLights(true);
    if (roadCameraContainer) roadCameraContainer->localPosition(rigStart);
    render::Globals::setTexture("_ReflectionTex", roadReflection);
    coming = true;
    going = false;
}

// Clears `coming` so that the two movements never pull the bike in opposite directions in one
// frame.
void RoadCameraController::GoMoto() {
    if (!currentCar) return;
    totalTime = 0;
    coming = false;
    going = true;
}

void RoadCameraController::HideMoto() {
    if (!currentCar) return;
    currentCar->node().setActive(false);
    currentCar->SetLights(false);
}

void RoadCameraController::update() {
    const float dt = Time::deltaTime();
    if (coming) rollIn(dt);
    if (going) rideOff(dt);
    sway(dt);
}

// Covers a fixed share of the remaining way each frame, so it starts fast and settles gently. With
// `animSpeed` at 5, a frame of 0.02 s covers a tenth, and one of 0.2 s or more arrives at once.
void RoadCameraController::rollIn(float dt) {
    if (!currentCar || !roadCameraContainer) return;
    const float t = clamp01(dt * animSpeed);
    Node& root = rootOf(*currentCar);
    const float lean = currentCar->carData().xRotationFactor;
    roadCameraContainer->localPosition(lerp(roadCameraContainer->localPosition(), rigArrived, t));
    currentCar->steeringAngle = lerp(currentCar->steeringAngle, lean / 30, t);
    // Kept so that the wheels turn by the distance really covered in this frame.
    const Vec3 before = root.localPosition();
    root.localPosition(lerp(before, bikeArrived, t));
    root.localRotation(towards(root.localRotation(), euler({0, 7.15f, 0}), t));
    if (currentCar->bodyTransform) {
        Node& body = *currentCar->bodyTransform;
        body.localRotation(towards(body.localRotation(), euler({0, -0.51f, -lean}), t));
    }
    if (riderController && riderController->lookatPivot) {
        const Vec3 rig = roadCameraContainer->position();
        Node& look = *riderController->lookatPivot;
        look.position(lerp(look.position(), rig + Vec3{0, -1, 2}, t));
    }
    turnWheels(glm::length(root.localPosition() - before));
    // Only the rig is measured. Bike and rig ease by the same share from their starts, so when the
    // rig has 0.01 of its 8.34 units left, the bike is about 0.02 short.
    if (glm::distance(roadCameraContainer->localPosition(), rigArrived) < 0.01f) coming = false;
}

// Unlike `rollIn`, the share grows with time: a tenth of the remaining way per frame after one
// second, half after five. The bike therefore pulls away slowly, and at ten seconds the share is
// 1, which ends the ride at the latest.
void RoadCameraController::rideOff(float dt) {
    if (!currentCar || !roadCameraContainer) return;
    totalTime += dt;
    const float t = clamp01(totalTime / 10);
    Node& root = rootOf(*currentCar);
    roadCameraContainer->localPosition(lerp(roadCameraContainer->localPosition(), rigGone, t));
    currentCar->steeringAngle = lerp(currentCar->steeringAngle, 0.f, t);
    const Vec3 before = root.localPosition();
    root.localPosition(lerp(before, bikeGone, t));
    root.localRotation(towards(root.localRotation(), noRotation, t));
    if (currentCar->bodyTransform) {
        Node& body = *currentCar->bodyTransform;
        body.localRotation(towards(body.localRotation(), noRotation, t));
    }
    if (riderController && riderController->lookatPivot) {
        const Vec3 rig = roadCameraContainer->position();
        Node& look = *riderController->lookatPivot;
        // The gaze goes to a point 20 ahead of the rig along z, where the roll-in had it close to
        // the camera.
        look.position(lerp(look.position(), rig + Vec3{0, 0, 20}, t));
    }
    turnWheels(glm::length(root.localPosition() - before));
    if (glm::distance(roadCameraContainer->localPosition(), rigGone) < 0.01f) going = false;
}

// `moved` is a length and so never negative: the wheels only turn one way.
void RoadCameraController::turnWheels(float moved) {
    if (!currentCar) return;
    for (const Ref<Node>& wheel : currentCar->tires) {
        if (wheel) wheel->rotate({moved * wheelDegreesPerUnit, 0, 0});
    }
}

// A tilt of 1 on an axis turns the camera by 5 degrees. Easing by dt * 20 smooths the sensor: a
// frame of 0.02 s covers two fifths of the difference.
void RoadCameraController::sway(float dt) {
    if (!roadCameraOrbit) return;
    const Vec3 tilt = engine::Input::tilt();
    roadCameraOrbit->localRotation(
        towards(roadCameraOrbit->localRotation(), euler({-5 * tilt.y, 5 * tilt.x, 0}), dt * 20));
}

}  // namespace menus
