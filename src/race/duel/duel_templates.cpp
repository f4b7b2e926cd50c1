#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "race/duel/multiplayer_traffic_controller.h"
#include "race/traffic/traffic_templates.h"

namespace race {

/// The duel's traffic is the road's traffic without the police, each copy a vehicle of its own,
/// in the catalogue's order: every game that races a match lists them alike.
void defineDuelTrafficTemplate() {
    Templates::define("General/MultiPlayerTrafficController", [](Node& root) {
        auto& traffic = root.add<MultiPlayerTrafficController>();
        const auto catalogue = engine::Assets::json("catalogues/traffic.json");
        for (const TrafficCar& kind : catalogue.get<std::vector<TrafficCar>>("vehicles")) {
            if (kind.type == AIType::POLICE) continue;
            for (int i = 0; i < kind.count; ++i)
                traffic.trafficCars.push_back({kind.name, 1, kind.type});
        }
    });
}

}  // namespace race
