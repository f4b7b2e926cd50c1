#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "modes/multiplayer/ride_records.h"
#include "race/blink_clock.h"
#include "race/race_types.h"

namespace app {
struct CachedCarData;
struct CarColor;
struct CarData;
struct CarDecal;
struct CarTire;
class SoundController;
}  // namespace app
namespace modes {
struct MultiPlayerCarData;
}
namespace engine::render {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine::render

namespace race {

class AIController;
class ExhaustController;
class RiderController;

/// Where each gear begins, in km/h: `maxEngineGear` + 2 entries, the last at `maxSpeed`.
std::vector<float> gearTable(int maxEngineGear, float maxSpeed);
/// The engine's revolutions at `speed` in `gear`, by the table of `gearTable`.
float rpmForSpeed(const std::vector<float>& speedAtGears, int gear, float speed);
/// The first lane whose middle is within half a lane of `x`, or `otherwise`.
int laneIndexAt(float x, int otherwise);
/// The smallest gap in speed, km/h, at which running into a vehicle's back is a crash.
float crashThreshold(float bikeSpeed);
/// Whether a first contact with a vehicle crashes the bike: any oncoming vehicle or police car
/// does, and a vehicle going the same way does when the bike is faster by the threshold, unless
/// the vehicle is itself a wreck.
bool crashesBike(float bikeSpeed, float vehicleSpeed, bool sameDirection, bool vehicleCrashed,
                 AIType type);
/// The bike's speed after running into the back of a vehicle without crashing.
float bounceSpeed(float bikeSpeed, float vehicleSpeed);
/// How opaque the opponent's ghost is, `distance` from the player: whole from 3 units, a fifth
/// from 1.4 units in.
float opponentOpacity(float distance);
/// Score for one frame at that speed. It is per frame by design: the step is fixed.
float speedScoreGain(float speed, float timeScale);

/// A motorbike, on the root of its "Cars/" template. It only rides once it has been prepared for a
/// race; the menus show it and paint it. Speeds are km/h as the player sees them.
class CarController : public Component {
public:
    static constexpr float speedFactor = 0.5f;  // units a second for each km/h
    static constexpr float roadWidth = 6;       // from the middle to the edge
    static constexpr float maxRPM = 3000;

    // Set by the template.

    std::string model;
    /// The wheelie's height, about 0..1: over 0..1 on the way up, and 1..0 on the way down.
    Curve frontLiftCurve{{0, 0}, {0.6f, 1.04f}, {1, 1}}, frontLiftDownCurve{{0, 0}, {1, 1}};
    render::MaterialPtr bodyColorMat, tireColorMat;  // this bike's own
    Ref<Node> headlight;                             // carries a `SpotLight`; may be absent
    Ref<Node> stoplight, mirrors;                    // may be absent
    /// A wheelie pitches the body up by 35 degrees, and this down by 25 to keep the road in view.
    Ref<Node> pivotOrbit;
    Ref<Node> camPivot, headPivot;            // carry the camera in the HOOD and FRONT views
    std::vector<Ref<Node>> muzzleContainers;  // exhaust outlets
    std::vector<Ref<Node>> tires;             // both wheels, turned about their x axes
    Ref<Node> carTransform;                   // the root
    Ref<Node> bodyTransform;                  // leans and pitches about its own origin
    Ref<Node> steeringTransform;              // the handlebar
    Ref<Node> dashboardTransform;             // may be absent
    Ref<Node> shadowGameTransform;
    float originalTireHeight = 0.287f;  // the wheels' radius

    // The state of the ride.

    CarType carType = CarType::PLAYER;
    CarStatus carStatus = CarStatus::NORMAL;
    bool inGame = false;
    bool hasExtraLife = true;  // one free recovery from a crash is left
    float halfWidth = 0, halfLength = 0;
    float currentSpeed = 0;
    float baseSpeed = 20;    // the floor of braking and coasting
    float acceleration = 0;  // smoothed, -1..1
    float currentRPM = 0;
    int currentGear = 1;
    std::vector<float> speedAtGears;  // entry g is where gear g begins
    float steeringAngle = 0;          // -1..1
    float currentStrafeSpeed = 0;
    float upgradedStrafeSpeed = 0;  // what the sideways speed is restored to; read once a run
    int currentLaneIndex = 0, startLaneIndex = 2;
    float totalDistance = 0;                         // of the road's completed loops
    float totalGasDuration = 0, maxGasDuration = 0;  // seconds of unbroken throttle
    bool frontLifting = false, frontLiftDowning = false, frontLifted = false;
    float frontLiftDuration = 0;  // 0..1 along the wheelie's curves
    float frontLiftAngle = 0;
    Ref<RiderController> riderController;

