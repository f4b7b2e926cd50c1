/*
 * Drives a cockpit from the bike's state: start hangs it on the run's bike, and update turns the
 * wheel and needles from the steering, speed and revolutions. Two small components set arms and a
 * wheel in place once, at their start.
 */
#include "race/bike/cockpit.h"

#include "engine/render/camera.h"
#include "race/bike/car_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"

namespace race {

void CockpitController::start() {
    if (!driverTemplate.empty() && wheelTransform) {
        Templates::instantiate(driverTemplate, wheelTransform.get());
    }
    // The bike is looked up only here, so it must be registered before this start; otherwise
    // update does nothing.
    carController = *GameController::carController;
    if (carController) {
        node().setParent(&carController->node(), false);
        node().localPosition(Vec3{0});
    }
}

void CockpitController::update() {
    if (!carController) return;
    const CarController& bike = *carController;
    // The cockpit keeps 15 % of the bike's heading.
    node().rotation(engine::lerp(bike.node().rotation(), noRotation, 0.85f));
    if (wheelTransform) {
        const Quat aim = euler(338, 180, *InputController::steeringAngle * 30);
        // Each frame covers a share of the way still left, a third at 60 frames a second, which
        // smooths sudden steering.
        wheelTransform->rotation(
            engine::lerp(wheelTransform->rotation(), aim, Time::deltaTime() * 20));
    }
    if (pinForSpeed) {
        pinForSpeed->eulerAngles({321, 180, curveForSpeed.evaluate(bike.currentSpeed)});
    }
    if (pinForRPM) pinForRPM->eulerAngles({321, 180, curveForRPM.evaluate(bike.currentRPM)});
}

void DriverController::start() {
    const auto place = [](const Ref<Node>& arm, const char* locator) {
        const Node* found = Scene::find(locator);
        if (!arm || !found) return;
        arm->position(found->position());
        arm->rotation(found->rotation());
    };
    place(leftArmTransform, "locator_left");
    place(rightArmTransform, "locator_right");
}

void SteeringWheel::start() {
    const auto* camera = node().get<render::Camera>();
    if (!camera || !wheelTransform) return;
    const Vec3 at = wheelTransform->position();
    // The wheel's local z is the depth at which the point is measured. Only x is taken from it, so
    // height and distance stay as placed.
    const Vec3 across = camera->viewportToWorldPoint({0.3f, 0, wheelTransform->localPosition().z});
    wheelTransform->position({across.x, at.y, at.z});
}

}  // namespace race
