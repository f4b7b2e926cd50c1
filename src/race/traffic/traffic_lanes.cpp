// What the vehicles ask the traffic manager about the lanes around them.

#include <cmath>
#include <limits>

#include "race/traffic/ai_controller.h"
#include "race/traffic/traffic_controller.h"

namespace race {

namespace {

// Marks a lane with nobody in it: as a position it lies beyond every vehicle, so the lane counts
// as free without end.
constexpr float nobody = std::numeric_limits<float>::max();

}  // namespace

std::optional<RoadUserAhead> TrafficController::getNextCar(const AIController& thisCar) const {
    const float ownZ = thisCar.getPosition().z;
    const AIController* nearest = nullptr;
    float nearestGap = nobody;
    for (const auto& each : activeAI) {
        if (!each || each.get() == &thisCar || each->currentLaneIndex != thisCar.currentLaneIndex) {
            continue;
        }
        const float z = each->getPosition().z;
        // Measured in the car's own direction of travel. For an oncoming car at 100, another at 80
        // is 20 ahead; a gap of 0 or less means beside or behind.
        const float gap = thisCar.isSameDirection ? z - ownZ : ownZ - z;
        if (gap > 0 && gap < nearestGap) nearest = each.get(), nearestGap = gap;
    }
    const float bikeGap = bike.position.z - ownZ;
    // The bike counts only for cars that drive its way, and only when it is nearer than the
    // nearest vehicle found above.
    if (bike.laneIndex == thisCar.currentLaneIndex && thisCar.isSameDirection && bikeGap > 0 &&
        bikeGap < nearestGap) {
        return RoadUserAhead{bike.position.z - bike.halfLength, bike.speed, false};
    }
    if (!nearest) return std::nullopt;
    return RoadUserAhead{nearest->getPosition().z - nearest->halfLength, nearest->speed,
                         nearest->type == AIType::POLICE};
}

int TrafficController::findBestLaneForSpeed(const AIController& car) const {
    const float front = car.getPosition().z + car.halfLength;
    const float rear = car.getPosition().z - car.halfLength;
    std::array<float, laneCount> frontPosZ, backPosZ;
    frontPosZ.fill(nobody);
    backPosZ.fill(nobody);
    const auto take = [&](int lane, float userFront, float userBack) {
        if (lane < 0 || lane >= laneCount) return;
        auto i = std::size_t(lane);
        // Keeps, for each lane, the first user whose front is past this car's rear, so one driving
        // alongside counts as well. The rear of that user is where the free room ends.
        if (userFront > rear && userFront < frontPosZ[i])
            frontPosZ[i] = userFront, backPosZ[i] = userBack;
    };
    for (const auto& each : activeAI) {
        if (!each || each.get() == &car) continue;
        take(each->currentLaneIndex, each->positionZ + each->halfLength,
             each->positionZ - each->halfLength);
    }
    take(bike.laneIndex, bike.position.z + bike.halfLength, bike.position.z - bike.halfLength);

    const int own = car.currentLaneIndex;
    const auto room = [&](int lane) { return backPosZ[std::size_t(lane)]; };
    // More than 100 free ahead is reason enough to stay, even if another lane has more. An empty
    // lane passes this test too.
    if (room(own) - front > 100) return own;
    int best = own;
    float bestRoom = 0;
    for (int lane = 0; lane < laneCount; ++lane) {
        // The strict comparison gives equal rooms to the lowest lane: of two empty lanes, the one
        // with the smaller index wins.
        if (room(lane) > bestRoom) best = lane, bestRoom = room(lane);
    }
    const int away = std::abs(best - own);
    if (away <= 1) return best;
    // The room wanted for crossing grows with speed and with the lanes to cross: at a speed of 50
    // and two lanes away it is 10 * 2 = 20.
    const float step = clamp(car.speed / 5, 1.f, 20.f) * float(away);
    const int toward = best > own ? 1 : -1;
    // `best` is at least two lanes off here, so both indices lie on the road.
    const int adjacent = own + toward, beyond = own + 2 * toward;
    // The lane next to this one has to be crossed first, so without room there the car stays.
    if (room(adjacent) < front + step) return own;
    if (room(beyond) >= front + step) return best;
    return room(own) > room(adjacent) ? adjacent : own;
}

bool TrafficController::getAICarInArea(int laneIndex, const AIController& aiCar) const {
    const float start = aiCar.positionZ - aiCar.halfLength - 1;
    const float end = aiCar.positionZ + aiCar.halfLength + 1;
    const auto blocks = [&](float z, float halfLength, float speed) {
        // Speed differences widen the area one for one. A user 30 faster blocks from up to 30
        // further back, and one 20 slower from up to 20 further ahead. The allowance stops at 200.
        return z + halfLength >= start - clamp(speed - aiCar.speed, 0.f, 200.f) &&
               z - halfLength <= end + clamp(aiCar.speed - speed, 0.f, 200.f);
    };
    for (const auto& each : activeAI) {
        if (!each || each.get() == &aiCar || each->currentLaneIndex != laneIndex) continue;
        if (blocks(each->getPosition().z, each->halfLength, each->speed)) return false;
    }
    // Police cars leave the bike out of account and may move into the lane beside or onto it.
    const bool bikeCounts = aiCar.type != AIType::POLICE && bike.laneIndex == laneIndex;
    return !(bikeCounts && blocks(bike.position.z, bike.halfLength, bike.speed));
}

// The same stretch as in `getAICarInArea`, the car's length plus 1 at each end, but without
// allowance for speed. Here the bike blocks police cars too.
bool TrafficController::checkLaneAvailable(int laneIndex, const AIController& aiCar) const {
    const float start = aiCar.positionZ - aiCar.halfLength - 1;
    const float end = aiCar.positionZ + aiCar.halfLength + 1;
    const auto overlaps = [&](float z, float halfLength) {
        return z + halfLength >= start && z - halfLength <= end;
    };
    for (const auto& each : activeAI) {
        if (!each || each.get() == &aiCar || each->currentLaneIndex != laneIndex) continue;
        if (overlaps(each->getPosition().z, each->halfLength)) return false;
    }
    return !(bike.laneIndex == laneIndex && overlaps(bike.position.z, bike.halfLength));
}

}  // namespace race
