/*
 * Keeps the computer-driven vehicles of a ride in pools and moves them on and off the road.
 * `start` builds the pools, `resetTraffic` clears the road, sets the values of the ride and fills
 * the road again, and `update` brings in more cars during play. `placeCar` takes a vehicle out of
 * the pool of its type and into `activeAI`, and `makeReusable` takes it back.
 * `currentSpawnDistance` sets how densely cars may stand, while routines tighten it and raise the
 * caps on sport and police cars over time. Places are measured from `bike`, a copy of the rider's
 * state that has to be refreshed before cars are placed.
 */
#include "race/traffic/traffic_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/utilities.h"
#include "engine/core/json.h"
#include "engine/render/mesh_renderer.h"
#include "modes/missions/missions_manager.h"
#include "modes/racing/race_data.h"
#include "modes/racing/racing_controller.h"
#include "race/bike/car_controller.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"

namespace race {

using app::ApplicationController, app::DataController, app::GameType, app::LevelType;

void readJson(const engine::JsonReader& reader, TrafficCar& car) {
    reader.read("name", car.name);
    // Without a count in the data the default of 1 stays. A count of 0 passes the check below and
    // simply makes no vehicle.
    reader.readIfPresent("count", car.count);
    reader.read("type", car.type);
    reader.check(!car.name.empty(), "a vehicle needs a name");
    reader.check(car.count >= 0, "a count cannot be negative");
}

RaceTrafficValues easeForLosses(const modes::RaceData& race, int losses) {
    RaceTrafficValues values{race.difficulty, race.trafficRate, race.trafficMobility,
                             race.policeRate};
    // The first loss changes nothing, but from the second on all losses count: two of them scale
    // the difficulty by 1 - 0.06 * 2 = 0.88.
    if (race.racingType != app::RacingType::NormalRacing || losses <= 1) return values;
    const auto eased = [n = float(losses)](float value, float step) {
        // The cut grows with the losses and stops at half: the difficulty gets there at 9 losses
        // (0.54, held at 0.5), the traffic rate at 13 (0.52).
        return value * (1 - clamp(step * n, 0.f, 0.5f));
    };
    values.difficulty = eased(values.difficulty, 0.06f);
    values.trafficRate = eased(values.trafficRate, 0.04f);
    values.trafficMobility = eased(values.trafficMobility, 0.05f);
    values.policeRate = eased(values.policeRate, 0.05f);
    return values;
}

std::vector<std::pair<int, float>> startingGrid(int count) {
    std::vector<std::pair<int, float>> grid;
    // A lone rival stands in lane 1; several begin at lane 0. Five of them get (0, 0), (1, 0), (3,
    // 0), (0, -10) and (1, -10).
    int lane = count == 1 ? 1 : 0;
    float offset = 0;
    for (int i = 0; i < count; ++i) {
        grid.emplace_back(lane, offset);
        // The bike starts in lane 2 of the front row.
        lane += offset == 0 && lane == 1 ? 2 : 1;
        // Each further row lies 10 behind the one before it and uses all four lanes, as the bike's
        // gap is only in the front row.
        if (lane >= TrafficController::laneCount) lane = 0, offset -= 10;
    }
    return grid;
}

// Neighbouring ranks overlap, so the change is gradual: at 0.3 both level 1 and level 2 may come
// out, at 0.5 only level 2. Each limit belongs to the band above it.
bool policeLevelFits(int level, float d) {
    if (d < 0.2f) return level == 1;
    if (d < 0.4f) return level == 1 || level == 2;
    if (d < 0.6f) return level == 2;
    if (d < 0.8f) return level == 2 || level == 3;
    return level == 3;
}

namespace {

/// A mission of the kind that has police cars taken off the road.
bool isPoliceMission() {
    if (app::ApplicationController::currentGameType != app::GameType::Missions) return false;
    modes::MissionsManager* ladder = modes::MissionsManager::instance().get();
    // With no manager or no current mission the answer is false, so callers need no check of their
    // own.
    const modes::MissionsManager::Mission* mission = ladder ? ladder->GetCurrentMission() : nullptr;
    return mission && mission->type == 17;
}

int maxPoliceFor(float difficulty, int ceiling) {
    // A difficulty of 0.37 allows 3 cars, or 2 under a ceiling of 2. Below 0.1 no police car may
    // come out.
    return clamp(floorToInt(10 * difficulty), 0, ceiling);
}

}  // namespace

int TrafficController::laneAt(float x, int otherwise) {
    for (int i = 0; i < laneCount; ++i) {
        // Both ends are excluded. Lane 1 covers -2.9 to 0 and lane 2 covers 0 to 2.9, so x = 0
        // gives `otherwise`, and so does the strip from -3.05 to -2.9 beside lane 0.
        if (lanePositions[i] - laneHalfWidth < x && x < lanePositions[i] + laneHalfWidth) return i;
    }
    return otherwise;
}

bool TrafficController::isOncomingLane(int laneIndex) {
    if (*ApplicationController::currentLaneType != app::LaneType::Twoway) return false;
    // Where traffic keeps right, lanes 0 and 1 come towards the bike; otherwise lanes 2 and 3 do.
    return DataController::trafficDirRight() ? laneIndex < 2 : laneIndex > 1;
}

void TrafficController::onEnable() {
    // `createVehicle` sets a siren by the volume of that moment; this keeps the sirens in step
    // with later changes.
    listen(DataController::sfxVolumeChanged, &TrafficController::sfxVolumeChanged);
}

void TrafficController::start() {
    carController = *GameController::carController;
    refreshBike();
    // The pools have to be built before the reset, which fills the road out of them.
    setTraffics();
    resetTraffic();
}

void TrafficController::setTraffics() {
    usablePoliceAI.clear();
    usableTrafficAI.clear();
    for (const TrafficCar& entry : trafficCars) {
        // Rivals are made in `setRacers`, from the list of the race itself.
        if (entry.type == AIType::RACER) continue;
        for (int i = 0; i < entry.count; ++i) createVehicle(entry.name, entry.type);
    }
    // Room for every vehicle at once, so that placing one never allocates mid-ride.
    activeAI.reserve(usableTrafficAI.size() + usableSportAI.size() + usablePoliceAI.size() +
                     usableRacerAI.size());
}

AIController& TrafficController::createVehicle(const std::string& name, AIType type) {
    Node& made = Templates::instantiate("Traffic/" + name, &node());
    made.localPosition(Vec3{0});
    auto& ai = made.require<AIController>();
    ai.enableSiren(DataController::sfxVolume() > 0);
    ai.type = type;
    poolOf(type).push_back(&ai);
    // The type and the controller are set before `setup` runs, so that it finds them in place.
    ai.trafficController = this;
    ai.setup();
    return ai;
}

TrafficController::Vehicles& TrafficController::poolOf(AIType type) {
    switch (type) {
        case AIType::SPORT: return usableSportAI;
        case AIType::POLICE: return usablePoliceAI;
        case AIType::RACER: return usableRacerAI;
        default: return usableTrafficAI;
    }
}

void TrafficController::resetTraffic() {
    // Undoes `hideTraffic`, which switched the whole node off.
    if (!node().activeSelf()) node().setActive(true);
    // A replay has just put the bike back at the start: the new traffic goes around it there.
    refreshBike();
    const GameType game = ApplicationController::currentGameType;
    // Has to come before `chase` is worked out and before `startPolice`, as both read the eased
    // police rate.
    if (game == GameType::Racing) recalculateCurrentRaceDifficultyForLoseRaces();
    activePoliceCount = 0, maxPoliceCount = 0;
    nextPoliceSpawnTime = 1;
    currentSpawnDistance = spawnDistance;
    nextAISpawnTime = 0;
    trafficSpeed = 1, trafficMobility = 0.5f;
    // Escalation routines left from the ride before would go on beside the ones started below, and
    // the caps would rise twice as fast.
    stopAllRoutines();
    cancelInvoke();
    const bool chase = game == GameType::Police ||
                       (game == GameType::Racing && calculatedRacePoliceDifficulty > 0);
    if (chase) startPolice();
    chooseTrafficDensity();
    // Runs backwards because `makeReusable` erases from `activeAI`. The police count is 0 at this
    // point, so the police cars cleared here are not added to the eliminated ones.
    for (auto i = activeAI.size(); i-- > 0;) {
        if (activeAI[i]) makeReusable(*activeAI[i]);
    }
    // `makeReusable` has lowered the count once for each police car, which may have left it below
    // zero.
    activePoliceCount = 0;
    const modes::RaceData* race =
        game == GameType::Racing ? GameController::currentRace() : nullptr;
    if (race && race->raceMode == app::RaceMode::NoTraffic) {
        // At 0 both `fillRoad` and `spawnTraffic` return at once, which keeps ordinary cars off
        // the road.
        currentSpawnDistance = 0;
    } else if (race) {
        // Replaces what `chooseTrafficDensity` set, so it must follow that call. A higher rate
        // means closer cars: 0.8 gives (1.3 - 0.8) * 200 = 100, while 0.3 gives 200.
        currentSpawnDistance = (1.3f - calculatedRaceTrafficRate) * 200;
        trafficMobility = calculatedRaceTrafficMobility;
    }
    const bool escalates = game == GameType::Missions || game == GameType::Police;
    // A customised game keeps the density chosen for it. The police of a chase still escalate
    // there, through the routine started below.
    if (escalates && !GameController::customizedGame) {
        startRoutine(increaseMaxAICount());
        startRoutine(increaseMaxSportAICount());
    }
    if (game == GameType::Police) startRoutine(increaseMaxPoliceCount());
    // The police of a mission come as the escalation brings them, from the level it has reached
    // in this scene: a fresh one sends the first car after 22 s.
    if (isPoliceMission()) {
        policeActive = true;
        startRoutine(increaseMaxPoliceCount());
    }
    if (chase) {
        startPolice();
        nextPoliceSpawnTime = 1;
    }
    app::Extensions::Shuffle(usableTrafficAI);
    fillRoad();
    // Rivals are placed without a test for free space. `fillRoad` starts 30 ahead of the bike,
    // while the grid lies level with it or behind.
    if (race) setRacers(*race);
}

/// A career race lost more than once is eased a little more for each loss, by at most half.
void TrafficController::recalculateCurrentRaceDifficultyForLoseRaces() {
    const modes::RaceData* race = GameController::currentRace();
    if (!race) return;
    const RaceTrafficValues values = easeForLosses(
        *race,
        DataController::getLoseRaceCountForRace(ApplicationController::currentLevelType, race->id));
    calculatedRaceDifficulty = values.difficulty;
    calculatedRaceTrafficRate = values.trafficRate;
    calculatedRaceTrafficMobility = values.trafficMobility;
    calculatedRacePoliceDifficulty = values.policeRate;
}

void TrafficController::setRacers(const modes::RaceData& race) {
    modes::RacingController* racing = modes::RacingController::instance().get();
    // On a replay the rivals are already back in their pool, so they are made only the first time.
    if (usableRacerAI.empty() && racing) {
        for (const app::RacerLabels label : race.racers) {
            const modes::RacerData* racer = racing->getRacerDataFromName(label);
            // A racer without data or without a template is left out, so there can be fewer rivals
            // than the race lists.
            if (!racer || !Templates::isDefined("Traffic/" + racer->vehicleName)) continue;
            createVehicle(racer->vehicleName, AIType::RACER).node().name = racer->vehicleName;
        }
    }
    for (const Ref<AIController>& ref : usableRacerAI) {
        AIController& rival = *ref;
        rival.actionMode = true;
        rival.raceDistance = race.distance;
        rival.actionDifficulty = calculatedRaceDifficulty;
        rival.trafficController = this;
        rival.speed = bike.speed;
        rival.setup();
    }
    placeOnGrid(int(race.racers.size()));
}

/// The last rival first, on the grid's places in turn.
void TrafficController::placeOnGrid(int racers) {
    // A copy, because `placeCar` erases each rival from `usableRacerAI` while this loop is still
    // counting through them.
    const Vehicles rivals = usableRacerAI;
    // Sized by the larger of the two numbers, so that every rival has a place even if the pool
    // holds more than the race lists.
    const auto grid = startingGrid(std::max(racers, int(rivals.size())));
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        // With three rivals the last one gets lane 0, the second lane 1 and the first lane 3.
        const auto& rival = rivals[rivals.size() - 1 - i];
        if (rival) placeCar(*rival, grid[i].first, grid[i].second);
    }
}

