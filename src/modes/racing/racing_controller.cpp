/*
 * Keeps the career's progress on top of the catalogue of races and answers which race, racer or
 * rival vehicle is meant. On waking it loads the furthest open race of each map from
 * DataController and then repairs maps that should be open but are not. A win goes through
 * setToNextRace, which saves the new progress and may open the following map. Pointers it hands
 * out lead into its own lists, so a change made through them changes the catalogue itself.
 */
#include "modes/racing/racing_controller.h"

#include "app/data_controller.h"
#include "engine/platform/prefs.h"
#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"

namespace modes {
namespace {

/// Set once the progress of older versions has been put right.
const engine::Pref<bool> racesCorrected{"RacesCorrected", false};

// Brings the two ends of lastRaceId back onto a real race: with ten races, -1 for a closed map
// gives 0 and 10 for a completed one gives 9. The map must have at least one race, or the bounds
// of the clamp would cross.
void offerFurthest(Maps& map) {
    map.currentRaceId = std::clamp(map.lastRaceId, 0, int(map.races.size()) - 1);
}

// Sets the saved progress back to the first race, so callers first make sure that the map is still
// closed.
void open(Maps& map) {
    map.lastRaceId = 0;
    map.currentRaceId = 0;
    app::DataController::setCurrentRaceIdForLevel(map.levelType, 0);
}

/// The map that the career opens after this one's last race; none after the last map.
std::optional<app::LevelType> nextLevel(app::LevelType level) {
    using app::LevelType;
    // RacingController::repairProgress goes by the order of the maps instead, so a new level needs
    // its place both there and here.
    switch (level) {
        case LevelType::Village: return LevelType::Desert;
        case LevelType::Desert: return LevelType::Winter;
        case LevelType::Winter: return LevelType::City;
        case LevelType::City: return LevelType::Winter2;
        case LevelType::Winter2: return LevelType::City2;
        case LevelType::City2: return LevelType::Desert2;
        case LevelType::Desert2: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Only the copy that is kept loads and listens. The repair reads lastRaceId and so must follow the
// load.
void RacingController::awake() {
    if (!keepFirstCopy()) return;
    loadProgress();
    repairProgress();
    listen(app::DataController::dataReplaced, &RacingController::loadProgress);
}

void RacingController::loadProgress() {
    for (Maps& map : maps) {
        map.lastRaceId = app::DataController::getCurrentRaceIdForLevel(map.levelType);
        offerFurthest(map);
    }
}

void RacingController::repairProgress() {
    if (!racesCorrected.get()) {
        // Writing i + 1 on the left keeps an empty list from wrapping below zero. A map opened
        // here stands at race 0 and is not complete, so one repair does not set off the next.
        for (std::size_t i = 0; i + 1 < maps.size(); ++i) {
            if (maps[i].isComplete() && maps[i + 1].lastRaceId == -1) open(maps[i + 1]);
        }
        racesCorrected.set(true);
    }
    // Checked at every start, whatever the flag says; it does nothing once Desert2 is open.
    Maps* city2 = getMapFromLevelType(app::LevelType::City2);
    Maps* desert2 = getMapFromLevelType(app::LevelType::Desert2);
    if (city2 && desert2 && city2->isComplete() && desert2->lastRaceId == -1) open(*desert2);
}

RaceData* RacingController::currentRace() {
    switch (currentRacingType) {
        case app::RacingType::DailyRacing: {
            // A day of 0 or less wraps to a huge number, so the single comparison below refuses
            // days on both sides. Day 1 gives the first daily race.
            const auto day = std::size_t(currentBonusDay - 1);
            return day < dailyRaces.size() ? &dailyRaces[day] : nullptr;
        }
        case app::RacingType::Customized: return &customizedRace;
        case app::RacingType::RewardRacing: return nullptr;
        case app::RacingType::NormalRacing:
        case app::RacingType::OnlineRacing: break;
    }
    // Without this, currentMap would throw on an empty list.
    if (maps.empty()) return nullptr;
    return getRaceData(currentMap().currentRaceId);
}

RaceData* RacingController::getRaceData(int id) {
    auto& races = currentMap().races;
    return id >= 0 && std::size_t(id) < races.size() ? &races[std::size_t(id)] : nullptr;
}

Maps* RacingController::getMapFromLevelType(app::LevelType type) {
    for (Maps& map : maps) {
        if (map.levelType == type) return &map;
    }
    return nullptr;
}

RacerData* RacingController::getRacerDataFromName(RacerLabels label) {
    for (RacerData& racer : racers) {
        if (racer.label == label) return &racer;
    }
    return nullptr;
}

// Matches by the name of the vehicle's node, which is why rivals of one race may not share a
// vehicle. Gives none while the vehicle is not yet on the road, so callers may have to ask again.
race::AIController* RacingController::getAiControllerForRacer(RacerLabels label) {
    using race::AIController;
    const RacerData* racer = getRacerDataFromName(label);
    race::TrafficController* traffic = race::TrafficController::instance().get();
    if (!racer || !traffic) return nullptr;
    for (const auto& vehicle : traffic->activeAI) {
        AIController* ai = vehicle.get();
        if (ai && ai->node().name == racer->vehicleName) return ai;
    }
    return nullptr;
}

void RacingController::setCurrentMap(int id) {
    currentMapId = id;
    Maps& map = currentMap();
    map.lastRaceId = app::DataController::getCurrentRaceIdForLevel(map.levelType);
    offerFurthest(map);
}

// Winning the furthest race 3 moves lastRaceId to 4 and saves it; winning an earlier race again
// changes nothing. Winning race 9 of ten makes lastRaceId 10, which completes the map, and the
// next map opens if it is still closed. currentRaceId stays on the race just won.
bool RacingController::setToNextRace() {
    Maps& map = currentMap();
    const bool isFurthest = map.currentRaceId == map.lastRaceId;
    if (isFurthest) {
        map.lastRaceId += 1;
        app::DataController::setCurrentRaceIdForLevel(map.levelType, map.lastRaceId);
    }
    if (map.currentRaceId < int(map.races.size()) - 1) return true;

    if (const auto level = nextLevel(map.levelType)) {
        Maps* next = getMapFromLevelType(*level);
        if (next && next->lastRaceId == -1) open(*next);
    }
    return false;
}

}  // namespace modes