    // A duel
    float lastPositionSend = -1;  // scaled seconds of the player's last recorded sample
    /// The opponent's samples on either side of the run clock.
    std::optional<modes::CarPositionData> previousCarPositionData, nextCarPositionData;
    /// For an opponent: back to the start of its ride.
    void resetOpponent();
    /// Makes the opponent a ghost that fades as the player comes close.
    void SetOpponentShaders();
    static constexpr const char* opacityGlobal = "_OpponentOpacity";

    static CarController& InstantiatePlayer(const std::string& model);
    /// The opponent of a duel on the bike of its card, as this game's catalogue has it; none when
    /// the catalogue has no bikes.
    static CarController* InstantiateOpponent(const modes::MultiPlayerCarData& card);
    static void SetCarProperties(CarController& carController);
    void prepareForGame();

    app::CarData& carData() const;
    /// The upgraded values as they were when first asked for.
    const app::CachedCarData& cachedCarData();

    Vec3 getPosition() const { return node().position(); }
    /// Kilometres ridden.
    float getDistance() const { return (totalDistance + getPosition().z) / 1000; }
    /// It follows the lean.
    Footprint rect() const;

    // What the run asks of it

    void frontLift();
    void frontLiftDown();
    void turnExhaustOn();
    void turnExhaustOff();
    void turnStopsOn();
    void turnStopsOff();
    void playMuzzle();
    /// For a new run.
    void resetCar();
    /// After a crash: back to its first lane, where it blinks for a second and cannot crash.
    void realignCar();
    void realignPosition(bool resetZ);
    void makeInvulnerable();
    void makeVulnerable();
    void stopCar();

    // What a touching vehicle tells it

    void AIColliderEnter(CollisionType collisionType, AIController& aiController);
    void AIColliderStay(CollisionType collisionType, AIController& aiController);
    void AIColliderExit();

    // Its look

    void setColor(const app::CarColor& color);
    void setDecal(const app::CarDecal& decal);
    void setTires(const app::CarTire& tire);
    void SetLights(bool state);
    void SetMirrors(bool state);
    /// Seats the rider that the bike's definition names.
    RiderController& SetRider();
    /// For the first-person views: hides the rider's head and shows the instruments.
    void hideRider(bool hide);

private:
    void onEnable() override;
    void update() override;
    /// After the controls and the run, before the traffic and the camera.
    int priority() const override { return -10; }

    void qualityChanged(int level);
    void fitExhausts();
    void showRenderers();
    void restart();

    void UpdatePlayer();
    void UpdateOpponent();
    /// Advances the pair of the opponent's samples to the run clock.
    void advanceSamples(float clock);
    void recordData();
    void rollOut();
    static bool hasFinishedDuel();
    void applyControls();
    void applyThrottle();
    bool isTurningHard() const;
    void shiftGears();
    void updateWheelie();
    void poseBody();
    /// Puts the bike there, and turns it the way it went.
    void moveTo(Vec3 position);
    void setDrivingDinamics();
    void updateBlink();
    void showRider();
    /// Past the end of the road's loop by 20, the bike and the traffic go back by one loop.
    void wrapAround();
    static float finishDistance();
    void updateSound(float previousSpeed);
    void setDrivingValues();

    void crashInto(CollisionType collisionType, AIController& vehicle);
    /// Where a crash on that side throws its sparks: the bike's edge there, or the face of the
    /// vehicle that it met.
    Vec3 sparksAt(CollisionType side) const;
    Vec3 sparksAt(CollisionType side, const AIController& vehicle) const;
    static constexpr float sparkHeight = 0.35f;  // above the road, where metal meets metal
    void bump(CollisionType collisionType, AIController& vehicle);
    void keepBehind(const AIController& vehicle);
    void handleSideHit(bool isSteeringAway);
    Routine handleFrontSideHit();
    void checkRoadCollission();
    void hitRoadSide(bool isLeft);
    void wreck(CollisionType collisionType, Vec3 sparksOffset, bool glassOnLeft);

    std::shared_ptr<const app::CachedCarData> cached;
    Ref<app::SoundController> soundController;
    std::vector<Ref<render::MeshRenderer>> renderers;
    std::vector<Ref<render::ParticleSystem>> muzzleParticleSystems;
    std::vector<Ref<ExhaustController>> exhaustControllers;
    BlinkClock blink;
    RoutineHandle frontHit;
    float frontHitEndsAt = 0;   // scaled seconds
    float xRotationFactor = 0;  // degrees of lean at full steering
    float leanShift = 0;        // how far the lean moves the footprint sideways
    bool canHitRoadSide = true;
    bool showsMuzzle = false;
};

}  // namespace race