void TrafficController::startPolice() {
    policeActive = true;
    activePoliceCount = 0;
    if (*ApplicationController::currentGameType == GameType::Racing) {
        policeDifficulty = calculatedRacePoliceDifficulty;
    } else if (GameController::customizedGame) {
        policeDifficulty = DataController::customizableModePoliceRate();
    } else {
        policeDifficulty = 0.1f;
    }
    // The start allows 2 cars at most; only `increaseMaxPoliceCount` goes up to 5. The default
    // difficulty of 0.1 allows one.
    maxPoliceCount = maxPoliceFor(policeDifficulty, 2);
}

void TrafficController::chooseTrafficDensity() {
    if (GameController::customizedGame) {
        // A rate of 0.75 leaves a distance of 50, a rate of 0.25 one of 150.
        currentSpawnDistance = 200 - 200 * DataController::customizableModeTrafficRate();
        trafficSpeed =
            clamp(bike.upgradedMaxSpeed / 450 * 2 * DataController::customizableModeTrafficSpeed(),
                  0.1f, 2.f);
        trafficMobility = DataController::customizableModeTrafficMobility();
        // A mobility of 0.8 allows 4 sport cars at once.
        if (trafficMobility > 0.5f) maxSportAICount = roundToInt(trafficMobility * 5);
    } else {
        // The pace follows the bike's top speed: 225 gives 0.5, and from 450 on it stays at 1.
        trafficSpeed = clamp(bike.upgradedMaxSpeed / 450, 0.1f, 1.f);
        trafficMobility = 0.6f;
    }
}

