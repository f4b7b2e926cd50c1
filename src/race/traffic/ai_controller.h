#pragma once

#include <vector>

#include "app/sound/audio_type.h"
#include "engine/prelude.h"
#include "race/blink_clock.h"
#include "race/race_types.h"

namespace engine::audio {
class Source;
}
namespace engine::render {
class MeshRenderer;
}

namespace race {

class CarController;
class LevelController;
class TrafficController;
struct RoadUserAhead;

/// A computer-driven vehicle: traffic, police or a rival. It sits on the root of a "Traffic/"
/// template, which faces +z with its origin on the road under its middle.
class AIController : public Component {
public:
    static constexpr float speedFactor = 0.4f;  // units a second for each unit of speed

    // Set by the template. Any of the nodes may be absent.

    app::AudioType hornType = app::AudioType::SMALL_HORN;
    int level = 1;  // the police's rank, 1..3; traffic below 3 keeps out of the City
    float minSpeed = 100, maxSpeed = 200;  // before the manager's speed factor
    float accelerationRate = 0.5f, brakeRate = 1;
    float skidAngle = 0;  // degrees of body roll for each unit of steering
    float halfLength = 2, halfWidth = 0.9f;
    std::vector<Ref<render::MeshRenderer>> renderers;  // all that flickers when a wreck vanishes
    Ref<render::MeshRenderer> blinkerLeft, blinkerRight;
    Ref<Node> sirenLights;  // may carry the siren's sound source
    Ref<Node> shadowTransform;
    std::vector<Ref<Node>> bodyObjs;    // the first bobs and rolls, unless a child is named "body"
    std::vector<Ref<Node>> stopLights;  // the first is the lit lamps, on unless it is day
    std::vector<Ref<Node>> farLights;   // beams, on at night
    std::vector<Ref<Node>> farFlares;   // on at night while oncoming
    std::vector<Ref<Node>> tireTransforms;

    // Set by the traffic manager.

    AIType type = AIType::NORMAL;
    Ref<TrafficController> trafficController;
    bool isActive = false;    // on the road
    bool actionMode = false;  // a rival, or the police in a chase
    float actionDifficulty = 0;
    float raceDistance = 0;  // metres: a rival's race
    float trafficSpeed = 1, trafficMobility = 0;
    int currentLaneIndex = 0, targetLaneIndex = 0;
    float nextLanePosition = 0;  // x at the end of the lane change
    float totalDistance = 0;     // of the road's completed loops

    // The state of the drive.

    float speed = 0, targetSpeed = 0, topSpeed = 0;
    float yRotation = 0;  // the way a knocked vehicle was turned: -1, 0 or 1
    bool isSameDirection = true, isSwitchingLane = false;
    bool isColliderEnabled = true, canGiveScore = true;
    float positionZ = 0;          // as of its last update
    bool stopLightState = false;  // it is braking hard
    BlinkClock blink;

    // Its slot in a duel's pattern of traffic.

    int multiplayerIndex = 0, multiplayerOffset = 0;
    float multiplayerPositionMin = 0, multiplayerPositionMax = 0;
    float multiplayerSinOffset = 0, multiplayerXOffset = 0;
    std::vector<int> multiplayerCrashedOffsets;

    /// Binds the vehicle to the race's bike and road, and lights it for the time of day.
    void setup();
    void setProperties(bool isSameDir);
    /// Makes it idle and parks it out of sight.
    void resetAI();

    /// The manager's node stays at the origin, so this is also the place in the world.
    Vec3 getPosition() const { return node().localPosition(); }
    /// Kilometres.
    float getDistance() const { return (totalDistance + getPosition().z) / 1000; }
    Footprint rect() const;

    bool isCrashed() const { return crashed; }
    void isCrashed(bool now);
    void switchSignals(bool isOn);
    void switchStops(bool isOn) { stopLightState = isOn; }
    void showRenderers();
    void enableSiren(bool audible);

    /// Each is true when a lane change has begun. A lane of -1 means any neighbour.
    bool changeLane(int newLaneIndex);
    bool forceLaneChange(int newLaneIndex);

    bool isTouchingBike() const { return lastCollision != CollisionType::NONE; }

private:
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

    // Decisions
    /// False when the vehicle has left the road.
    bool decide();
    void checkFrontCar();
    void follow(const RoadUserAhead& front, bool wishesEarly, bool wishesLate);
    void huntBike();
    bool willChangeLane(int index);
    bool handleLaneChange();
    void beginLaneMovement(int laneIndex, float wander, float duration);

    // Motion
    void controlSpeed();
    void shiftGears();
    void move();
    /// The new x; `steering` gets the body's share in the turn.
    float advanceLaneChange(float& steering);
    void faceMovement(Vec3 step, float steering);

    // The body
    void setUpLights();
    void setDrivingDinamics();
    /// False while the wreck is flickering out, and no longer drives.
    bool rollAfterCrash();
    bool isSignalLit(float since) const;
    void checkCollisions();
    void endContact();
    void checkNearPass();
    void volumeChanged(float volume);
    void qualityChanged(int level);

    Ref<CarController> carController;
    Ref<LevelController> road;
    Ref<Node> bodyContainer;
    Ref<audio::Source> engineAudio;
    bool isDetailed = false;  // the quality level lets tyres turn and bodies sway

    float accelerationSpeed = 0, brakeSpeed = 0;
    bool emergencyBrake = false;
    float currentGear = 1, engineRPM = 0.1f, accelerationAngle = 0;

    float playerPositionZ = 0;
    float distanceToPlayer = 0;  // of its front
    bool isPlayerFront = false;  // the vehicle is ahead of the bike

    float previousLanePosition = 0;
    float laneChangeMovementBeginTime = 0, laneChangeDuration = 3, lastLaneChangeTime = 0;
    float laneChangeTryTime = 0;  // seconds of wishing in vain for a better lane
    bool mobilityResult1 = false, mobilityResult2 = false;
    float lastMobilityCalculation = 0;

    bool crashed = false;
    float signalsBeginTime = 0;
    CollisionType lastCollision = CollisionType::NONE;
};

}  // namespace race
