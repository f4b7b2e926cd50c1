#include "app/car_data.h"
#include "modes/multiplayer/match_records.h"

namespace modes {

MultiPlayerCarData MultiPlayerCarData::ofPlayersBike(const app::CarData& bike) {
    return {bike.model,
            bike.currentPR(),
            bike.lastSelectedColor().index,
            bike.lastSelectedDecal().index,
            bike.lastSelectedTire().index,
            bike.upgradedMaxSpeed(),
            bike.upgradedBraking(),
            bike.upgradedHandling(),
            bike.upgradedAcceleration(),
            bike.upgradedNitro()};
}

}  // namespace modes
