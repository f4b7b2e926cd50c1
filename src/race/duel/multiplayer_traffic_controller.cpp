/*
 * Runs the duel's traffic by placing each vehicle from the run clock. start() creates the vehicles
 * and draws their slots from the match; update() then asks duelPlace() for each one's place and
 * repetition. aiControllers and slots share their indices, so neither may be reordered alone.
 */
#include "race/duel/multiplayer_traffic_controller.h"

#include <algorithm>

#include "modes/multiplayer/multiplayer_connection.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"

namespace race {

using modes::MultiplayerConnection;

AIController* MultiPlayerTrafficController::vehicle(int index) const {
    if (index < 0 || std::size_t(index) >= aiControllers.size()) return nullptr;
    return aiControllers[std::size_t(index)].get();
}

void MultiPlayerTrafficController::start() {
    carController = *GameController::carController;
    refreshBike();
    const auto& match = *MultiplayerConnection::GameData;
    // Without a match the traffic still runs, with seed 0 and speed 1.
    const int seed = match ? match->Seed : 0;
    const float speed = match ? match->Speed : 1.f;

    std::vector<DuelVehicleShape> shapes;
    for (const TrafficCar& kind : trafficCars) {
        AIController& ai = createVehicle(kind.name, kind.type);
        // Shapes are listed in the order of creation, because duelPattern() returns its slots in
        // that same order.
        aiControllers.push_back(&ai);
        shapes.push_back({ai.halfLength, ai.level});
    }
    const DuelPattern pattern = duelPattern(seed, speed, shapes);
    slots = pattern.slots;
    totalLength = pattern.totalLength;
    globalSpeed = speed * 50;
    for (std::size_t i = 0; i < aiControllers.size(); ++i) {
        AIController& ai = *aiControllers[i];
        ai.multiplayerIndex = int(i);
        ai.currentLaneIndex = ai.targetLaneIndex = slots[i].lane;
        ai.multiplayerPositionMin = slots[i].min;
        ai.multiplayerPositionMax = slots[i].max;
        ai.multiplayerSinOffset = slots[i].phase;
        ai.multiplayerXOffset = slots[i].xOffset;
        ai.multiplayerOffset = 0;
        ai.multiplayerCrashedOffsets.clear();
        ai.isActive = true;
        ai.canGiveScore = true;
        activeAI.push_back(&ai);
    }
    placeVehicles();
}

void MultiPlayerTrafficController::update() {
    refreshBike();
    placeVehicles();
}

void MultiPlayerTrafficController::placeVehicles() {
    const float dt = Time::deltaTime();
    const float clock = GameController::gameTime();
    const float riderZ = bike.position.z;
    for (std::size_t i = 0; i < aiControllers.size(); ++i) {
        AIController* ai = aiControllers[i].get();
        if (!ai) continue;
        // Read before the vehicle is moved, for the speed worked out below.
        const float z0 = ai->getPosition().z;
        const DuelPlace place =
            duelPlace(slots[i], totalLength, clock, globalSpeed, levelOffset, riderZ);
        const int previous = ai->multiplayerOffset;
        ai->multiplayerOffset = place.repetition;
        // A vehicle crashed in this repetition stays where it came to rest.
        if (std::ranges::find(ai->multiplayerCrashedOffsets, place.repetition) !=
            ai->multiplayerCrashedOffsets.end()) {
            continue;
        }
        // A new repetition stands for a new vehicle: a wreck is restored, and an intact one can
        // give its score again. Within a repetition neither happens.
        if (place.repetition != previous) {
            if (ai->isCrashed()) {
                makeReusable(*ai);
            } else {
                ai->canGiveScore = true;
            }
        }
        ai->node().localPosition(
            {laneCentres[std::size_t(place.lane)] + ai->multiplayerXOffset, 0, place.z});
        ai->currentLaneIndex = place.lane;
        // On a frame of no time the former speed is kept, which avoids dividing by zero.
        if (dt > 0) ai->speed = (place.z - z0) / dt / 0.52f;
    }
}

void MultiPlayerTrafficController::moveToStart() {
    if (const LevelController* road = LevelController::instance().get()) {
        // When the road loops, the traffic's distances drop by its length too: on a road of 500, a
        // vehicle at 620 comes out at 120. The offset adds up over the loops because duelPlace()
        // works from the whole run clock.
        levelOffset -= road->levelLength;
    }
}

// Undoes what a crash left on the vehicle. The list of crashed repetitions has to be emptied, as
// placeVehicles() leaves a vehicle standing in any repetition found there, and a fresh blink clock
// gives a later wreck its full second.
void MultiPlayerTrafficController::makeReusable(AIController& ai) {
    ai.isCrashed(false);
    ai.multiplayerCrashedOffsets.clear();
    ai.yRotation = 0;
    ai.blink = {};
    ai.isColliderEnabled = true;
    ai.canGiveScore = true;
    ai.node().localRotation(noRotation);
    ai.showRenderers();
    ai.switchStops(false);
    ai.switchSignals(false);
}

}  // namespace race
