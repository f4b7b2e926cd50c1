#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/mesh.h"

namespace engine::render {
class MeshRenderer;
}

namespace art {

/// The outline a vehicle is built on.
enum class VehicleShape {
    Saloon,
    Hatchback,
    Estate,
    Van,
    Pickup,
    Bus,
    Lorry,      // a rigid lorry, its box on its own chassis
    LongLorry,  // a tractor and its trailer
    Sport,      // a rounded coupé with a fastback
    Wedge,      // a flat, sharp-edged sports car with a wing
    Police      // a saloon at rank 1, an estate at 2, an interceptor on a sports body at 3
};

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

/// The meshes of a body, made once and shared by every copy on the road.
struct VehicleModel {
    render::MeshPtr body, far, wheel, shadow, blinkerLeft, blinkerRight;
    render::MeshPtr tailGlows, headGlows, beams, siren, sirenGlow;
    std::vector<Vec3> wheelPlaces;
    bool separateWheels = false;
};

/// Wheels are meshes of their own when `separateWheels`, so that they can turn; otherwise they are
/// part of the body.
VehicleModel makeVehicleModel(const VehiclePlan& plan, bool separateWheels);
/// Builds a copy of the vehicle under `root`, in the plan's paint `paintIndex`.
VehicleParts buildVehicle(Node& root, const VehiclePlan& plan, const VehicleModel& model,
                          int paintIndex);

}  // namespace art
