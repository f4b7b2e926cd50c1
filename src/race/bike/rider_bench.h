#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace engine {
class LimbSolver;
}

namespace race {

class CarController;
class RiderController;

/// A bench for posing riders outside the race: seats a rider on every active bike of its scene,
/// in edit mode, and puts the main camera on the last bike's camera pivot. With edit mode off, the
/// bench's steering and speed ride the bike, so that a developer can work the pose by hand.
class RiderBench : public Component {
public:
    render::TexturePtr reflectionTexture;  // a cube map, for the paint to mirror
    float steeringAngle = 0;               // -1..1
    float currentSpeed = 0;                // km/h
    Ref<CarController> currentCar;
    Ref<engine::LimbSolver> bipedIK;
    Ref<RiderController> riderController;

protected:
    /// The values that the bench gives every material, before any rider is seated.
    virtual void setGlobals() {}
    /// The bench's own settings on a freshly seated rider's solver.
    virtual void tuneSolver(CarController& bike, engine::LimbSolver& solver) = 0;

private:
    void start() override;
    void update() override;
    /// Before the bikes and their riders read what it copies.
    int priority() const override { return -20; }
};

/// Hands bend toward goals beside the knees; the lamps of bikes and traffic by two switches, and
/// both mirror the bench's reflection.
class Test : public RiderBench {
public:
    bool motorLights = true, trafficLights = true;

protected:
    void setGlobals() override;
    void tuneSolver(CarController& bike, engine::LimbSolver& solver) override;
};

/// The whole body reaches: hands and feet take their targets' place and turn in full, and the
/// spine and head are left to the rider's own pose.
class Test1 : public RiderBench {
protected:
    void setGlobals() override;
    void tuneSolver(CarController& bike, engine::LimbSolver& solver) override;
};

}  // namespace race