void TrafficController::fillRoad() {
    if (currentSpawnDistance <= 0) return;
    const bool city = *ApplicationController::currentLevelType == LevelType::City;
    // Many draws fail the tests below, and on a crowded road all further ones may. The fixed
    // number of attempts makes sure that the loop ends.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Checked on every attempt, since each car placed leaves the pool and an empty pool cannot
        // be drawn from.
        if (usableTrafficAI.empty()) return;
        const int lane = Random::range(0, laneCount);
        AIController& ai =
            *usableTrafficAI[std::size_t(Random::range(0, int(usableTrafficAI.size())))];
        if (city && ai.level < 3) continue;
        const float distance = Random::range(30.f, 300.f);
        if (isPositionSuitable(lane, bike.position.z + distance, ai)) placeCar(ai, lane, distance);
    }
}

Routine TrafficController::increaseMaxAICount() {
    for (;;) {
        co_await seconds(1);
        // From 200 it takes 160 seconds to come down to the floor of 40.
        currentSpawnDistance = std::max(40.f, currentSpawnDistance - 1);
    }
}

Routine TrafficController::increaseMaxSportAICount() {
    for (;;) {
        co_await seconds(30);
        maxSportAICount = std::min(5, maxSportAICount + 1);
    }
}

Routine TrafficController::increaseMaxPoliceCount() {
    for (;;) {
        co_await seconds(2);
        policeDifficulty = std::min(1.f, policeDifficulty + 0.01f);
        maxPoliceCount = maxPoliceFor(policeDifficulty, 5);
        // A spawn time of 0 means that none is planned, so a planned one is not pushed back every
        // 2 seconds. At a difficulty of 0.4 the wait is (1 - 0.4) * 5 = 3 seconds.
        if (activePoliceCount < maxPoliceCount && nextPoliceSpawnTime == 0) {
            nextPoliceSpawnTime = Time::time() + (1 - policeDifficulty) * 5;
        }
    }
}

