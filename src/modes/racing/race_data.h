#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine {
class JsonReader;
}
namespace engine::render {
class Texture;
}

namespace modes {

using app::RaceBonusType, app::RacerLabels;

/// One race against computer racers.
struct RaceData {
    int id = 0;  // its place on its map, from 0
    app::RacingType racingType = app::RacingType::NormalRacing;
    app::RaceMode raceMode = app::RaceMode::Normal;
    app::WeatherType weatherType = app::WeatherType::Day;
    bool rain = false, snow = false;
    float difficulty = 0;
    float distance = 0;  // metres
    float trafficRate = 0, trafficMobility = 0, policeRate = 0;
    float time = 0;                   // seconds between eliminations, or a timed race's limit
    std::vector<RacerLabels> racers;  // in grid order
    int prizeCoin = 0, prizeXP = 0;
    RaceBonusType bonusType = RaceBonusType::None;
    float bonusTime = 0;  // seconds
    int bonusCoin = 0;
};

/// One map of the career.
struct Maps {
    std::string name;
    app::LevelType levelType = app::LevelType::Village;
    std::vector<RaceData> races;
    int currentRaceId = 0;  // the race on offer
    int lastRaceId = -1;    // the furthest open race; -1 while closed, the count once all are won

    bool isComplete() const { return lastRaceId >= int(races.size()); }
};

/// Pictures are held by their names.
struct AvatarData {
    std::string name;
    std::string avatar, photo, flag;
    Color color;
};

/// The player or a rival.
struct RacerData {
    int id = 0;
    RacerLabels label = RacerLabels::Player;
    std::string stars;  // the picture of the rank
    AvatarData avatar;
    std::string vehicleName;  // of the template under "Traffic/"
    int vehiclePR = 0;
    /// The machine's still, taken when the rival is first shown on a pre-race card and kept with
    /// the roster for the race's results; none until then.
    std::shared_ptr<engine::render::Texture> vehiclePhoto;

    /// The performance rating shown for this racer in that race.
    int ratingIn(const RaceData& race) const {
        return vehiclePR + roundToInt(race.difficulty * 70.f);
    }
};

/// All the races and racers that there are.
struct RaceCatalogue {
    std::vector<Maps> maps;            // in play order
    std::vector<RaceData> dailyRaces;  // one for each bonus day
    std::vector<RacerData> racers;

    /// From assets/catalogues/races.json and racers.json.
    static RaceCatalogue load();
    /// A bad entry throws a `DataError` that names it.
    static RaceCatalogue read(const engine::JsonReader& races, const engine::JsonReader& roster);
};

}  // namespace modes
