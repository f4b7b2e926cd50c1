#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace race {
class CarController;
class RiderController;
}  // namespace race

namespace menus {

/// The chosen bike behind the home screen: it rolls into view with its rider and headlight, and
/// rides off when the player goes to race. The camera sways with the device's tilt.
class RoadCameraController : public SceneSingleton<RoadCameraController> {
public:
    Ref<Node> roadCameraContainer;  // the camera rig, moved along with the bike
    Ref<Node> roadCameraOrbit;      // turns with the tilt
    /// What the paint mirrors; when none is given, the road seen from where the bike stops is
    /// drawn into one on the first frame.
    render::TexturePtr roadReflection;
    Ref<race::CarController> currentCar;
    Ref<race::RiderController> riderController;
    bool coming = false, going = false;
    float animSpeed = 5;
    float totalTime = 0;  // seconds since the ride-off began

    static constexpr Vec3 startPosition{0.48f, 0.02f, -11.11f};
    static constexpr Vec3 rigStart{4.25f, 0.65f, 0.86f}, rigArrived{4.25f, 0.7f, 9.2f},
        rigGone{4.25f, 0.65f, 14.23f};

    void ChangeCar(const std::string& carModel);
    void ShowMoto();
    void GoMoto();
    void HideMoto();

private:
    void onEnable() override;
    void start() override;
    void update() override;

    void rollIn(float dt);
    void rideOff(float dt);
    void turnWheels(float moved);
    void sway(float dt);
};

}  // namespace menus
