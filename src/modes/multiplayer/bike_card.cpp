/*
 * Converts between catalogue bikes and the cards exchanged in a match, packing the player's bike
 * into a card and resolving an opponent's card to a local bike.
 */
#include <algorithm>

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

OpponentBike opponentBike(const std::vector<app::CarData>& catalogue,
                          const MultiPlayerCarData& card) {
    const auto known = std::ranges::find(catalogue, card.CarModel, &app::CarData::model);
    // The returned pointer refers into the catalogue, which must outlive it. The item indexes are
    // checked against the bike finally chosen: with four colours, ColorID 3 stays, while 4 or -1
    // becomes 0.
    const app::CarData& bike = known != catalogue.end() ? *known : catalogue.front();
    const auto within = [](int index, std::size_t count) {
        return index >= 0 && std::size_t(index) < count ? index : 0;
    };
    return {&bike, within(card.ColorID, bike.availableColors.size()),
            within(card.DecalID, bike.availableDecals.size()),
            within(card.TireID, bike.availableTires.size())};
}

}  // namespace modes
