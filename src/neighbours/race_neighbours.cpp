// What the race's run calls of the bike, the traffic, the road and the camera, for a build that
// does not have their code yet. Every definition is weak and this library is linked after the
// game's, so wherever the real ones are built they are the ones used, and nothing here is pulled
// in. A bike, a road or a traffic made from these keeps its flags and does nothing more.

#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/road/level_controller.h"
#include "race/traffic/traffic_controller.h"

#define NEIGHBOUR [[gnu::weak]]

namespace race {

NEIGHBOUR CarController& CarController::InstantiatePlayer(const std::string& model) {
    return Templates::instantiate("Cars/" + model).require<CarController>();
}
NEIGHBOUR void CarController::onEnable() {}
NEIGHBOUR void CarController::update() {}
NEIGHBOUR void CarController::frontLift() {
    frontLifted = true;
}
NEIGHBOUR void CarController::frontLiftDown() {
    frontLifted = false;
}
NEIGHBOUR void CarController::turnExhaustOn() {}
NEIGHBOUR void CarController::turnExhaustOff() {}
NEIGHBOUR void CarController::resetCar() {}
NEIGHBOUR void CarController::realignCar() {
    carStatus = CarStatus::BLINKING;
}
NEIGHBOUR void CarController::realignPosition(bool) {}
NEIGHBOUR void CarController::stopCar() {
    currentSpeed = 0;
}

NEIGHBOUR void CameraController::onEnable() {}
NEIGHBOUR void CameraController::start() {}
NEIGHBOUR void CameraController::update() {}

NEIGHBOUR void LevelController::awake() {}
NEIGHBOUR void LevelController::onEnable() {}
NEIGHBOUR void LevelController::start() {}
NEIGHBOUR void LevelController::hideSkyLight() {}
NEIGHBOUR void LevelController::setOvercast(bool) {}

NEIGHBOUR void TrafficController::onEnable() {}
NEIGHBOUR void TrafficController::start() {}
NEIGHBOUR void TrafficController::update() {}
NEIGHBOUR void TrafficController::moveToStart() {}
NEIGHBOUR void TrafficController::makeReusable(AIController&) {}
NEIGHBOUR void TrafficController::resetTraffic() {}

}  // namespace race
