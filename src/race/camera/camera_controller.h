#pragma once

#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::render {
class Camera;
}

namespace race {

class CarController;
class LevelController;

struct CameraSettings {
    app::CameraMode mode = app::CameraMode::NONE;
    float fov = 60;  // vertical, in degrees
};

/// The race's camera rig: follows the bike in the chosen view, and sways and shakes with the ride.
class CameraController : public SceneSingleton<CameraController> {
public:
    // Set by the scene.
    Ref<render::Camera> cam;
    std::vector<CameraSettings> cameraSettings;
    Curve starterAnimationCurve;                 // eases the fly-in, 0..1
    Curve cameraShakeCurveX;                     // sideways sway over a cycle of 10 s, 0..1
    Ref<Node> waterDrops, snowDrops, lightning;  // overlays on the lens; each may be absent

    CameraSettings currentCameraSettings;

    /// The view is from the saddle.
    bool isFirstPerson() const;
    /// The view is the rider's own: a view from the saddle that rides on the bike, not yet thrown
    /// clear by a crash.
    bool inSaddle() const;
    /// Applies the stored view.
    void changeCamera();
    void resetCamera();
    void shakeCamera(float carSpeed);
    void showWaterDrops(bool state);
    void showSnowDrops(bool state);
    void showLightning(bool state);

private:
    void onEnable() override;
    void start() override;
    void update() override;
    /// After the bike has moved.
    int priority() const override { return 10; }

    void qualityChanged(int newQuality);
    void screenTimerBegan();
    void gameRestarted();
    Routine flyIn();
    Routine shake(float amplitude, float duration);
    float roadSway();

    void easeAcceleration();
    void driftAfterCrash();
    void aimAtBike();
    void place();
    static void aimMirrors(CarController& bike, const Node& eye);

    Ref<CarController> carController;
    Ref<LevelController> road;
    engine::RandomGenerator noise;  // its own, so that the view never changes the run

    Vec3 startingPosition{0}, carPosition{0}, oldCarPosition{0};
    Vec3 targetPosition{0};  // in the world when the rig has no parent
    Quat targetRotation = noRotation;
    Vec3 shakePosition{0};
    float shakeAnimationTime = 0;
    float cameraSpeed = 0;   // units a second
    float acceleration = 0;  // -1 under nitro to 0.5 under braking
    float animationZOffset = 0;
    bool cameraAnimated = false;
    RoutineHandle cameraEnumerator;
};

}  // namespace race
