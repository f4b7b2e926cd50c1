/*
 * Sets up riders for posing: start sets the global material values, seats and tunes a rider on
 * each active bike, and moves the main camera to the last one. update then feeds that bike the
 * bench's values. Test and Test1 differ only in the globals and solver settings they supply.
 */
#include "race/bike/rider_bench.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/limb_solver.h"
#include "engine/scene/scene.h"
#include "race/bike/car_controller.h"
#include "race/bike/rider_controller.h"

namespace race {

void RiderBench::start() {
    setGlobals();
    for (CarController* bike : Scene::root().getAllInChildren<CarController>()) {
        if (!bike->node().activeInHierarchy()) continue;
        RiderController& rider = bike->SetRider();
        rider.editMode = true;
        if (auto* solver = rider.node().getInChildren<engine::LimbSolver>()) {
            // Tuning must follow SetRider, which writes the solver's targets and weights and would
            // overwrite it.
            tuneSolver(*bike, *solver);
            bipedIK = *solver;
        }
        // Each pass replaces the last, so with several active bikes the final one gets the camera
        // and the controls.
        currentCar = *bike;
        riderController = rider;
    }
    auto* camera = engine::render::Camera::main();
    if (!camera || !currentCar || !currentCar->camPivot) return;
    camera->node().setParent(currentCar->camPivot.get(), false);
    camera->node().localPosition(Vec3{0});
    camera->node().localRotation(noRotation);
    camera->node().localScale(Vec3{1});
}

void RiderBench::update() {
    if (!currentCar || !riderController || riderController->editMode) return;
    currentCar->steeringAngle = steeringAngle;
    currentCar->currentSpeed = currentSpeed;
}

void Test::setGlobals() {
    engine::render::Globals::setTexture("_ReflectionTex", reflectionTexture);
    engine::render::Globals::setTexture("_TrafficReflectionTex", reflectionTexture);
    engine::render::Globals::set("_Lights", motorLights ? 1.f : 0.f);
    engine::render::Globals::set("_TrafficLights", trafficLights ? 1.f : 0.f);
}

void Test::tuneSolver(CarController& bike, engine::LimbSolver& solver) {
    if (!bike.steeringTransform) return;
    // The goals are sought under the steering, so the elbows' bend follows the bars. SetRider's
    // bendWeight of 0.5 still applies.
    solver.rightHand.bendGoal = bike.steeringTransform->findDescendant("rightKneeGoal");
    solver.leftHand.bendGoal = bike.steeringTransform->findDescendant("leftKneeGoal");
}

void Test1::setGlobals() {
    engine::render::Globals::setTexture("_ReflectionTex", reflectionTexture);
    engine::render::Globals::set("_Lights", 1);
}

void Test1::tuneSolver(CarController&, engine::LimbSolver& solver) {
    for (auto* limb : {&solver.rightHand, &solver.leftHand, &solver.rightFoot, &solver.leftFoot}) {
        limb->positionWeight = limb->rotationWeight = 1;
        // Only the bend goals are cleared; the limbs keep the targets that SetRider gave them,
        // whereas spine and look lose theirs below.
        limb->bendGoal = {};
    }
    solver.spine.target = {};
    solver.look.target = {};
}

}  // namespace race
