#pragma once

#include <string>

namespace services {

enum class GameEventStateEnum { Start = 0, Completed = 1, Failed = -1 };

/// A level report.
struct GameEvent {
    std::string game_level, game_states;

    /// `racingType` is the `RacingType`'s number: race 5 of type 0 is the level "1005".
    static GameEvent ofRace(int racingType, int raceId, GameEventStateEnum state) {
        return {std::to_string(racingType + 1) + "00" + std::to_string(raceId),
                std::to_string(int(state))};
    }
};

}  // namespace services