void TrafficController::refreshBike() {
    CarController* rider = carController.get();
    // Without a rider the last known values stay, or the defaults of `BikeOnRoad`.
    if (!rider) return;
    bike.position = rider->getPosition();
    bike.speed = rider->currentSpeed;
    bike.halfWidth = rider->halfWidth, bike.halfLength = rider->halfLength;
    bike.laneIndex = rider->currentLaneIndex;
    bike.status = rider->carStatus;
    bike.upgradedMaxSpeed = rider->cachedCarData().upgradedMaxSpeed;
}

void TrafficController::update() {
    // Comes first, as the spawns below measure from the bike's position and compare speeds with
    // it.
    refreshBike();
    if (*GameController::gameStatus != app::GameStatus::INGAME) return;
    spawnTraffic();
    spawnSportCar();
    spawnPolice();
}

void TrafficController::spawnTraffic() {
    const float now = Time::time();
    if (usableTrafficAI.empty() || now <= nextAISpawnTime || currentSpawnDistance <= 0) return;
    const int lane = Random::range(0, laneCount);
    AIController& ai = *usableTrafficAI[std::size_t(Random::range(0, int(usableTrafficAI.size())))];
    if (*ApplicationController::currentLevelType == LevelType::City && ai.level < 3) return;
    // A car slower than the bike is put ahead to be caught up with, a faster one behind to
    // overtake.
    const float offset = ai.topSpeed < bike.speed ? frontSpawnDistance : backSpawnDistance;
    // A failed try leaves the spawn time alone, so the next frame tries again with a new lane and
    // a new car.
    if (!isPositionSuitable(lane, bike.position.z + offset, ai)) return;
    // At 200 km/h the next car may come after 50 / 200 = 0.25 seconds. A standing bike waits a
    // full second, which also avoids dividing by zero.
    nextAISpawnTime =
        bike.speed > 0 && trafficSpeed > 0 ? now + clamp(50 / bike.speed, 0.05f, 0.5f) : now + 1;
    placeCar(ai, lane, offset);
}

