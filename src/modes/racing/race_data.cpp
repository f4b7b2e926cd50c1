/*
 * Turns the two JSON catalogues, of races and of racers, into one RaceCatalogue and refuses
 * entries that break the rules of the game. RaceCatalogue::load fetches both files and hands them
 * to read, which builds the career maps, then the daily races, then the roster. A race, map or
 * racer is checked on its own while it is read; checkRoster comes last because it compares the
 * races with the finished roster. A check reports through the JSON entry it concerns and throws
 * when it fails, so a catalogue that is returned has passed them all.
 */
#include "modes/racing/race_data.h"

#include <set>

#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace modes {
namespace {

using engine::JsonReader;

/// No loading screen has more cards than this, the player's included.
constexpr std::size_t mostRacers = 5;
// Each map of the career shows ten race points, the last its boss.
constexpr std::size_t racesOnAMap = 10;

// Both ends are allowed: a difficulty of exactly 0 or 1 passes.
void checkRange(const JsonReader& race, std::string_view key, float value, float low, float high) {
    race[key].check(value >= low && value <= high,
                    fmt::format("must lie within {} and {}", low, high));
}

// The id is the caller's running count, not a value from the file. Optional keys that are left out
// keep the defaults of RaceData, and the checks run on those too: a Timed race without a time
// keeps 0 and is refused.
RaceData readRace(const JsonReader& race, int id, app::RacingType racingType) {
    RaceData data;
    data.id = id;
    data.racingType = racingType;
    race.read("mode", data.raceMode);
    race.readIfPresent("weather", data.weatherType);
    race.readIfPresent("rain", data.rain);
    race.readIfPresent("snow", data.snow);
    race.read("difficulty", data.difficulty);
    race.read("distance", data.distance);
    race.read("trafficRate", data.trafficRate);
    race.read("trafficMobility", data.trafficMobility);
    race.readIfPresent("policeRate", data.policeRate);
    race.readIfPresent("time", data.time);
    race.read("racers", data.racers);
    race.read("prizeCoin", data.prizeCoin);
    race.read("prizeXP", data.prizeXP);
    race.readIfPresent("bonus", data.bonusType);
    race.readIfPresent("bonusTime", data.bonusTime);
    race.readIfPresent("bonusCoin", data.bonusCoin);

    checkRange(race, "difficulty", data.difficulty, 0, 1);
    // In metres. The low end must stay above 0, for RacingUIController takes a total distance of 0
    // to mean a race with no finishing line.
    checkRange(race, "distance", data.distance, 100, 100000);
    checkRange(race, "trafficRate", data.trafficRate, 0, 0.9f);
    checkRange(race, "trafficMobility", data.trafficMobility, 0, 1);
    checkRange(race, "policeRate", data.policeRate, 0, 1);
    race["rain"].check(!(data.rain && data.snow), "a race has rain or snow, not both");
    race["racers"].check(!data.racers.empty(), "a race needs at least one rival");
    // One to four rivals pass; the player's own card makes the fifth.
    race["racers"].check(data.racers.size() < mostRacers,
                         "more rivals than the loading screen has cards");
    // RacingUIController puts the player ahead of this list by itself, so a player named here
    // would take part twice.
    race["racers"].check(
        std::find(data.racers.begin(), data.racers.end(), RacerLabels::Player) == data.racers.end(),
        "the player is not a rival");
    race["prizeCoin"].check(data.prizeCoin >= 0 && data.prizeXP >= 0, "prizes are not negative");
    const bool timed =
        data.raceMode == app::RaceMode::Timed || data.raceMode == app::RaceMode::Elimination;
    // With a time of 0 the timer of an Elimination race would run out again on every frame, since
    // it restarts from this same value.
    race["time"].check(!timed || data.time > 0, "this kind of race needs a time");
    if (data.bonusType == RaceBonusType::WhenFinishInTime) {
        race["bonus"].check(data.raceMode != app::RaceMode::Elimination,
                            "an elimination race has no time bonus");
        race["bonusTime"].check(data.bonusTime > 0, "a time bonus needs its time");
    }
    if (data.bonusType == RaceBonusType::WhenNotUseNitro) {
        race["bonus"].check(data.raceMode != app::RaceMode::NoNitro,
                            "a race without nitro cannot pay for leaving it");
    }
    // Only coins without a bonus are refused; a bonus without coins passes.
    race["bonusCoin"].check(data.bonusType != RaceBonusType::None || data.bonusCoin == 0,
                            "a bonus's coins need a bonus");
    return data;
}

// The player's progress is not in the catalogue: a map comes back closed, with lastRaceId at -1,
// until RacingController loads what was saved.
Maps readMap(const JsonReader& map) {
    Maps result;
    map.read("name", result.name);
    map.read("level", result.levelType);
    int id = 0;
    for (const JsonReader& race : map["races"].items()) {
        // Ids run from 0 in file order, so a race's id is also its index in this list. Saved
        // progress counts by the same number, and moving a race in the file therefore changes
        // which race that progress points to.
        result.races.push_back(readRace(race, id++, app::RacingType::NormalRacing));
    }
    // The count has to be checked before the boss, because back() on an empty list is undefined.
    map["races"].check(result.races.size() == racesOnAMap,
                       fmt::format("a map has {} races", racesOnAMap));
    map["races"].check(result.races.back().raceMode == app::RaceMode::Boss,
                       "a map ends with its boss");
    return result;
}

RacerData readRacer(const JsonReader& entry) {
    RacerData racer;
    entry.read("label", racer.label);
    // Follows the value of the label in its enum, not the racer's place in the file.
    racer.id = int(racer.label);
    entry.read("name", racer.avatar.name);
    entry.read("avatar", racer.avatar.avatar);
    entry.readIfPresent("photo", racer.avatar.photo);
    entry.read("flag", racer.avatar.flag);
    entry.readIfPresent("color", racer.avatar.color);
    // The player's entry gives no vehicle or rating, so those fields stay empty and 0; the results
    // screen takes them from the player's own bike.
    if (racer.label != RacerLabels::Player) {
        entry.read("stars", racer.stars);
        entry.read("vehicle", racer.vehicleName);
        entry.read("pr", racer.vehiclePR);
        entry["pr"].check(racer.vehiclePR > 0, "a rival's rating is above 0");
    }
    return racer;
}

/// Each label once; what the races name must be on the roster, and rivals of one race must not
/// share a vehicle, for the traffic finds a rival's by that name.
void checkRoster(const JsonReader& roster, const RaceCatalogue& catalogue,
                 const JsonReader& races) {
    // Lookups by label stop at the first match, so a second entry with the same label would never
    // be found.
    std::set<RacerLabels> labels;
    for (const RacerData& racer : catalogue.racers) {
        roster.check(labels.insert(racer.label).second,
                     "racers: " + std::string(enumName(racer.label)) + " is listed twice");
    }
    roster.check(labels.contains(RacerLabels::Player), "racers: the player is missing");
    auto vehicleOf = [&](RacerLabels label) -> const std::string* {
        for (const RacerData& racer : catalogue.racers) {
            if (racer.label == label) return &racer.vehicleName;
        }
        return nullptr;
    };
    // The set of vehicles starts empty for each race: two rivals with the same vehicle may both be
    // on the roster as long as they never meet.
    auto checkRace = [&](const JsonReader& where, const RaceData& race) {
        std::set<std::string> vehicles;
        for (RacerLabels label : race.racers) {
            // Null when the label is not on the roster. The first check below throws in that case,
            // before the second one reads through the pointer.
            const std::string* vehicle = vehicleOf(label);
            where["racers"].check(vehicle != nullptr,
                                  std::string(enumName(label)) + " is not on the roster");
            where["racers"].check(vehicles.insert(*vehicle).second,
                                  "two rivals ride the same vehicle");
        }
    };
    // The JSON is walked again beside the catalogue so that an error can name its entry. The
    // indexes agree because reading added exactly one map or race for each item, in order.
    const auto maps = races["maps"].items();
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const auto entries = maps[m]["races"].items();
        for (std::size_t r = 0; r < entries.size(); ++r)
            checkRace(entries[r], catalogue.maps[m].races[r]);
    }
    const auto daily = races["daily"].items();
    for (std::size_t d = 0; d < daily.size(); ++d) checkRace(daily[d], catalogue.dailyRaces[d]);
}

}  // namespace

