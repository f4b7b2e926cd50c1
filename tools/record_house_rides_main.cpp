/*
 * Fills the house ride list by riding up to four rooms several times each and keeping the rides
 * that pass the server's check. Rooms and bikes are read from the catalogues first; then the
 * room's index and the ride's number fix the bike, seed, speed, side and level, so the same
 * options ask for the same set. A refused ride is reported and skipped.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include "app/car_data.h"
#include "app/synced_data.h"
#include "engine/core/json.h"
#include "server/ride_check.h"
#include "tools/driver.h"
#include "tools/house_rides.h"

// Records the house rides that a new match store starts with: the test rider rides real duels
// in the duel traffic, for each room over the range of bikes that reach it.

namespace {

struct Rider {
    const char* name;
    const char* country;
};

// Invented riders, one for each ride.
constexpr Rider riders[] = {
    {"Mira Solberg", "NO"},  {"Tomas Vey", "CZ"},   {"Aiko Tanabe", "JP"},  {"Leon Brandt", "DE"},
    {"Sofia Marquez", "ES"}, {"Chen Yu", "CN"},     {"Nadia Petrov", "BG"}, {"Jonas Lind", "SE"},
    {"Priya Nair", "IN"},    {"Marco Ferri", "IT"}, {"Elif Demir", "TR"},   {"Owen Hale", "GB"},
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App program{"Records the duels' house rides with the test rider."};
    std::string out = "assets/catalogues/house_rides.json";
    int perRoom = 3;
    program.add_option("--out", out, "Where the list goes; assets/catalogues/house_rides.json");
    program.add_option("--rides", perRoom, "Rides for each room; 3")->check(CLI::Range(1, 12));
    CLI11_PARSE(program, argc, argv);

    try {
        std::vector<app::MultiPlayerGameType> rooms;
        std::vector<app::CarData> bikes;
        {
            // This driver is gone before the first ride makes its own, so the two never overlap;
            // the lists are declared outside the block to outlive it.
            const tools::Driver catalogues;
            rooms = app::SyncedData::shipped().gameTypes;
            bikes = app::loadBikeCatalogue();
        }
        engine::Json list = engine::Json::array();
        std::size_t made = 0;
        for (std::size_t r = 0; r < 4 && r < rooms.size(); ++r) {
            const app::MultiPlayerGameType& room = rooms[r];
            for (int k = 0; k < perRoom; ++k) {
                // Each room's bikes run from those that first reach it to faster ones.
                const std::size_t bike = std::min(bikes.size() - 1, r * 2 + std::size_t(k) * 2);
                // Room index 2 with k = 1 gets seed 1217 and speed 1.0. Seeds cannot repeat, since
                // 100, 200 and 300 are not multiples of 17.
                const int seed = 1000 + int(r) * 100 + k * 17;
                const float speed = 0.8f + 0.1f * float(k) + 0.05f * float(r);
                const tools::RecordedRide ride =
                    tools::rideHouseDuel(room, bikes[bike].model, seed, speed);
                const auto checked = server::checkRide(ride.positions, ride.events, {});
                if (const auto* reason = std::get_if<std::string>(&checked)) {
                    std::cerr << "room " << room.RoomID << ", " << bikes[bike].model
                              << ": the ride is not one to keep: " << *reason << '\n';
                    // The count stays put, so the next ride kept takes the name this one would
                    // have had.
                    continue;
                }
                // The default of 3 rides in 4 rooms uses each of the 12 names once at most; more
                // rides wrap round to the first.
                const Rider& rider = riders[made % std::size(riders)];
                list.push_back(tools::houseRideEntry(ride, room, seed, speed, k % 2 == 0,
                                                     rider.name, rider.country,
                                                     8 + int(r) * 4 + k));
                std::cout << "room " << room.RoomID << ": " << bikes[bike].model << " in "
                          << ride.finishTime << " s\n";
                ++made;
            }
        }
        // Opening empties the old list, so it waits until here: an exception during the rides
        // leaves that list as it was.
        std::ofstream file(out);
        file << list.dump(1) << '\n';
        std::cout << made << " rides in " << out << '\n';
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