void TrafficController::spawnSportCar() {
    const float now = Time::time();
    if (activeSportAICount >= maxSportAICount || usableSportAI.empty() ||
        now <= nextSportAISpawnTime) {
        return;
    }
    const int lane = Random::range(0, laneCount);
    AIController& ai = *usableSportAI[std::size_t(Random::range(0, int(usableSportAI.size())))];
    // About one draw in five puts the sport car ahead of the bike.
    const float offset = Random::value() > 0.8f ? frontSpawnDistance : backSpawnDistance;
    if (!isPositionSuitable(lane, bike.position.z + offset, ai)) return;
    nextSportAISpawnTime = now + 30;
    // Paired with the decrement in `makeReusable`; the cap holds only while both are kept.
    ++activeSportAICount;
    placeCar(ai, lane, offset);
}

void TrafficController::spawnPolice() {
    const float now = Time::time();
    if (!policeActive || nextPoliceSpawnTime <= 0 || now <= nextPoliceSpawnTime ||
        activePoliceCount >= maxPoliceCount || usablePoliceAI.empty()) {
        return;
    }
    const int lane = Random::range(0, laneCount);
    AIController& ai = *usablePoliceAI[std::size_t(Random::range(0, int(usablePoliceAI.size())))];
    const float d = policeDifficulty;
    if (!policeLevelFits(ai.level, d)) return;
    // The first police car appears ahead whatever its speed. Later ones come from behind unless
    // they are slower than the bike.
    const float offset =
        activePoliceCount <= 0 || ai.speed < bike.speed ? frontSpawnDistance : backSpawnDistance;
    if (!isPositionSuitable(lane, bike.position.z + offset, ai)) return;
    // A race plans its next car here, as `increaseMaxPoliceCount` does not run in one. Elsewhere
    // the 0 leaves the planning to that routine.
    nextPoliceSpawnTime =
        *ApplicationController::currentGameType == GameType::Racing ? now + (1 - d) * 5 : 0;
    ++activePoliceCount;
    ai.actionMode = true;
    ai.actionDifficulty = d;
    placeCar(ai, lane, offset);
}

bool TrafficController::isPositionSuitable(int laneIndex, float positionZ,
                                           const AIController& ai) const {
    const float d = currentSpawnDistance;
    // Drawn anew for each call, which makes the spacing uneven: at a distance of 100 a car needs
    // 70 to 130 free in its own lane and 35 to 65 beside it. The bike is not tested; callers stay
    // at least 30 away from it.
    const float gap = Random::range(0.7f * d, 1.3f * d);
    const float sideGap = Random::range(0.35f * d, 0.65f * d);
    const float h = ai.halfLength;
    const auto near = [&](const AIController& other, float margin) {
        const float z = other.getPosition().z, e = other.halfLength;
        // The two lengths overlap once the other is widened by the margin. With both half lengths
        // 2 and a margin of 100, centres up to 104 apart count as near.
        return positionZ - h <= z + e + margin && positionZ + h >= z - e - margin;
    };
    bool leftTaken = false, rightTaken = false;
    for (const auto& each : activeAI) {
        if (!each) continue;
        const int lane = each->currentLaneIndex;
        if (lane == laneIndex && near(*each, gap)) return false;
        if (lane == laneIndex - 1 && near(*each, sideGap)) leftTaken = true;
        if (laneIndex < laneCount - 1 && lane == laneIndex + 1 && near(*each, sideGap)) {
            rightTaken = true;
        }
    }
    // A car on one side alone does not rule the place out. With both sides taken it is refused
    // about half the time, so closed rows across the road are rarer.
    return !(leftTaken && rightTaken && Random::value() > 0.5f);
}

