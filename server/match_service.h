#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/platform/database.h"
#include "engine/platform/http.h"

namespace server {

/// The house rides that a new store starts with, under the game's assets.
inline constexpr const char* houseRidesFile = "catalogues/house_rides.json";

/// What a stored ride must be, and how many of them the service keeps.
struct ServiceLimits {
    std::size_t ridesPerRoom = 5000;   // the oldest of the players' rides go first
    std::size_t openMatches = 100000;  // handed out and not yet saved; the oldest are forgotten
    std::size_t largestStream = 256 << 10;  // bytes of either stream of a ride
    float fastestBike = 300;  // units a second along the road, nitro and every upgrade included
    int lastRoom = 99;
    int ratingSpread = 50;  // a find picks among the rides this close to the nearest rating
};

/// The match service of the online duels: hands out stored rides of other riders, and takes in
/// finished ones, on one SQLite file. Its replies are the game's; any thread may call it.
class MatchService {
public:
    explicit MatchService(const std::filesystem::path& databaseFile, ServiceLimits limits = {});

    /// "/cmd/findgame" (a find, or a rematch with "type" = "rematch") and "/cmd/savegame". A
    /// request that is not whole gets a 4xx with the reason in the body, and changes nothing.
    engine::HttpReply answer(std::string_view path, const engine::HttpForm& form);

    /// Stores the house rides of a JSON list, each a save form's fields as an object, checked as
    /// a save is, in one transaction; a ride that fails is reported and left out. Gives how
    /// many were stored.
    std::size_t addHouseRides(std::string_view json);
    /// No ride at all: a new store, to be seeded.
    bool isEmpty();
    std::size_t rideCount(int room);

private:
    struct Ride;
    struct Match {
        int room = 0, seed = 0;
        float speed = 1;
        bool isPlayer1 = true;  // the side of whoever races it
        std::int64_t rideID = 0;
        std::string key;
        bool saved = false;  // a saved match is still known, for a rematch of its rider
    };

    engine::HttpReply find(const engine::HttpForm& form);
    engine::HttpReply rematch(const engine::HttpForm& form);
    engine::HttpReply save(const engine::HttpForm& form);
    /// The reply that hands out this ride.
    engine::HttpReply handOut(std::int64_t rideID);
    /// Within a transaction.
    void store(const Ride& ride, bool house);
    std::size_t addHouseRides(const engine::JsonReader& list);
    std::optional<std::int64_t> nearestRide(int room, int rating);

    ServiceLimits limits;
    std::mutex lock;
    engine::Database database;
    engine::Database::Statement insertRide, dropOldRides, ridesAbove, ridesBelow, rideOfRider,
        readRide, countRides, anyRide;
    std::unordered_map<int, Match> matches;
    std::deque<int> matchOrder;  // of `matches`, oldest first
    int nextGameID;
};

}  // namespace server