RaceCatalogue RaceCatalogue::read(const JsonReader& races, const JsonReader& roster) {
    RaceCatalogue catalogue;
    for (const JsonReader& map : races["maps"].items()) catalogue.maps.push_back(readMap(map));
    races["maps"].check(catalogue.maps.size() == engine::enumNames<app::LevelType>().size(),
                        "there is one map for each level");
    // Maps are looked up by their index as map id, so each must stand where levelOfMapId expects
    // it.
    for (std::size_t i = 0; i < catalogue.maps.size(); ++i) {
        races["maps"].check(catalogue.maps[i].levelType == app::levelOfMapId(int(i)),
                            "the maps are in play order");
    }
    int day = 0;
    for (const JsonReader& race : races["daily"].items()) {
        // The reference is good only until the next emplace_back, which may move the list. Ids
        // count from 0 here while bonus days count from 1, so day 1 rides the race with id 0.
        RaceData& daily =
            catalogue.dailyRaces.emplace_back(readRace(race, day++, app::RacingType::DailyRacing));
        race["bonus"].check(daily.bonusType == RaceBonusType::None,
                            "a daily race has no bonus goal");
    }
    for (const JsonReader& racer : roster["racers"].items()) {
        catalogue.racers.push_back(readRacer(racer));
    }
    checkRoster(roster, catalogue, races);
    return catalogue;
}

RaceCatalogue RaceCatalogue::load() {
    const engine::JsonReader races = engine::Assets::json("catalogues/races.json");
    const engine::JsonReader racers = engine::Assets::json("catalogues/racers.json");
    RaceCatalogue catalogue = read(races, racers);
    // The warnings come after read, so a bad entry throws before either is given.
    races.warnUnknownKeys();
    racers.warnUnknownKeys();
    return catalogue;
}

}  // namespace modes
