/*
 * Drives one vehicle of the road: ordinary traffic, a rival or the police. Each frame update
 * chooses a target speed and perhaps a lane, lets a wreck roll out, then moves the vehicle and
 * looks for a near pass; contact with the bike is tested separately in lateUpdate. Decisions write
 * targetSpeed and targetLaneIndex, and the motion methods bring speed and x towards them over
 * several frames. In a duel the vehicle neither decides nor moves itself here, but still reports
 * near passes and contacts. actionMode, type and the traffic factors must be set before
 * setProperties, which derives the speeds from them.
 */
#include "race/traffic/ai_controller.h"

#include <array>
#include <cmath>
#include <span>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/sound/sound_controller.h"
#include "engine/audio/source.h"
#include "engine/render/mesh_renderer.h"
#include "race/bike/car_controller.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/traffic_controller.h"

namespace race {

using app::ApplicationController, app::DataController, app::GameType, app::WeatherType;

// The axis with the smaller overlap is the one the two have just met on. Footprints are seen from
// above, so y holds the road's z. Take a bike over x -0.4..0.4, z 0..2 and a vehicle over x
// -0.5..1.3, z 1.8..5.8: the overlaps are 0.2 in z and 0.9 in x, and the vehicle's centre lies
// further on, so the result is FRONT. Equal overlaps count as a side contact.
CollisionType contactSide(const Footprint& bike, const Footprint& vehicle) {
    const float zOverlap = std::min(vehicle.max.y - bike.min.y, bike.max.y - vehicle.min.y);
    const float xOverlap = std::min(vehicle.max.x - bike.min.x, bike.max.x - vehicle.min.x);
    const Vec2 vehicleCentre = (vehicle.min + vehicle.max) * 0.5f;
    const Vec2 bikeCentre = (bike.min + bike.max) * 0.5f;
    if (zOverlap < xOverlap) {
        return vehicleCentre.y > bikeCentre.y ? CollisionType::FRONT : CollisionType::BACK;
    }
    return vehicleCentre.x > bikeCentre.x ? CollisionType::RIGHT : CollisionType::LEFT;
}

namespace {

bool isDuel() {
    return *ApplicationController::currentGameType == GameType::Multiplayer;
}

constexpr float blinkerDuration = 0.15f;

}  // namespace

void AIController::onEnable() {
    listen(DataController::sfxVolumeChanged, &AIController::volumeChanged);
    listen(DataController::qualityChanged, &AIController::qualityChanged);
    // The setting may have changed while the traffic was hidden.
    qualityChanged(DataController::qualityLevel());
}

void AIController::setup() {
    carController = *GameController::carController;
    road = LevelController::instance();
    if (Node* body = node().find("body")) {
        bodyContainer = body;
    } else if (!bodyObjs.empty()) {
        bodyContainer = bodyObjs.front();
    }
    engineAudio = node().get<audio::Source>();
    // Has to follow the lookup of engineAudio, since volumeChanged does nothing without it.
    volumeChanged(DataController::sfxVolume());
    setUpLights();
    // A starting value; setProperties replaces it with one fitted to the role.
    topSpeed = maxSpeed;
}

void AIController::setUpLights() {
    const WeatherType weather = ApplicationController::currentWeatherType;
    for (const auto& beam : farLights) {
        if (beam) beam->setActive(weather == WeatherType::Night);
    }
    switchSignals(false);
    // Flares stay dark until setProperties knows whether the vehicle is oncoming.
    for (const auto& flare : farFlares) {
        if (flare) flare->setActive(false);
    }
    if (sirenLights) sirenLights->setActive(false);
    if (!stopLights.empty() && stopLights.front()) {
        stopLights.front()->setActive(weather != WeatherType::Day);
    }
    switchStops(false);
}

// Expects actionMode, type, actionDifficulty, trafficSpeed and trafficMobility to be in place.
// Calling it again for ordinary traffic draws a new random speed.
void AIController::setProperties(bool isSameDir) {
    isSameDirection = isSameDir;
    node().localEulerAngles({0, isSameDir ? 0.f : 180.f, 0});
    if (shadowTransform) shadowTransform->localScale({isSameDir ? 1.f : -1.f, 1, 1});
    const bool night = *ApplicationController::currentWeatherType == WeatherType::Night;
    for (const auto& flare : farFlares) {
        if (flare) flare->setActive(!isSameDir && night);
    }
    const float d = actionDifficulty;
    if (actionMode && type == AIType::POLICE) {
        brakeSpeed = brakeRate * (d + 0.5f);
        // Police start at full pace: with difficulty 0.5 and maxSpeed 200 all three speeds are
        // 150.
        topSpeed = targetSpeed = speed = (0.5f + 0.5f * d) * maxSpeed;
        accelerationSpeed = accelerationRate * (d + 0.5f) * 100;
        if (sirenLights) sirenLights->setActive(true);
    } else if (actionMode) {
        // A rival's difficulty slides its top speed between the template's limits: 100 and 200 at
        // 0.5 give 150. It keeps the speed it has, so after resetAI it starts from rest.
        topSpeed = minSpeed + d * (maxSpeed - minSpeed);
        accelerationSpeed = accelerationRate * (0.5f + 0.5f * d) * 100;
        brakeSpeed = brakeRate;
        targetSpeed = speed;
    } else {
        brakeSpeed = brakeRate;
        accelerationSpeed = accelerationRate * 100;
        topSpeed = maxSpeed * trafficSpeed;
        // Traffic that seldom changes lanes is held to 200. With maxSpeed 200 and trafficSpeed 1.2
        // the top would be 240 and becomes 200; the speed is then drawn from minSpeed times 1.2 up
        // to that.
        if (trafficMobility <= 0.4f) topSpeed = clamp(topSpeed, 0.f, 200.f);
        speed = targetSpeed = Random::range(minSpeed * trafficSpeed, topSpeed);
        if (sirenLights) sirenLights->setActive(false);
    }
    laneChangeTryTime = 0;
}

// The crash flag, the blink clock, canGiveScore and the renderers keep their state here; they have
// their own setters or fields.
void AIController::resetAI() {
    totalDistance = 0;
    node().localPosition(Vec3{0});
    speed = 0;
    currentGear = 1;
    engineRPM = 0.1f;
    switchStops(false);
    switchSignals(false);
    isActive = actionMode = isSwitchingLane = false;
    // Taken off the road while touching the bike, as after a crash: the contact ends here, or the
    // vehicle's next touch, wherever it is placed, would go on with this one.
    if (lastCollision != CollisionType::NONE) endContact();
}

Footprint AIController::rect() const {
    const Vec3 at = getPosition();
    // The box stays aligned with the road even while the vehicle is turned in a lane change.
    return Footprint::around({at.x, at.z}, {halfWidth, halfLength});
}

void AIController::isCrashed(bool now) {
    crashed = now;
    if (!now) return;
    // The hazard blinking of the wreck is timed from this moment. Passing false just clears the
    // flag.
    signalsBeginTime = Time::time();
    if (isDuel()) multiplayerCrashedOffsets.push_back(multiplayerOffset);
}

void AIController::switchSignals(bool isOn) {
    // Vehicles need both blinkers to signal; with one missing neither is touched.
    if (!blinkerLeft || !blinkerRight) return;
    blinkerLeft->enabled(isOn);
    blinkerRight->enabled(isOn);
}

void AIController::showRenderers() {
    // Needed after a wreck has flickered, because the toggling in rollAfterCrash can stop with the
    // renderers off.
    for (const auto& each : renderers) {
        if (each) each->enabled(true);
    }
}

void AIController::enableSiren(bool audible) {
    if (!sirenLights) return;
    if (auto* siren = sirenLights->get<audio::Source>()) siren->enabled(audible);
}

void AIController::volumeChanged(float volume) {
    if (engineAudio) engineAudio->volume = volume;
}

void AIController::qualityChanged(int level) {
    isDetailed = level >= 2;
}

// The frame

void AIController::update() {
    // The order matters. When decide returns false the vehicle has been handed back and must not
    // be driven further, and a flickering wreck skips the rest too. The positions are refreshed
    // after decide, so following and hunting work with those of the previous frame.
    if (!isActive || !trafficController) return;
    setDrivingDinamics();
    if (!decide()) return;
    if (!rollAfterCrash()) return;
    const BikeOnRoad& bike = trafficController->bike;
    positionZ = getPosition().z;
    playerPositionZ = bike.position.z;
    // Measured from the bike's centre to the vehicle's far edge in z: a vehicle at 100 with
    // halfLength 2 and a bike at 103 give -1. Negative means the whole vehicle is behind that
    // centre.
    distanceToPlayer = positionZ - playerPositionZ + halfLength;
    isPlayerFront = positionZ > playerPositionZ + halfLength;
    if (!isDuel()) {
        controlSpeed();
        move();
    }
    checkNearPass();
}

void AIController::lateUpdate() {
    // Independent of update's early returns, so a standing wreck or a duel's vehicle can still be
    // touched.
    if (isActive && trafficController) checkCollisions();
}

bool AIController::decide() {
    if (isDuel()) return true;
    const float z = getPosition().z, bikeZ = trafficController->bike.position.z;
    if (!actionMode) {
        checkFrontCar();
        // Traffic lives in a window around the bike: with the bike at 1000, from 900 to 1300.
        if (z < bikeZ - 100 || z > bikeZ + 300) {
            trafficController->makeReusable(*this);
            return false;
        }
        return true;
    }
    if (*GameController::gameStatus == app::GameStatus::STARTING) return true;
    checkFrontCar();
    // Comes after checkFrontCar, which would otherwise overwrite it. A rival more than 150 ahead
    // eases to half its top speed so that the player can catch up.
    if (*ApplicationController::currentGameType == GameType::Racing && distanceToPlayer > 150) {
        targetSpeed = topSpeed * 0.5f;
    }
    if (type == AIType::POLICE && z < bikeZ - 150) {
        trafficController->makeReusable(*this);
        return false;
    }
    return true;
}

// Following and lane choice

bool AIController::willChangeLane(int index) {
    // Both answers are drawn together and kept for a second; a new draw each frame would soon make
    // nearly every driver change lanes. With mobility 0.6 the first is true about 60% of the time
    // and the second 20%. At 0.5 or below the second is never true.
    const float now = Time::time();
    if (now - lastMobilityCalculation > 1) {
        mobilityResult1 = trafficMobility > Random::range(0.01f, 1.f);
        mobilityResult2 = trafficMobility > Random::range(0.5f, 1.f);
        lastMobilityCalculation = now;
    }
    return index == 1 ? mobilityResult1 : mobilityResult2;
}

void AIController::checkFrontCar() {
    bool wishesEarly = willChangeLane(1), wishesLate = willChangeLane(2);
    emergencyBrake = false;
    if (actionMode) {
        wishesEarly = wishesLate = true;
        // After two seconds of vain attempts the vehicle keeps trying even with nobody in range,
        // and its target speed is no longer raised to the top by default.
        if (laneChangeTryTime >= 2) {
            handleLaneChange();
        } else {
            targetSpeed = topSpeed;
        }
    } else {
        targetSpeed = topSpeed;
    }
    if (auto front = trafficController->getNextCar(*this)) follow(*front, wishesEarly, wishesLate);
    // Runs after follow, so the hunt's target speed wins over the one for the vehicle ahead.
    if (type == AIType::POLICE && actionMode && isPlayerFront) huntBike();
    // The floor is applied last: the target is at least 15 even behind a standing vehicle.
    targetSpeed = std::max(15.f, std::min(targetSpeed, topSpeed));
}

// Sorts the gap to the vehicle ahead into bands, from overlap to out of range, and picks a speed
// or lane change for each. At v = 150, c is 1 and traffic looks 70 ahead; with fs = 120 its safe
// gap is 20 + 30 = 50. In action mode the same speeds give 105 and (10 + 30) * 0.2 = 8, so rivals
// and chasing police drive much closer.
void AIController::follow(const RoadUserAhead& front, bool wishesEarly, bool wishesLate) {
    const float v = speed, fs = front.speed, top = topSpeed;
    const float c = clamp(v / 150, 0.5f, 2.f);
    const float lookAhead = (c * 50 + 20) * (actionMode ? 1.5f : 1.f);
    const float gap = isSameDirection ? front.rearZ - positionZ - halfLength
                                      : positionZ - halfLength - front.rearZ;
    if (gap >= lookAhead) return;
    const float k = actionMode ? 0.5f : 1.f;
    const float safe = (c * 20 * k + clamp(v - fs, 1.f, 200.f)) * (actionMode ? 0.2f : 1.f);
    if (gap <= 0) {
        if (gap > -100 && fs <= v) {
            // Already overlapping: the speed itself is cut, as braking down to the target would
            // take several frames.
            speed = targetSpeed = fs * 0.5f;
            emergencyBrake = true;
        }
    } else if (gap < 3) {
        if (fs <= v && handleLaneChange()) {
            speed = targetSpeed = fs * 0.8f;
            emergencyBrake = true;
        }
    } else if (gap < safe) {
        // handleLaneChange stands last in these conditions because it starts the move; placed
        // earlier it would act even when the other tests fail. A police car ahead replaces the
        // wish to change.
        if ((wishesLate || front.isPolice) && fs < top && handleLaneChange()) {
            targetSpeed = top;
        } else if (fs * 0.9f <= v) {
            targetSpeed = fs * 0.9f;
            emergencyBrake = true;
        }
    } else if (gap > safe + 3) {
        // Still far enough to keep the target speed, but action mode uses the room to overtake
        // early.
        if (actionMode && fs < top) handleLaneChange();
    } else if ((wishesEarly || front.isPolice) && fs < top && handleLaneChange()) {
        targetSpeed = top;
    } else {
        // In the 3-unit band above the safe gap the vehicle settles to the front one's speed.
        targetSpeed = actionMode && laneChangeTryTime >= 2 ? v * 0.8f : fs;
    }
}

// Called while the police car is ahead of the bike. In the bike's lane it slows to block it: at a
// bike speed of 200 it aims for 120. In another lane and more than 10 ahead, it aims for 100 while
// cutting across, or else for 200 when near and 160 when further off, to let the bike come closer.
// At 10 or less the target from follow stands.
void AIController::huntBike() {
    const BikeOnRoad& bike = trafficController->bike;
    const float s = bike.speed;
    if (currentLaneIndex == bike.laneIndex) {
        targetSpeed = s * 0.6f;
    } else if (distanceToPlayer > 10) {
        if (forceLaneChange(bike.laneIndex)) {
            targetSpeed = s * 0.5f;
        } else {
            targetSpeed = positionZ < playerPositionZ + 40 ? s : s * 0.8f;
        }
    }
}

bool AIController::handleLaneChange() {
    // A move under way counts as success, so follow keeps its overtaking speed until the move is
    // done.
    if (isSwitchingLane) return true;
    if (!isSameDirection) return false;
    const int best = trafficController->findBestLaneForSpeed(*this);
    if (best != targetLaneIndex) {
        laneChangeTryTime = 0;
        return changeLane(best);
    }
    // Grows while the best lane is the one already aimed for. checkFrontCar and follow react from
    // 2 seconds on; past 4 the count starts afresh.
    laneChangeTryTime += Time::deltaTime();
    if (laneChangeTryTime > 4) laneChangeTryTime = 0;
    return false;
}

bool AIController::changeLane(int newLaneIndex) {
    const float now = Time::time();
    if (isSwitchingLane) return false;
    // Ordinary traffic waits between changes: at mobility 0.6 about 4 seconds, at 0 ten. Action
    // mode has no such wait.
    if (!actionMode && now - lastLaneChangeTime <= (1 - trafficMobility) * 10) return false;
    lastLaneChangeTime = now;
    targetLaneIndex = newLaneIndex;
    // Takes the traffic factor out again, so the duration depends on the vehicle's own pace. At
    // pace 300 ordinary traffic needs 2 seconds, while a rival needs 1 second for each lane
    // crossed. In action mode a change to the current lane lasts 0, which advanceLaneChange allows
    // for.
    const float pace = speed / trafficSpeed;
    const float lanes = float(std::abs(currentLaneIndex - newLaneIndex));
    float duration = clamp(3 - pace / 300, 1.5f, 3.f);
    if (type == AIType::RACER) {
        duration = clamp(pace / 100, 0.5f, 1.f) * lanes;
    } else if (actionMode) {
        duration = clamp(pace / 100, 1.5f, 3.f) * lanes;
    }
    beginLaneMovement(newLaneIndex, 0.2f, duration);
    return true;
}

// Starts from the present x. The caller sets targetLaneIndex, and laneIndex must be a valid index,
// since a negative one would turn into a huge offset.
void AIController::beginLaneMovement(int laneIndex, float wander, float duration) {
    isSwitchingLane = true;
    laneChangeMovementBeginTime = Time::time();
    previousLanePosition = getPosition().x;
    nextLanePosition = TrafficController::lanePositions[std::size_t(laneIndex)];
    if (level >= 3) nextLanePosition += Random::range(-wander, wander);
    laneChangeDuration = duration;
}

// Goes at most one lane at a time: from lane 0 towards lane 3 it tries lane 1 and leaves the rest
// to later calls.
bool AIController::forceLaneChange(int newLaneIndex) {
    if (isSwitchingLane || !isSameDirection) return false;
    const int lane = currentLaneIndex;
    // A police car asks this every frame of a hunt, so the lanes to try are kept in place.
    std::array<int, 2> tried{lane - 1, lane + 1};
    std::span<const int> candidates{tried};
    // Edge lanes have a single neighbour, so first(1) drops the filler 0. On a two-way road lane 2
    // offers just lane 3 as a candidate.
    if (lane == 0) {
        tried = {1, 0};
        candidates = candidates.first(1);
    } else if (lane == 3) {
        tried = {2, 0};
        candidates = candidates.first(1);
    } else if (lane == 2 && *ApplicationController::currentLaneType == app::LaneType::Twoway) {
        tried = {3, 0};
        candidates = candidates.first(1);
    }
    for (int candidate : candidates) {
        const bool wanted = newLaneIndex < 0 ? candidate != lane : candidate == newLaneIndex;
        if (wanted && trafficController->getAICarInArea(candidate, *this)) {
            return changeLane(candidate);
        }
    }
    if (newLaneIndex < 0) return false;
    const int step = lane < newLaneIndex ? lane + 1 : lane - 1;
    return trafficController->getAICarInArea(step, *this) && changeLane(step);
}

// Motion

void AIController::controlSpeed() {
    const float dt = Time::deltaTime();
    float rise = dt * accelerationSpeed;
    if (actionMode) {
        shiftGears();
        accelerationAngle = targetSpeed > speed + 2 ? 2 * engineRPM : 0;
        // Pull follows the engine: right after a shift up the revs are low and the speed rises
        // slowly.
        rise *= engineRPM;
        if (type == AIType::RACER && engineAudio) engineAudio->pitch = engineRPM + 0.6f;
    }
    // With brakeSpeed 1 and a frame of 0.02 s the speed falls by 2, or by 4 in an emergency. The
    // min and max below stop it from overshooting the target.
    const float fall = dt * brakeSpeed * (emergencyBrake ? 200.f : 100.f);
    speed = targetSpeed > speed ? std::min(targetSpeed, speed + rise)
                                : std::max(targetSpeed, speed - fall);
}

void AIController::shiftGears() {
    const float dt = Time::deltaTime();
    if (targetSpeed > speed) {
        if (engineRPM < 1) {
            // Higher gears rev up more slowly: first takes 0.9 s from 0.1 to 1, second 1.6 s from
            // 0.2. currentGear is a float, so the divisions by 10 keep their fraction.
            engineRPM += dt / currentGear;
        } else if (currentGear < 5) {
            currentGear += 1;
            engineRPM = currentGear / 10;
        }
    } else if (targetSpeed < speed) {
        if (engineRPM > currentGear / 10) {
            engineRPM -= dt / currentGear;
        } else if (currentGear > 1) {
            currentGear -= 1;
            engineRPM = currentGear / 10;
        }
    }
}

void AIController::move() {
    const Vec3 at = getPosition();
    // Speed 100 moves the vehicle 40 units a second, towards -z if it is oncoming.
    const float dz = speed * Time::deltaTime() * speedFactor * (isSameDirection ? 1.f : -1.f);
    float steering = 0;
    const float x = isSwitchingLane ? advanceLaneChange(steering) : at.x;
    const Vec3 next{x, at.y, at.z + dz};
    faceMovement(next - at, steering);
    node().localPosition(next);
    // Updated after the move, so advanceLaneChange still sees the lane of the previous frame.
    currentLaneIndex = TrafficController::laneAt(x, currentLaneIndex);
}

// Eases in over the first half and out over the second, with u running from 0 to 2. From x = 0 to
// 3 in 2 seconds, x is 0.375 after 0.5 s, 1.5 after 1 s and 2.625 after 1.5 s. A duration of 0
// gives u = 2, which ends the move at once without a division by zero.
float AIController::advanceLaneChange(float& steering) {
    const float t = Time::time() - laneChangeMovementBeginTime;
    const float u = laneChangeDuration > 0 ? t / (laneChangeDuration / 2) : 2;
    const float delta = nextLanePosition - previousLanePosition;
    // Past its end the easing would swing back out, so the move ends at its lane.
    float x = nextLanePosition;
    if (u < 1) {
        x = previousLanePosition + delta / 2 * u * u;
    } else if (u < 2) {
        x = previousLanePosition - delta / 2 * ((u - 1) * (u - 3) - 1);
    }
    const bool left = nextLanePosition < previousLanePosition;
    if (!actionMode && blinkerLeft && blinkerRight) {
        const bool lit = isSignalLit(Time::time() - laneChangeMovementBeginTime);
        (left ? blinkerLeft : blinkerRight)->enabled(lit);
    }
    if (actionMode && isDetailed && laneChangeDuration > 0 && u < 2) {
        // Falls from 1 to 0 and on to -1, so the body leans one way while leaving the lane and the
        // other way while settling. Shorter moves lean more.
        const float shape = u < 1 ? 1 - u * u : (u - 1) * (u - 3);
        steering = (left ? shape : -shape) / laneChangeDuration;
    }
    if (std::abs(x - nextLanePosition) < 0.01f) {
        isSwitchingLane = false;
        switchSignals(false);
    } else if (currentLaneIndex != targetLaneIndex &&
               !trafficController->checkLaneAvailable(targetLaneIndex, *this)) {
        // The target lane was taken before the vehicle crossed into it, so it turns back within a
        // second. Making the target equal to the current lane also keeps this branch from firing
        // again.
        targetLaneIndex = currentLaneIndex;
        beginLaneMovement(currentLaneIndex, 0.4f, 1);
        // beginLaneMovement read the position from before this frame's step; starting from x
        // avoids a small jump back.
        previousLanePosition = x;
    }
    return x;
}

bool AIController::isSignalLit(float since) const {
    // One cycle lasts 0.3 s: at 0.1 s the lamp is lit, at 0.2 s dark, at 0.4 s lit again.
    return std::fmod(since, 2 * blinkerDuration) < blinkerDuration;
}

void AIController::faceMovement(Vec3 step, float steering) {
    const float length = glm::length(step);
    // A vehicle that did not move has no direction, and dividing by its zero length would spoil
    // the rotation.
    if (length > 0) {
        Vec3 direction = step / length;
        // Long vehicles turn their nose just a fifth as far sideways, which keeps them nearly
        // straight.
        if (type == AIType::LONG) direction.x *= 0.2f;
        const Quat wanted = engine::lookRotation(direction);
        node().localRotation(engine::slerp(node().localRotation(), wanted, Time::deltaTime() * 10));
    }
    if (actionMode && isDetailed && bodyContainer) {
        const Vec3 angles = bodyContainer->localEulerAngles();
        const Quat wanted = euler({-accelerationAngle, angles.y, steering * skidAngle});
        bodyContainer->localRotation(
            engine::lerp(bodyContainer->localRotation(), wanted, Time::deltaTime() * 5));
    }
}

// The body

void AIController::setDrivingDinamics() {
    if (isDetailed) {
        auto* tyre = tireTransforms.empty() || !tireTransforms.front()
                         ? nullptr
                         : tireTransforms.front()->getInChildren<render::MeshRenderer>();
        // The first tyre's visibility stands for all, which saves the rotations for vehicles out
        // of view.
        if (tyre && tyre->isVisible()) {
            for (const auto& each : tireTransforms) {
                if (each) each->rotate({speed * Time::deltaTime() * 50, 0, 0});
            }
        }
        if (!isSameDirection) return;
        if (bodyContainer && road && road->levelLength > 0) {
            const bool low = type == AIType::SPORT || type == AIType::POLICE;
            Vec3 at = bodyContainer->localPosition();
            // Sport and police bodies ride the bumps at 70% of their height.
            at.y = road->bumpAt(getPosition().z) * (low ? 0.7f : 1.f);
            bodyContainer->localPosition(at);
        }
    }
    if (isSameDirection && !isDuel()) switchStops(targetSpeed < speed - 5);
}

bool AIController::rollAfterCrash() {
    // Rivals and chasing police shrug off a crash and drive on.
    if (!crashed || actionMode) return true;
    const float dt = Time::deltaTime();
    if (speed > 0) speed = std::max(0.f, speed - 20 * dt);
    // The wreck flickers once it is nearly still, has left the road sideways, or belongs to a
    // duel. Until then it goes on driving with both blinkers flashing.
    if (isDuel() || speed < 5 || std::abs(getPosition().x) > 6) {
        if (blink.advance(dt)) {
            for (const auto& each : renderers) {
                if (each) each->enabled(!each->enabled());
            }
        }
        if (blink.isOver()) {
            if (!isDuel()) trafficController->makeReusable(*this);
            // Checked again because handing the vehicle back may already have ended the contact
            // through resetAI.
            if (lastCollision != CollisionType::NONE) endContact();
        }
        return false;
    }
    if (blinkerLeft && blinkerRight) switchSignals(isSignalLit(Time::time() - signalsBeginTime));
    return true;
}

void AIController::checkCollisions() {
    const Footprint bike = trafficController->bike.rect();
    CarController* rider = trafficController->carController.get();
    if (isColliderEnabled && rect().overlaps(bike)) {
        if (lastCollision == CollisionType::NONE) {
            // The side is fixed at first touch and reused for the whole contact, even if the
            // overlap later changes shape. The rider thus gets one enter, a stay for each further
            // frame and one exit.
            lastCollision = contactSide(bike, rect());
            if (rider) rider->AIColliderEnter(lastCollision, *this);
        } else if (rider) {
            rider->AIColliderStay(lastCollision, *this);
        }
        return;
    }
    if (lastCollision != CollisionType::NONE) endContact();
}

void AIController::endContact() {
    // Cleared before the rider is told, so isTouchingBike is already false during AIColliderExit.
    lastCollision = CollisionType::NONE;
    if (CarController* rider = trafficController ? trafficController->carController.get() : nullptr)
        rider->AIColliderExit();
}

void AIController::checkNearPass() {
    const BikeOnRoad& bike = trafficController->bike;
    // The bike must be riding normally at 100 or more, and the vehicle's far edge must lie between
    // 0.3 and 3 behind the bike's centre.
    if (bike.speed < 100 || bike.status != CarStatus::NORMAL || !canGiveScore || positionZ <= 0 ||
        distanceToPlayer <= -3 || distanceToPlayer >= -0.3f) {
        return;
    }
    // Spent before the sideways test, so a vehicle passed too far away does not score later by
    // drifting closer.
    canGiveScore = false;
    const float apart = getPosition().x - bike.position.x;
    // With half widths of 0.9 and 0.4 the centres must be less than 2.1 apart, a side gap under
    // 0.8.
    if (std::abs(apart) >= halfWidth + bike.halfWidth + 0.8f) return;
    if (GameController* run = GameController::instance().get()) {
        // The sign tells the side the vehicle was on, 1 for right. The node's name lets the game
        // count buses and trucks.
        run->playerMadeNearPass(apart > 0 ? 1.f : -1.f, node().name);
    }
    if (auto sound = app::SoundController::instance())
        sound->playFromPool(app::AudioType::NEAR_PASS);
}

}  // namespace race
