/*
 * Turns a touch from traffic or the road's edge into changes of the bike's speed, strafing,
 * position and status. AIColliderEnter settles, from the speeds at first touch, whether the bike
 * crashes or bumps; AIColliderStay then holds it back while the contact lasts, and AIColliderExit
 * restores strafing and ends a small hit. checkRoadCollission finds the edge by position alone and
 * leaves the blow to hitRoadSide. The paths share carStatus and currentSpeed, and order matters:
 * the run and the camera hear of a crash while currentSpeed is still that of the impact.
 */
#include <algorithm>
#include <cmath>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/sound/sound_controller.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"

// What the bike does when a vehicle or the road's edge touches it. The run owns a crash's
// consequences; the bike only takes the blow.

namespace race {

using app::AudioType, app::GameStatus;

namespace {

void shake(float speed) {
    if (auto camera = CameraController::instance()) camera->shakeCamera(speed);
}

/// A duel's ride keeps every crash and every bump of a whole vehicle, but for a sports car's in
/// a career race, which is a rival's and knocks nothing out.
bool recordsContact(bool crashes, const AIController& vehicle) {
    if (crashes) return true;
    // bump makes the same test before it wrecks a vehicle, so the two must change together.
    const bool sportInRace =
        *app::ApplicationController::currentGameType == app::GameType::Racing &&
        vehicle.type == AIType::SPORT;
    return !vehicle.isCrashed() && !sportInRace;
}

}  // namespace

// The closing speed that counts as a crash shrinks as the bike goes faster: 30 up to a speed of
// 100, 15 at 150, and 1 from about 197 on.
float crashThreshold(float bikeSpeed) {
    return clamp((200 - bikeSpeed) * 0.3f, 1, 30);
}

// Oncoming vehicles and police crash the bike at any speed, even as wrecks. Otherwise the closing
// speed decides: at 150 the threshold is 15, so meeting a vehicle at 130 (d = 20) crashes, and one
// at 140 (d = 10) only bumps. A bike slower than the vehicle has a negative d and cannot reach the
// threshold, which is at least 1.
bool crashesBike(float bikeSpeed, float vehicleSpeed, bool sameDirection, bool vehicleCrashed,
                 AIType type) {
    const float d = bikeSpeed - vehicleSpeed;
    return !sameDirection || (d >= crashThreshold(bikeSpeed) && !vehicleCrashed) ||
           type == AIType::POLICE;
}

// The bike drops below the vehicle's speed by half the difference: 100 into 80 gives 80 - 10 = 70.
// The inner min keeps a slower bike from gaining speed, and the outer max turns 90 into 10, which
// works out at -30, into 0.
float bounceSpeed(float bikeSpeed, float vehicleSpeed) {
    return std::max(0.f, std::min(bikeSpeed, vehicleSpeed - 0.5f * (bikeSpeed - vehicleSpeed)));
}

Footprint CarController::rect() const {
    const Vec3 at = getPosition();
    // The lean moves the box sideways without widening it: a roll of 30 degrees shifts it by about
    // 0.17 toward negative x. The tangent repeats every 180 degrees, so 350 degrees shifts it just
    // as -10 does.
    const float roll = bodyTransform ? glm::radians(bodyTransform->localEulerAngles().z) : 0.f;
    const float left = at.x - halfWidth - std::tan(roll) * 0.3f;
    return {{left, at.z - halfLength}, {left + 2 * halfWidth, at.z + halfLength}};
}

void CarController::AIColliderEnter(CollisionType collisionType, AIController& aiController) {
    // A bike already in a small hit takes no new contact, so a second touch in that time is
    // neither recorded nor able to crash it.
    if (carStatus != CarStatus::NORMAL) return;
    const GameStatus status = *GameController::gameStatus;
    if (status != GameStatus::INGAME && status != GameStatus::STARTING) return;
    const bool crashes = crashesBike(currentSpeed, aiController.speed, aiController.isSameDirection,
                                     aiController.isCrashed(), aiController.type);
    // Recording comes before the blow: bump may mark the vehicle as crashed, after which
    // recordsContact would refuse it, and both branches can change currentSpeed.
    if (GameController* run = GameController::instance().get();
        run && recordsContact(crashes, aiController)) {
        run->recordCrash(collisionType, aiController, crashes);
    }
    if (crashes) {
        crashInto(collisionType, aiController);
    } else {
        bump(collisionType, aiController);
    }
}

void CarController::crashInto(CollisionType collisionType, AIController& vehicle) {
    if (GameController* run = GameController::instance().get()) {
        run->playerMadeCrash(collisionType);
        run->playCrashParticleAtPos(sparksAt(collisionType, vehicle), true);
    }
    if (InGameController* hud = InGameController::instance().get()) {
        hud->displayBrokenGlass(vehicle.getPosition().x < getPosition().x);
    }
    shake(currentSpeed);
    if (soundController) soundController->playFromPool(AudioType::CRASH);
    // The bike is carried along with what it hit; against an oncoming vehicle at 60 it ends at
    // -60. The shake above needs the old speed, so it must stay ahead of this.
    currentSpeed = vehicle.isSameDirection ? vehicle.speed : -vehicle.speed;
    if (soundController) soundController->fadeOutCarEngineVolume();
}

/// Where the bike's side meets the road edge, down where a peg would scrape.
Vec3 CarController::sparksAt(CollisionType side) const {
    const Vec3 at = node().position() + Vec3{0, sparkHeight, 0};
    switch (side) {
        case CollisionType::LEFT: return at - node().right() * halfWidth;
        case CollisionType::RIGHT: return at + node().right() * halfWidth;
        case CollisionType::FRONT:
        case CollisionType::BACK: return at + node().forward() * halfLength;
        case CollisionType::NONE: return at;
    }
    return at;
}

/// On the face of the vehicle that the bike met, just outside it, so that its body hides none
/// of the sparks.
Vec3 CarController::sparksAt(CollisionType side, const AIController& vehicle) const {
    constexpr float outside = 0.1f;
    const Vec3 bike = node().position(), car = vehicle.getPosition();
    // Clamping finds the point of the vehicle's box nearest the bike. With the car at x = 2 and a
    // half width of 1, a bike at 3.4 gives 3, and one at 2.5 stays 2.5.
    const float alongX = clamp(bike.x, car.x - vehicle.halfWidth, car.x + vehicle.halfWidth);
    const float alongZ = clamp(bike.z, car.z - vehicle.halfLength, car.z + vehicle.halfLength);
    const float y = bike.y + sparkHeight;
    switch (side) {
        // The side is the bike's, so a touch on its left lands on the vehicle's right face: x = 2
        // + 1 + 0.1 = 3.1 for that same car.
        case CollisionType::LEFT: return {car.x + vehicle.halfWidth + outside, y, alongZ};
        case CollisionType::RIGHT: return {car.x - vehicle.halfWidth - outside, y, alongZ};
        case CollisionType::FRONT: return {alongX, y, car.z - vehicle.halfLength - outside};
        case CollisionType::BACK: return {alongX, y, car.z + vehicle.halfLength + outside};
        case CollisionType::NONE: break;
    }
    return sparksAt(side);
}

void CarController::bump(CollisionType collisionType, AIController& vehicle) {
    const bool crashed = vehicle.isCrashed();
    const auto sound = [&] {
        if (!soundController) return;
        soundController->playFromPool(vehicle.hornType);
        soundController->playFromPool(AudioType::HIT);
    };
    switch (collisionType) {
        case CollisionType::LEFT:
        case CollisionType::RIGHT:
            if (crashed) return;
            shake(currentSpeed);
            sound();
            break;
        case CollisionType::FRONT:
            carStatus = CarStatus::SMALL_HIT;
            // This precedes the test for a wreck, so that the bike cannot ride into a crashed
            // vehicle either, although it then keeps its speed here.
            keepBehind(vehicle);
            if (crashed) return;
            currentSpeed = bounceSpeed(currentSpeed, vehicle.speed);
            shake(currentSpeed);
            sound();
            break;
        case CollisionType::BACK: {
            carStatus = CarStatus::SMALL_HIT;
            if (crashed) return;
            shake(currentSpeed);
            sound();
            const bool sportInRace =
                *app::ApplicationController::currentGameType == app::GameType::Racing &&
                vehicle.type == AIType::SPORT;
            // A rival in a career race is left whole, but the bike has already had its small hit,
            // shake and sound.
            if (sportInRace) return;
            // Knocked from behind, the vehicle is a wreck that rolls out with its hazards on.
            vehicle.speed = std::max(0.f, currentSpeed - 2);
            vehicle.isCrashed(true);
            vehicle.switchStops(true);
            const float apart = getPosition().x - vehicle.getPosition().x;
            // The sign tells which side the bike is on once the two are more than 1 apart in x; a
            // squarer knock gives no turn.
            vehicle.yRotation = apart > 1 ? 1.f : apart < -1 ? -1.f : 0.f;
            break;
        }
        case CollisionType::NONE: break;
    }
}

// Moves the bike back along z until the two boxes just touch, and never forward. With the vehicle
// at z = 50 and half lengths of 2 and 1, the limit is 47: a bike at 47.5 goes to 47, one at 46
// stays.
void CarController::keepBehind(const AIController& vehicle) {
    const Vec3 at = getPosition();
    const float limit = vehicle.getPosition().z - vehicle.halfLength - halfLength;
    node().position({at.x, at.y, std::min(at.z, limit)});
}

void CarController::AIColliderStay(CollisionType collisionType, AIController& aiController) {
    const float steering = *InputController::steeringAngle;
    switch (collisionType) {
        case CollisionType::LEFT: handleSideHit(steering > 0); break;
        case CollisionType::RIGHT: handleSideHit(steering < 0); break;
        case CollisionType::FRONT:
            if (*GameController::gameStatus != GameStatus::INGAME) return;
            // Any other status stands, so that a lasting contact cannot turn it back into a small
            // hit.
            if (carStatus != CarStatus::SMALL_HIT && carStatus != CarStatus::NORMAL) return;
            // Each frame of the contact holds the small hit for another 0.5 s; one routine
            // waits out the latest, so that a lasting contact makes nothing new each frame.
            carStatus = CarStatus::SMALL_HIT;
            frontHitEndsAt = Time::time() + 0.5f;
            if (!frontHit) frontHit = startRoutine(handleFrontSideHit());
            // Staying 1 below the vehicle's speed lets the gap open: behind 80 the bike is held to
            // 79, behind 0.5 to 0.
            currentSpeed = std::max(0.f, std::min(currentSpeed, aiController.speed - 1));
            keepBehind(aiController);
            break;
        default: break;
    }
}

// Strafing stops unless the rider steers away, so the bike cannot push into the vehicle yet can
// always leave it. The scraping costs 1.3 of speed per second, whatever the frame rate.
void CarController::handleSideHit(bool isSteeringAway) {
    currentStrafeSpeed = isSteeringAway ? upgradedStrafeSpeed : 0.f;
    if (*GameController::gameStatus == GameStatus::INGAME) {
        currentSpeed -= 1.3f * Time::deltaTime();
    }
}

// The loop looks again after each wait because the end may have moved: set to 10.5 and then to
// 10.8, it wakes at 10.5 and sleeps 0.3 more. A status other than SMALL_HIT that was set meanwhile
// is kept.
Routine CarController::handleFrontSideHit() {
    while (Time::time() < frontHitEndsAt) co_await seconds(frontHitEndsAt - Time::time());
    if (carStatus == CarStatus::SMALL_HIT) carStatus = CarStatus::NORMAL;
}

// Strafing must be given back here, since handleSideHit may have left it at 0. A small hit ends at
// once, without waiting for its timer.
void CarController::AIColliderExit() {
    currentStrafeSpeed = upgradedStrafeSpeed;
    if (carStatus == CarStatus::SMALL_HIT) carStatus = CarStatus::NORMAL;
}

void CarController::checkRoadCollission() {
    // The road's middle is x = 0 and roadWidth reaches from there to one edge. With 5 and a half
    // width of 0.4, the bike's centre stays within 4.6 either way.
    const float limit = roadWidth - halfWidth;
    Vec3 at = getPosition();
    // The edge can strike again only after the bike has come 0.2 inside the limit. Without that
    // margin, a rider leaning on the edge would be hit on every call.
    if (!canHitRoadSide && -(limit - 0.2f) < at.x && at.x < limit - 0.2f) canHitRoadSide = true;
    bool isLeft = false;
    if (at.x > limit) {
        at.x = limit;
    } else if (at.x < -limit) {
        at.x = -limit;
        isLeft = true;
    } else {
        return;
    }
    node().position(at);
    node().rotation(noRotation);
    if (canHitRoadSide) {
        canHitRoadSide = false;
        hitRoadSide(isLeft);
    }
}

// Below 50 the blow costs 15 of speed but leaves at least baseSpeed: with a base of 20, 45 becomes
// 30 and 30 becomes 20. From 50 up it is a crash, and the speed is set to 0 only after the run has
// been told.
void CarController::hitRoadSide(bool isLeft) {
    shake(currentSpeed);
    if (currentSpeed < 50) {
        totalGasDuration = 0;
        currentSpeed = std::max(baseSpeed, currentSpeed - 15);
        if (soundController) soundController->playFromPool(AudioType::HIT);
        return;
    }
    if (GameController* run = GameController::instance().get()) {
        run->playerMadeCrash(CollisionType::NONE);
        run->playCrashParticleAtPos(sparksAt(isLeft ? CollisionType::LEFT : CollisionType::RIGHT),
                                    true);
    }
    if (InGameController* hud = InGameController::instance().get()) hud->displayBrokenGlass(isLeft);
    currentSpeed = 0;
    if (soundController) {
        soundController->playFromPool(AudioType::CRASH);
        soundController->fadeOutCarEngineVolume();
    }
}

}  // namespace race
