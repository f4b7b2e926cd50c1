#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "race/race_types.h"

namespace engine {
class JsonReader;
}
namespace modes {
struct RaceData;
}

namespace race {

class AIController;
class CarController;

/// How many copies of the template "Traffic/" + `name` a run has, and the pool they go to.
struct TrafficCar {
    std::string name;
    int count = 1;
    AIType type = AIType::NORMAL;
};
void readJson(const engine::JsonReader& reader, TrafficCar& car);

/// Whoever is next ahead in a lane.
struct RoadUserAhead {
    float rearZ = 0, speed = 0;
    bool isPolice = false;
};

/// What the traffic knows of the player's bike, as of this frame.
struct BikeOnRoad {
    Vec3 position{0};
    float speed = 0;  // km/h
    float halfWidth = 0.4f, halfLength = 1.1f;
    int laneIndex = 2;
    CarStatus status = CarStatus::NORMAL;
    float upgradedMaxSpeed = 450;  // sets the pace of the traffic

    Footprint rect() const {
        return Footprint::around({position.x, position.z}, {halfWidth, halfLength});
    }
};

/// The share of a career race that the traffic works with, eased for a player who keeps losing it.
struct RaceTrafficValues {
    float difficulty = 0, trafficRate = 0, trafficMobility = 0, policeRate = 0;
};
/// `losses` is how often the race was lost; a race that is not a normal one is never eased.
RaceTrafficValues easeForLosses(const modes::RaceData& race, int losses);
/// Lane and offset from the bike of each of `count` rivals, in the order they are placed.
std::vector<std::pair<int, float>> startingGrid(int count);
/// The police rank that may come out at a police difficulty of `d`.
bool policeLevelFits(int level, float d);

/// What the police panel shows.
struct PoliceReport {
    float distance = 100;        // of the nearest car behind the bike; 100 when none is nearer
    std::array<int, 3> count{};  // cars on the road, of levels 1 to 3
};

/// Owns every computer-driven vehicle of a run: makes them once, places them around the bike and
/// takes them back. They are its node's children.
class TrafficController : public SceneSingleton<TrafficController> {
public:
    static constexpr int laneCount = 4;
    static constexpr std::array<float, laneCount> lanePositions{-4.5f, -1.45f, 1.45f, 4.5f};
    static constexpr float laneWidth = 2.9f, laneHalfWidth = 1.45f;
    static constexpr float spawnDistance = 200, frontSpawnDistance = 300, backSpawnDistance = -100;

    /// The lane that `x` lies in, or `otherwise` on the lines between them and beside the road.
    static int laneAt(float x, int otherwise);
    static bool isOncomingLane(int laneIndex);

    std::vector<TrafficCar> trafficCars;

    using Vehicles = std::vector<Ref<AIController>>;
    Vehicles activeAI;  // on the road, in the order of placement
    Vehicles usableTrafficAI, usableSportAI, usablePoliceAI, usableRacerAI;
    Ref<CarController> carController;
    BikeOnRoad bike;  // refreshed from `carController` each frame, when there is one

    float currentSpawnDistance = spawnDistance;  // 0 or less: no ordinary traffic
    float trafficSpeed = 1, trafficMobility = 0.5f;
    float policeDifficulty = 0;  // 0..1
    bool policeActive = false;
    int activePoliceCount = 0, maxPoliceCount = 0;
    int activeSportAICount = 0, maxSportAICount = 0;
    // The career race's values, eased for a player who keeps losing it.
    float calculatedRaceDifficulty = 0, calculatedRaceTrafficRate = 0;
    float calculatedRaceTrafficMobility = 0, calculatedRacePoliceDifficulty = 0;

    void resetTraffic();
    /// Until the next `resetTraffic`.
    static void hideTraffic();
    /// Takes the police off the road without counting them as shaken off.
    void resetAllPoliceAIs();
    /// The bike has wrapped back by one loop of the road.
    virtual void moveToStart();
    virtual void makeReusable(AIController& ai);

    bool isPositionSuitable(int laneIndex, float positionZ, const AIController& ai) const;
    /// `distance` is measured from the bike.
    void placeCar(AIController& ai, int laneIndex, float distance);
    PoliceReport getPoliceDistance() const;

    // What the vehicles ask about the lanes.

    std::optional<RoadUserAhead> getNextCar(const AIController& thisCar) const;
    int findBestLaneForSpeed(const AIController& car) const;
    /// True when the lane is free beside `aiCar`, with room for the differences in speed.
    bool getAICarInArea(int laneIndex, const AIController& aiCar) const;
    bool checkLaneAvailable(int laneIndex, const AIController& aiCar) const;

protected:
    void onEnable() override;
    /// Builds the pools and fills the road.
    void start() override;
    /// Spawns.
    void update() override;
    /// After the bike, before the vehicles.
    int priority() const override { return -5; }

    /// A vehicle of the template "Traffic/" + `name`, idle under this node.
    AIController& createVehicle(const std::string& name, AIType type);
    /// Clears what a crash and a near pass left on the vehicle.
    static void resetAI(AIController& ai);
    void refreshBike();

private:
    void setTraffics();
    void setRacers(const modes::RaceData& race);
    /// `racers` is how many the race lists.
    void placeOnGrid(int racers);
    Vehicles& poolOf(AIType type);
    void sfxVolumeChanged(float volume);

    void recalculateCurrentRaceDifficultyForLoseRaces();
    void chooseTrafficDensity();
    void startPolice();
    void fillRoad();
    Routine increaseMaxAICount();
    Routine increaseMaxSportAICount();
    Routine increaseMaxPoliceCount();

    void spawnTraffic();
    void spawnSportCar();
    void spawnPolice();

    // Scaled time; a police time of 0 means that no spawn is due.
    float nextAISpawnTime = 0, nextSportAISpawnTime = 0, nextPoliceSpawnTime = 1;
};

}  // namespace race
