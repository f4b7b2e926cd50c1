/*
 * Judges the current mission while the player rides and carries out its end. updateMission()
 * copies the run's counters into the mission's rules, shows them, and asks the rules for a verdict
 * that leads to failMission() or finishMission(). Both set isMissionFinished, which stops further
 * judging. A failure shows its end screen at once, while a success waits a second in a routine
 * before the mission number moves on.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/sound/menu_sound_controller.h"
#include "app/sound/sound_controller.h"
#include "modes/missions/missions_manager.h"
#include "modes/missions/missions_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/end/game_over_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/traffic_controller.h"
#include "services/analytics/analytics.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType;
using modes::MissionsManager, modes::MissionsUIController;
using Status = MissionsManager::MissionStatus;

// Null without a missions manager or a current mission, so callers have to check it.
MissionsManager::Mission* currentMission() {
    MissionsManager* ladder = MissionsManager::instance().get();
    return ladder ? ladder->GetCurrentMission() : nullptr;
}

void setIcon(std::string_view name) {
    if (MissionsUIController* bar = MissionsUIController::instance().get())
        bar->SetCurrentMissionsIcon(name);
}

/// The run's counters, as the mission's rules read them.
void countInto(MissionsManager::MissionRules& rules) {
    using Rule = MissionsManager::RuleType;
    const float elapsed = GameController::elapsedTimeFromStartGame;
    const CarController* bike = (*GameController::carController).get();
    rules.score = int(*GameController::selfScore);
    rules.elapsedTime = int(elapsed);
    // The rule's value is in minutes and the clock in seconds. A rule of 2 with 45.5 seconds gone
    // gives 120 - 45.5 = 74.5, stored as 74.
    rules.timeLeft = int(float(rules.GetRuleValue(Rule::TimeLeft)) * 60 - elapsed);
    rules.nitroUsed = GameController::isNitroUsed ? 1 : 0;
    rules.brakeUsed = GameController::isBrakeUsed ? 1 : 0;
    // The bike's position along the road is added to the distance already banked in totalDistance;
    // without a bike the distance is 0.
    rules.distance = bike ? int(bike->totalDistance + bike->getPosition().z) : 0;
    rules.wrongLaneTime = int(*GameController::finalWrongLaneDuration);
    rules.totalNearPassCount = GameController::finalNearPassCount;
    rules.nearPassBusCount = GameController::nearPassBusCount;
    rules.nearPassTruckCount = GameController::nearPassTruckCount;
    rules.eliminatedPolice = GameController::eliminatedPolice;
    rules.nearPassWhileWheelieCount = GameController::nearPassWhileWheelieCount;
}

void showCounters(const MissionsManager::MissionRules& rules) {
    MissionsUIController* bar = MissionsUIController::instance().get();
    if (!bar) return;
    for (const auto& [type, target] : rules.GetRulesArray()) {
        // Rules for which missionStat() gives nothing are left off the bar.
        if (const auto stat =
                modes::missionStat(type, rules, GameController::elapsedTimeFromStartGame))
            bar->SetMissionStats(stat->first, stat->second);
    }
}

void playCrowd(app::AudioType sound) {
    if (app::SoundController* music = app::SoundController::instance().get())
        music->fadeOutMusicVolume();
    if (app::MenuSoundController* menu = app::MenuSoundController::instance().get())
        menu->playFromPool(sound);
}

}  // namespace

void GameController::updateMission() {
    if (ApplicationController::currentGameType != GameType::Missions || isMissionFinished) return;
    // Nothing is judged before the run has started or after it is over, when the counters may not
    // belong to a ride in progress.
    if (gameStatus == GameStatus::STARTING || gameStatus == GameStatus::GAMEOVER) return;
    MissionsManager::Mission* mission = currentMission();
    if (!mission) return;
    // A reference, so the counters land in the mission's own rules, and the verdict below is based
    // on this call's numbers. Counting must therefore come before showing and judging.
    MissionsManager::MissionRules& rules = mission->GetRules();
    countInto(rules);
    showCounters(rules);
    switch (rules.GetMissionsStatus()) {
        case Status::Failed: failMission(); break;
        case Status::Finished: finishMission(); break;
        case Status::Unfinished: break;
    }
}

// Ends the run as lost in a single call. isRunDecided also keeps a later crash from offering a
// second chance and a ticket from being spent.
void GameController::failMission() {
    setIcon("iconFailed");
    isMissionFinished = true;
    isRunDecided = true;
    prepareFinalValues();
    gameStatus = GameStatus::GAMEOVER;
    gameEnded.raise();
    if (TrafficController* traffic = trafficController.get()) traffic->hideTraffic();
    if (CarController* bike = (*carController).get()) bike->stopCar();
    if (InGameController* hud = InGameController::instance().get()) hud->hideUI();
    if (GameOverController* end = GameOverController::instance().get()) {
        // Set before the screen is displayed, so that the screen can tell a failed mission from a
        // completed one.
        end->missionCompleted = false;
        end->displayGameOverScreen();
    }
    playCrowd(app::AudioType::AUDIENCE_LOSE);
}

// Only the first half of a success: the bike stops and the flag is shown, while gameStatus does
// not become GAMEOVER until displayMissionComplete() has waited. In that second isMissionFinished
// is what keeps updateMission() from finishing the mission again.
void GameController::finishMission() {
    isRunDecided = true;
    gameEnded.raise();
    if (CarController* bike = (*carController).get()) bike->stopCar();
    displayFlagAnimation();
    if (InGameController* hud = InGameController::instance().get()) hud->hideUI();
    setIcon("iconCheck");
    isMissionFinished = true;
    startRoutine(displayMissionComplete());
}

Routine GameController::displayMissionComplete() {
    co_await seconds(1);
    // Moves on by one, from 7 to 8 for instance, once for each finished mission. A failed mission
    // never gets here, so its number stays for another try.
    DataController::currentMissionId(DataController::currentMissionId() + 1);
    prepareFinalValues();
    gameStatus = GameStatus::GAMEOVER;
    if (TrafficController* traffic = trafficController.get()) traffic->hideTraffic();
    if (GameOverController* end = GameOverController::instance().get()) {
        end->missionCompleted = true;
        end->displayGameOverScreen();
    }
    playCrowd(app::AudioType::AUDIENCE_WIN);
}

void GameController::logMissionStarted() {
    const MissionsManager::Mission* mission = currentMission();
    // Without a current mission the event is still logged, with 100 in place of an id.
    services::Analytics::LogEvent("missionStarted",
                                  {{"mission", std::to_string(mission ? mission->id : 100)}});
}

void GameController::continueNextMission() {
    Time::timeScale(1);
    app::LoadingController::display(false, false);
    if (CarController* bike = (*carController).get()) bike->resetCar();
    if (TrafficController* traffic = trafficController.get()) traffic->resetTraffic();
    if (MissionsUIController* bar = MissionsUIController::instance().get()) bar->UpdateMissionBar();
    // The run is set up from the mission before the scene loads. Without a current mission this
    // step is skipped and the scene loads with the settings already in place.
    if (const MissionsManager::Mission* mission = currentMission()) {
        modes::chooseMissionRun(*mission);
    }
    Scene::load("game");
}

}  // namespace race