void TrafficController::placeCar(AIController& ai, int laneIndex, float distance) {
    Vehicles& pool = poolOf(ai.type);
    // Left in its pool, the vehicle could be drawn a second time while it is on the road.
    std::erase_if(pool, [&](const Ref<AIController>& each) { return each.get() == &ai; });
    activeAI.push_back(&ai);
    ai.currentLaneIndex = ai.targetLaneIndex = laneIndex;
    ai.nextLanePosition = lanePositions[std::size_t(laneIndex)];
    // Vehicles of level 3 and up stand up to 0.4 off the middle of the lane.
    if (ai.level >= 3) ai.nextLanePosition += Random::range(-0.4f, 0.4f);
    ai.node().localPosition({ai.nextLanePosition, 0, bike.position.z + distance});
    if (isOncomingLane(laneIndex)) {
        // Oncoming cars get 0.4 of the pace, whatever their type; the sport car's adjustments
        // apply only in the bike's direction.
        ai.trafficSpeed = trafficSpeed * 0.4f;
        ai.trafficMobility = trafficMobility;
        ai.setProperties(false);
    } else {
        const bool sport = ai.type == AIType::SPORT;
        // Sport cars keep a pace of at least 0.7 in slow traffic and change lanes more readily: a
        // mobility of 0.4 becomes 0.8.
        ai.trafficSpeed = sport ? clamp(trafficSpeed, 0.7f, 1.f) : trafficSpeed;
        ai.trafficMobility = sport ? clamp(2 * trafficMobility, 0.f, 1.f) : trafficMobility;
        ai.setProperties(true);
    }
    resetAI(ai);
    ai.isActive = true;
}

void TrafficController::resetAI(AIController& ai) {
    ai.isCrashed(false);
    ai.yRotation = 0;
    ai.blink = {};
    ai.canGiveScore = true;
    ai.switchStops(false);
    ai.switchSignals(false);
}

void TrafficController::makeReusable(AIController& ai) {
    ai.resetAI();
    ai.showRenderers();
    // Shifts the vehicles behind it forward, so a loop that calls this must walk `activeAI` from
    // the end.
    std::erase_if(activeAI, [&](const Ref<AIController>& each) { return each.get() == &ai; });
    switch (ai.type) {
        case AIType::SPORT: --activeSportAICount; break;
        case AIType::POLICE: {
            const GameType game = ApplicationController::currentGameType;
            // Callers that clear the road set the count to 0 first, and that keeps their cars from
            // being counted as eliminated.
            if (activePoliceCount >= 1 && (game == GameType::Police || isPoliceMission()))
                ++*GameController::eliminatedPolice;
            --activePoliceCount;
            break;
        }
        default: break;
    }
    poolOf(ai.type).push_back(&ai);
}

void TrafficController::resetAllPoliceAIs() {
    // The 0 stops `makeReusable` from counting these cars as eliminated. It still lowers the count
    // for each, hence the second reset after the loop.
    activePoliceCount = 0;
    for (auto i = activeAI.size(); i-- > 0;) {
        if (activeAI[i] && activeAI[i]->type == AIType::POLICE) makeReusable(*activeAI[i]);
    }
    activePoliceCount = 0;
}

void TrafficController::moveToStart() {
    const float length = LevelController::instance()->levelLength;
    for (const auto& ai : activeAI) {
        if (!ai) continue;
        // Adds what the position loses below, so the sum of the two stays the same across the
        // wrap. Idle vehicles need no shift, as `placeCar` gives them a new position.
        ai->totalDistance += length;
        Vec3 at = ai->node().localPosition();
        at.z -= length;
        ai->node().localPosition(at);
    }
}

void TrafficController::hideTraffic() {
    if (auto traffic = instance()) traffic->node().setActive(false);
}

PoliceReport TrafficController::getPoliceDistance() const {
    PoliceReport report;
    for (const auto& ai : activeAI) {
        if (!ai || ai->type != AIType::POLICE) continue;
        if (ai->level >= 1 && ai->level <= 3) ++report.count[std::size_t(ai->level - 1)];
        // Negative for a car ahead, which is then passed over. With the bike at 500 and a car at
        // 460 the distance is 40.
        const float behind = bike.position.z - ai->getPosition().z;
        if (behind >= 0 && behind < report.distance) report.distance = behind;
    }
    return report;
}

void TrafficController::sfxVolumeChanged(float volume) {
    // Goes through the children rather than `activeAI`, so that idle vehicles get the change too.
    for (Node* child : node().children()) {
        if (auto* ai = child->get<AIController>()) ai->enableSiren(volume > 0);
    }
}

}  // namespace race
