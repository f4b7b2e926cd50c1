#pragma once

#include <vector>

#include "race/duel/duel_traffic.h"
#include "race/traffic/traffic_controller.h"

namespace race {

/// The traffic of a duel: every vehicle made once, in the order of `trafficCars`, and placed by
/// the match's pattern each frame. A vehicle's place in that order is its index in a ride's
/// crash records.
class MultiPlayerTrafficController : public TrafficController {
public:
    static constexpr float laneCentres[4] = {-4.5f, -1.45f, 1.45f, 4.5f};

    std::vector<Ref<AIController>> aiControllers;  // in the order of creation
    float totalLength = 0;                         // the pattern's period
    float globalSpeed = 0;                         // units a second
    float levelOffset = 0;

    /// None for an index that this duel's traffic does not have.
    AIController* vehicle(int index) const;

    void moveToStart() override;
    void makeReusable(AIController& ai) override;

protected:
    void start() override;
    void update() override;

private:
    void placeVehicles();
    std::vector<DuelSlot> slots;
};

}  // namespace race
