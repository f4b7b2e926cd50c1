#pragma once

// Rides made for the match service's tests: a steady ride along the road that finishes.

#include <string>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/http.h"
#include "modes/multiplayer/ride_records.h"

namespace ridefixture {

inline std::string card(int rating) {
    return R"({"CarModel":"cafe","CarPR":)" + std::to_string(rating) +
           R"(,"ColorID":1,"DecalID":0,"TireID":2,"MaxSpeed":250.5,"Braking":0.1,)"
           R"("Handling":100.0,"Acceleration":2.25,"Nitro":1.0})";
}

/// `samples` positions 0.1 s apart at 40 units a second, and a finish at the last one.
inline std::string positions(int samples = 30) {
    std::vector<float> floats;
    for (int i = 0; i < samples; ++i) {
        const float time = 0.1f * float(i + 1);
        floats.insert(floats.end(), {time, 1.75f, 40 * time, 0, 10 * time});
    }
    return modes::packPositions(floats);
}

inline std::string events(float finish = 3.0f) {
    std::vector<std::unique_ptr<modes::IngameData>> list;
    list.push_back(std::make_unique<modes::IngameDataNitroChanged>(1.f, true));
    list.push_back(std::make_unique<modes::IngameDataFinished>(finish));
    return modes::packEvents(list);
}

/// One house ride as the shipped file lists it.
inline engine::Json houseRide(int room, int rating, std::string rider, bool isPlayer1 = true) {
    return {{"rider", std::move(rider)},
            {"country", "NO"},
            {"user_level", 12},
            {"room_id", room},
            {"seed", 1000 + rating},
            {"speed", 1.25},
            {"is_P1", isPlayer1},
            {"car_data", *engine::parseJson(card(rating))},
            {"car_positions", engine::toBase64(positions())},
            {"ingame_data", engine::toBase64(events())}};
}

}  // namespace ridefixture
