/*
 * Refreshes the police panel on every update: one report from the traffic gives the lights their
 * distance and the badges their counts, and widgets that are not set are skipped.
 */
#include "race/traffic/police_ui_controller.h"

#include "app/application_controller.h"
#include "engine/ui/ui.h"
#include "race/run/game_controller.h"
#include "race/traffic/traffic_controller.h"

namespace race {

// A car 40 behind gives (80 - 40) / 80 = 0.5. The report's default distance of 100 gives 0, so the
// lights are out while no police car is behind the bike.
float PoliceUIController::lightsOpacity(float distance) {
    return distance < 81 ? clamp((80 - distance) / 80, 0.f, 1.f) : 0.f;
}

void PoliceUIController::start() {
    if (*app::ApplicationController::currentGameType == app::GameType::Police) {
        if (policeContainer) policeContainer->setActive(true);
    } else {
        enabled(false);
    }
}

void PoliceUIController::UpdatePoliceCursors() {
    auto traffic = TrafficController::instance();
    if (!traffic) return;
    const PoliceReport report = traffic->getPoliceDistance();
    if (policeLights) policeLights->alpha(lightsOpacity(report.distance));
    if (difficultyFG) difficultyFG->fillAmount(traffic->policeDifficulty);
    if (difficultyLabel)
        difficultyLabel->text(std::to_string(floorToInt(10 * traffic->policeDifficulty)));
    if (eliminatedValueLabel)
        eliminatedValueLabel->text(std::to_string(*GameController::eliminatedPolice));
    showCounts(report);
}

void PoliceUIController::showCounts(const PoliceReport& report) {
    for (std::size_t i = 0; i < badges.size(); ++i) {
        const int count = report.count[i];
        // Switches a badge only when its state differs from the wanted one, as this runs every
        // frame.
        if (badges[i] && badges[i]->activeSelf() != (count > 0)) badges[i]->setActive(count > 0);
        if (count > 0 && badgeValues[i]) badgeValues[i]->text(std::to_string(count));
    }
}

}  // namespace race
