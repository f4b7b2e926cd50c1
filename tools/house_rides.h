#pragma once

#include <string>
#include <vector>

#include "app/synced_data.h"
#include "engine/core/json.h"

namespace tools {

/// A duel ridden to its finish by the test rider, as the game recorded it.
struct RecordedRide {
    std::string positions, events;  // the two byte streams
    float finishTime = 0;           // run clock, seconds; 0 when it never finished
    std::string card;               // the bike's card, as JSON
};

/// Rides a duel of `room` on `model` through the duel traffic of `seed` and `speed`, against a
/// rider who never starts, in a game of its own on a fresh data folder.
RecordedRide rideHouseDuel(const app::MultiPlayerGameType& room, const std::string& model, int seed,
                           float speed);

/// The house ride as the shipped list holds it: the save form's fields and the rider's name.
engine::Json houseRideEntry(const RecordedRide& ride, const app::MultiPlayerGameType& room,
                            int seed, float speed, bool isPlayer1, const std::string& rider,
                            const std::string& country, int level);

}  // namespace tools
