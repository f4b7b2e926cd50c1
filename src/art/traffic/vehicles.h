#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine::render {
class MeshRenderer;
}

namespace art {

/// The outline a vehicle is built on.
enum class VehicleShape { Saloon, Hatchback, Van, Pickup, Bus, Lorry, LongLorry, Sport, Police };

/// A vehicle's proportions and paint, in metres. It faces +z with its origin on the road under
/// its middle.
struct VehiclePlan {
    VehicleShape shape = VehicleShape::Saloon;
    float length = 4.4f, width = 1.8f, height = 1.45f;
    std::vector<Color> paints;  // one is chosen for each copy
    int policeRank = 0;         // 1..3 for the police: the more, the fiercer the livery
};

/// The parts of a built vehicle that light, turn or flicker.
struct VehicleParts {
    Node* body = nullptr;  // holds all that bobs and rolls
    Node* shadow = nullptr;
    render::MeshRenderer* blinkerLeft = nullptr;
    render::MeshRenderer* blinkerRight = nullptr;
    Node* lamps = nullptr;   // tail and head lamps' glow, lit after dark
    Node* beams = nullptr;   // pools of head light on the road ahead
    Node* flares = nullptr;  // seen from the front
    Node* siren = nullptr;   // the police light bar
    std::vector<Node*> wheels;
    std::vector<render::MeshRenderer*> renderers;  // the body's
};

/// Builds the vehicle under `root`. Wheels are nodes of their own from quality 2, where they turn;
/// below, they are part of the body.
VehicleParts buildVehicle(Node& root, const VehiclePlan& plan, int paintIndex, bool separateWheels);

}  // namespace art
