// Feeds arbitrary bytes to the reader of match replies and then to the ride reader, as the race
// would consume a match that was accepted.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"
#include "modes/multiplayer/match_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    modes::GameData match;
    try {
        match = modes::GameData::fromJson({reinterpret_cast<const char*>(data), size});
    } catch (const engine::DataError&) {
        return 0;
    }
    modes::MultiplayerData& ride = match.MultiplayerData;
    float clock = 0;
    modes::CarPositionData previous;
    while (ride.HasPositionDataLeft()) {
        const modes::CarPositionData next = ride.GetNextOppponentPosition();
        if (next.isFinite()) clock += modes::sampleFraction(previous, next, clock);
        previous = next;
    }
    while (ride.HasIngameDataLeft()) {
        if (const auto event = ride.GetNextIngameData()) (void)event->Serialize();
    }
    (void)match.Opponent.CarData.toJson();
    return 0;
}
