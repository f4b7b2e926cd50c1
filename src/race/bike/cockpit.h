#pragma once

#include <string>

#include "engine/prelude.h"

namespace race {

class CarController;

/// A car-like cockpit that follows the bike: a wheel turned by the steering and two needles.
class CockpitController : public Component {
public:
    // Set by the scene.
    std::string driverTemplate;  // placed on the wheel; none for no driver
    Ref<Node> wheelTransform, pinForSpeed, pinForRPM;
    Curve curveForSpeed, curveForRPM;  // km/h and revolutions to degrees

private:
    void start() override;
    void update() override;

    Ref<CarController> carController;
};

/// Puts the driver's arms where the scene's "locator_left" and "locator_right" stand.
class DriverController : public Component {
public:
    Ref<Node> leftArmTransform, rightArmTransform;

private:
    void start() override;
};

/// Places a wheel 30 % across the screen from the left, for the camera on its own node.
class SteeringWheel : public Component {
public:
    Ref<Node> wheelTransform;

private:
    void start() override;
};

}  // namespace race
