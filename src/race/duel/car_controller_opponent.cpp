/*
 * Builds the opponent's bike in a duel and replays its ride from timed samples, while recordData()
 * writes the player's own ride in the same terms. InstantiateOpponent() picks and paints the bike,
 * then makes it a ghost. On each frame UpdateOpponent() has advanceSamples() find the two samples
 * around the run clock and places the bike between them. The fade is one shared render value,
 * opacityGlobal, which the ghost's materials read.
 */
#include <cmath>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "engine/render/mesh_renderer.h"
#include "modes/multiplayer/match_records.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"

namespace race {

using app::ApplicationController;
using modes::MultiplayerConnection;

// Returns null when the catalogue is empty or the bike has no template, so callers have to test
// the result.
CarController* CarController::InstantiateOpponent(const modes::MultiPlayerCarData& card) {
    const auto& catalogue = ApplicationController::instance()->cars;
    if (catalogue.empty()) return nullptr;
    // The card names a bike of the catalogue, never a path: an unknown one rides the first.
    const modes::OpponentBike known = modes::opponentBike(catalogue, card);
    const std::string path = "Cars/" + known.bike->model;
    if (!Templates::isDefined(path)) return nullptr;
    Node& made = Templates::instantiate(path);
    made.name = "opponent";
    made.localScale(Vec3{1.1f});
    auto& bike = made.require<CarController>();
    bike.carType = CarType::OPPONENT;
    bike.prepareForGame();
    // The index belongs to the list of the bike that opponentBike() chose, so the two have to be
    // used together. A bike with an empty list keeps its template's look.
    if (!known.bike->availableColors.empty()) {
        bike.setColor(known.bike->availableColors[std::size_t(known.color)]);
    }
    if (!known.bike->availableDecals.empty()) {
        bike.setDecal(known.bike->availableDecals[std::size_t(known.decal)]);
    }
    if (!known.bike->availableTires.empty()) {
        bike.setTires(known.bike->availableTires[std::size_t(known.tire)]);
    }
    // Comes after the painting, because it copies the materials as they stand and compares them
    // with bodyColorMat and tireColorMat.
    bike.SetOpponentShaders();
    return &bike;
}

/// A ghost: every surface of the bike and its rider fades as the opponent comes close, on its own
/// copies of the materials, but for the lamps and the body's paint, which stay solid so that the
/// opponent's colours still tell the bike from the traffic.
void CarController::SetOpponentShaders() {
    for (render::MeshRenderer* each : node().getAllInChildren<render::MeshRenderer>()) {
        const std::string& name = each->node().name;
        if (name == "headlight" || name == "stoplight" || !each->material) continue;
        if (each->material == bodyColorMat) continue;
        auto faded = std::make_shared<render::Material>(*each->material);
        faded->opacityGlobal = opacityGlobal;
        // tireColorMat moves on to the copy, since the original is no longer on this surface.
        if (each->material == tireColorMat) tireColorMat = faded;
        each->material = std::move(faded);
    }
    render::Globals::set(opacityGlobal, 1);
}

float opponentOpacity(float distance) {
    // Solid from 3 units away, half faded at 2, and never below 0.2, so that the ghost stays in
    // sight when the riders overlap.
    return clamp((distance - 1) * 0.5f, 0.2f, 1);
}

void CarController::resetOpponent() {
    render::Globals::set(opacityGlobal, 1);
    // Both samples go together; a leftover one would be blended with the first of the next ride.
    previousCarPositionData.reset();
    nextCarPositionData.reset();
    carStatus = CarStatus::NORMAL;
    currentSpeed = 0;
    totalDistance = 0;
}

void CarController::recordData() {
    if (!GameController::isDuel() || !GameController::isRecording) return;
    const float now = Time::time();
    // Leaves more than 0.1 s between samples, however high the frame rate.
    if (!(lastPositionSend < now - 0.1f)) return;
    lastPositionSend = now;
    const Vec3 at = getPosition();
    // Five numbers in a row make one sample, so their order and count matter to whoever reads the
    // list. Adding totalDistance keeps z growing across the road's loops: 30 after 1000 units is
    // written as 1030.
    GameController::multiplayerDataCar->insert(
        GameController::multiplayerDataCar->end(),
        {GameController::gameTime(), at.x, at.z + totalDistance, steeringAngle,
         *GameController::selfScore});
}

// Moves on until next is at or after the clock, with previous just before it. For samples at 1.0,
// 1.1 and 1.2 and a clock of 1.15, it ends with 1.1 and 1.2. When the samples run out, the last
// pair stays.
void CarController::advanceSamples(float clock) {
    auto& match = *MultiplayerConnection::GameData;
    if (!match) return;
    modes::MultiplayerData& ride = match->MultiplayerData;
    while (ride.HasPositionDataLeft()) {
        if (nextCarPositionData && nextCarPositionData->Time >= clock) return;
        const modes::CarPositionData sample = ride.GetNextOppponentPosition();
        // A sample that is no real place is passed over.
        if (!sample.isFinite()) continue;
        if (nextCarPositionData) previousCarPositionData = nextCarPositionData;
        nextCarPositionData = sample;
    }
}

void CarController::UpdateOpponent() {
    const float dt = Time::deltaTime();
    // A frame of no time moves nothing, and would divide by it.
    if (dt <= 0) return;
    const float u = currentSpeed;
    if (carStatus == CarStatus::BLINKING && blink.advance(dt)) {
        for (const auto& each : renderers) {
            if (each) each->enabled(!each->enabled());
        }
    }
    if (carStatus == CarStatus::BLINKING && blink.isOver()) makeVulnerable();
    // A wreck slides on by its own speed and takes no samples; once it is over, advanceSamples()
    // skips through those that have gone by.
    if (carStatus == CarStatus::CRASHED) {
        node().position(getPosition() + Vec3{0, 0, u} * dt * speedFactor);
        currentSpeed = std::max(u - 100 * dt, 0.f);
        return;
    }
    const float clock = GameController::gameTime();
    advanceSamples(clock);
    // With a single sample there is nothing to blend from yet, so the bike waits where it is.
    if (!previousCarPositionData || previousCarPositionData->Time < 0 || !nextCarPositionData) {
        return;
    }
    const modes::CarPositionData& previous = *previousCarPositionData;
    const modes::CarPositionData& next = *nextCarPositionData;
    steeringAngle = clamp(next.RotationX, -1, 1);
    acceleration = lerp(acceleration, 0, dt * 5);
    updateWheelie();
    poseBody();
    const float t = modes::sampleFraction(previous, next, clock);
    const Vec3 old = getPosition();
    // The samples count distance over the whole ride; taking off this bike's totalDistance brings
    // them back to the road's present loop.
    const Vec3 now{lerp(previous.PosX, next.PosX, t), 0,
                   lerp(previous.PosZ, next.PosZ, t) - totalDistance};
    moveTo(now);
    // Speed comes from the distance just moved, so the old place has to be read before moveTo().
    // Moving 0.5 units in 0.02 s gives 50.
    currentSpeed = (now.z - old.z) / dt * 2;
    setDrivingDinamics();
    GameController::opponentScore = next.Score;
    if (const CarController* player = (*GameController::carController).get()) {
        render::Globals::set(opacityGlobal,
                             opponentOpacity(glm::length(player->getPosition() - now)));
    }
}

}  // namespace race
