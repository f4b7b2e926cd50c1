/*
 * Handles the buttons that pause, resume, restart or leave a run, and gathers the race details
 * that their analytics events share. The exits go through prepareToLeave(), which sets time
 * running again, and then set a flag in ApplicationController before loading the main menu where a
 * certain screen is wanted. Two buttons depend on the game type: a restart in a duel becomes a
 * rematch request, and "next" in a mission hands over to continueNextMission().
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "menus/settings/settings_controller.h"
#include "modes/missions/missions_ui_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/game_controller.h"
#include "race/run/pause_controller.h"
#include "race/traffic/traffic_controller.h"
#include "services/analytics/analytics.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType;

// Null when there is no racing controller or it has no current race; the two text methods below
// then return an empty string, so the events can be logged for any game type.
const modes::RaceData* anyCurrentRace() {
    modes::RacingController* racing = modes::RacingController::instance().get();
    return racing ? racing->currentRace() : nullptr;
}

services::AnalyticsParameters raceParameters() {
    return {{"mode", GameController::raceModeName()},
            {"race_type", enumName(*ApplicationController::currentGameType)},
            {"level_id", GameController::raceIdText()},
            {"map", enumName(*ApplicationController::currentLevelType)},
            {"bike_id", *ApplicationController::playerCar}};
}

}  // namespace

std::string GameController::raceModeName() {
    const modes::RaceData* race = anyCurrentRace();
    return race ? enumName(race->raceMode) : std::string{};
}

std::string GameController::raceIdText() {
    const modes::RaceData* race = anyCurrentRace();
    return race ? std::to_string(race->id) : std::string{};
}

void GameController::pauseButtonClicked() {
    prepareFinalValues();
    Time::timeScale(0);
    // restartButtonClicked() and homeButtonClicked() read this status to tell a press on the pause
    // panel from one after the run.
    gameStatus = GameStatus::PAUSED;
    if (PauseController* pause = PauseController::instance().get()) pause->display();
    gamePaused.raise();
}

/// The panel goes first: its closing brings the pause button back, which the countdown then
/// takes away until "go", so that the run cannot be paused again while it counts down.
void GameController::resumeButtonClicked() {
    if (PauseController* pause = PauseController::instance().get()) pause->hide();
    if (InGameController* hud = InGameController::instance().get()) hud->startTimer();
}

void GameController::restartButtonClicked() {
    if (isDuel()) {
        askForRematch();
        return;
    }
    if (gameStatus == GameStatus::STARTING) return;  // a restart is under way
    // Read before the status becomes STARTING below; afterwards the event could no longer tell
    // "Pause" from "Gameover".
    const bool fromPause = gameStatus == GameStatus::PAUSED;
    if (PauseController* pause = PauseController::instance().get()) pause->hide();
    gameStatus = GameStatus::STARTING;
    gameRestarted.raise();
    playAgain();
    if (InGameController* hud = InGameController::instance().get()) hud->displayUI();

    services::AnalyticsParameters parameters{{"restart_screen", fromPause ? "Pause" : "Gameover"}};
    // raceParameters() returns a fresh list, so its entries can be moved out; the restart screen
    // stays first and the control type comes last.
    for (auto& each : raceParameters()) parameters.push_back(std::move(each));
    parameters.push_back({"control_type", enumName(DataController::controlMode())});
    services::Analytics::LogEvent("levelRestarted", parameters);
}

// Starts the run over in the same scene, without loading it again. The time scale comes first
// because a pause leaves it at 0, and carReady() comes last, when bike, traffic, rivals and the
// run's own properties have all been reset.
void GameController::playAgain() {
    Time::timeScale(1);
    app::LoadingController::display(false, false);
    if (CarController* bike = (*carController).get()) bike->resetCar();
    if (TrafficController* traffic = trafficController.get()) traffic->resetTraffic();
    if (ApplicationController::currentGameType == GameType::Missions) {
        if (auto bar = modes::MissionsUIController::instance()) bar->UpdateMissionBar();
    }
    if (auto rivals = modes::RacingUIController::instance()) rivals->resetRace();
    resetProperties();
    carReady();
}

void GameController::prepareToLeave() {
    ApplicationController::hideBanner();
    Time::timeScale(1);
    app::LoadingController::display(false, false);
}

void GameController::homeButtonClicked() {
    // Taken before the steps that leave the run, for the quit_screen entry further down.
    const bool fromPause = gameStatus == GameStatus::PAUSED;
    prepareToLeave();
    // Comes before the scene change, while the match data and the controller are still at hand.
    saveUnfinishedDuel();
    if (ApplicationController::currentGameType == GameType::Multiplayer) {
        ApplicationController::shouldForwardToRooms = true;
    }
    services::AnalyticsParameters parameters = raceParameters();
    parameters.push_back({"quit_screen", fromPause ? "pause" : "gameover"});
    parameters.push_back({"control_type", enumName(DataController::controlMode())});
    services::Analytics::LogEvent("levelQuit", parameters);
    Scene::load("mainmenu");
}

void GameController::garageClicked() {
    prepareToLeave();
    ApplicationController::shouldForwardToGarage = true;
    Scene::load("mainmenu");
}

// Leaves for whatever follows the run. Duels, races and the remaining types set a flag and share
// the load of the main menu at the end, while missions go straight on to another run.
void GameController::nextButtonClicked() {
    prepareToLeave();
    saveUnfinishedDuel();
    switch (*ApplicationController::currentGameType) {
        case GameType::Multiplayer: ApplicationController::shouldForwardToMultiplayer = true; break;
        // Returns instead of breaking, since continueNextMission() loads the "game" scene itself
        // and the main menu must not be loaded after it.
        case GameType::Missions: continueNextMission(); return;
        default: {
            const modes::RacingController* racing = modes::RacingController::instance().get();
            const bool fromMap =
                racing && racing->currentRacingType == app::RacingType::NormalRacing;
            (fromMap ? ApplicationController::shouldForwardToRaces
                     : ApplicationController::shouldForwardToMap) = true;
        }
    }
    Scene::load("mainmenu");
}

/// Over the pause panel: a change reaches the race's listeners at once.
void GameController::settingsButtonClicked() {
    menus::SettingsController::display();
}

}  // namespace race
