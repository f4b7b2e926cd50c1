/*
 * Builds the world of a run, clears the class-wide state and leads the run from countdown to
 * result. On start the world is built, then the state reset, then the countdown begun; its end
 * comes back as screenTimerEnded, which puts the run in play. From then on update ages multipliers
 * and boosts and drives the mission and the duel. The endings here pass through decideRun, which
 * lets the first caller through and turns later ones away until the next reset.
 */
#include "race/run/game_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/sound/sound_controller.h"
#include "engine/scene/animator.h"
#include "menus/navigation/menu_controller.h"
#include "modes/missions/missions_ui_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "modes/tutorial/tutorial_controller.h"
#include "race/bike/car_controller.h"
#include "race/camera/camera_controller.h"
#include "race/end/game_over_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/input/input_controller.h"
#include "race/road/level_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/traffic/traffic_controller.h"
#include "services/bridge/vantorel_manager.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType;

enum class Effect { None, Snow, Rain };

/// Winter2, City2 and Desert2 ride the roads of their first editions.
std::string themeOf(app::LevelType level) {
    // "Desert2" becomes "Theme/Desert", one of the registered road themes.
    std::string name = enumName(level);
    std::erase(name, '2');
    return "Theme/" + name;
}

// Call it after chooseGameType and chooseRoad, since it reads the type, map and weather they set.
// The order of the cases matters: a custom game run as a race takes its weather from the race
// data, not from the custom setup. Snow wins where a race asks for both.
Effect effectOf(GameType type, bool customized) {
    if (type == GameType::Racing) {
        const modes::RaceData* race = GameController::currentRace();
        if (!race) return Effect::None;
        return race->snow ? Effect::Snow : race->rain ? Effect::Rain : Effect::None;
    }
    if (customized) {
        const std::string mode = DataController::customizableModeWeatherMode();
        return mode == "snow" ? Effect::Snow : mode == "rain" ? Effect::Rain : Effect::None;
    }
    if (ApplicationController::currentLevelType != app::LevelType::Winter) return Effect::None;
    switch (*ApplicationController::currentWeatherType) {
        case app::WeatherType::Day: return Effect::Snow;
        case app::WeatherType::Night: return Effect::Rain;
        case app::WeatherType::Evening: return Effect::None;
    }
    // Reached if the weather holds none of the three values listed, so that every path returns
    // something.
    return Effect::None;
}

/// A custom race is run as a race, a chase or a free ride, by what its setup asks.
void chooseGameType(bool customized) {
    if (!customized) {
        ApplicationController::currentGameType = DataController::selectedGameType();
    } else if (DataController::customizableModeIsRacing()) {
        ApplicationController::currentGameType = GameType::Racing;
        ApplicationController::currentLaneType = app::LaneType::Oneway;
    } else if (DataController::customizableModePoliceRate() > 0) {
        ApplicationController::currentGameType = GameType::Police;
        ApplicationController::currentLaneType = app::LaneType::Oneway;
    } else {
        ApplicationController::currentGameType = GameType::FreeRide;
        ApplicationController::currentLaneType = DataController::selectedLaneType();
    }
}

/// A career race keeps the map, weather and lanes that the map screen chose.
void chooseRoad(GameType type) {
    if (type == GameType::Racing) return;
    const app::LevelType level = DataController::selectedLevel();
    // The weather is kept per map, so it is looked up for the map just chosen.
    ApplicationController::currentLevelType = level;
    ApplicationController::currentWeatherType = DataController::getSelectedWeatherForLevel(level);
    ApplicationController::currentLaneType =
        type == GameType::Police ? app::LaneType::Oneway : DataController::selectedLaneType();
}

// Null until buildWorld has made the bike, or when the bike has no template, so callers test it.
CarController* playerBike() {
    return (*GameController::carController).get();
}

/// The parts of the world that other templates give; a build without one goes on without it.
Node* makeFromTemplate(const std::string& path) {
    return Templates::isDefined(path) ? &Templates::instantiate(path) : nullptr;
}
template <class T>
T* makeFromTemplate(const std::string& path) {
    // Null for an undefined path and also for a template whose node has no T.
    Node* made = makeFromTemplate(path);
    return made ? made->get<T>() : nullptr;
}

}  // namespace

// Depends on currentGameType, so before chooseGameType has run it answers for the type of the
// previous run.
const modes::RaceData* GameController::currentRace() {
    if (ApplicationController::currentGameType != GameType::Racing) return nullptr;
    modes::RacingController* racing = modes::RacingController::instance().get();
    return racing ? racing->currentRace() : nullptr;
}

// The bike moves only in the menu state of a race.
void GameController::awake() {
    *menus::MenuController::menuState = app::MenuState::INGAME;
}

void GameController::onEnable() {
    listen(InputController::frontLiftPressed, &GameController::frontLiftPressed);
    listen(modes::TutorialController::tutorialEnded, &GameController::tutorialEnded);
    listen(modes::TutorialController::highSpeedTutorialEnded,
           &GameController::highSpeedTutorialEnded);
    listen(InputController::frontLiftReleased, &GameController::frontLiftReleased);
    listen(InputController::nitroPressed, &GameController::nitroPressed);
    listen(InputController::nitroReleased, &GameController::nitroReleased);
    // Stays set for the rest of the run, until resetProperties clears it.
    listen(InputController::brakeButtonPressed, [] { isBrakeUsed = true; });
    listen(InputController::pausePressed, &GameController::pauseButtonClicked);
    listen(InputController::resumePressed, &GameController::resumeButtonClicked);
    listen(InputController::restartPressed, &GameController::restartButtonClicked);
    listen(InputController::nextPressed, &GameController::nextButtonClicked);
    listen(InputController::homePressed, &GameController::homeButtonClicked);
    listen(InputController::garagePressed, &GameController::garageClicked);
    listen(InputController::settingsPressed, &GameController::settingsButtonClicked);
    listen(InGameController::screenTimerEnded, &GameController::screenTimerEnded);
    listen(services::VantorelManager::connectivityChangedEvent,
           &GameController::connectivityChanged);
}

void GameController::start() {
    // The order matters. The reset works on the bike and the finish line that buildWorld made, and
    // carReady starts the clock and the countdown on cleared state.
    buildWorld();
    resetProperties();
    carReady();
}

void GameController::buildWorld() {
    crashParticleGO = makeFromTemplate("Particles/crashParticle");
    // A player who has chosen no bike yet, as in a race started straight from the command line,
    // rides the catalogue's first.
    ApplicationController::playerCar =
        ApplicationController::getCarWithModel(DataController::lastSelectedCarModel()).model;
    // Kept apart because chooseGameType replaces Customizable with the concrete type, and effectOf
    // still needs to know where the run came from.
    customizedGame = DataController::selectedGameType() == GameType::Customizable;
    chooseGameType(customizedGame);
    const GameType type = ApplicationController::currentGameType;
    trafficController = makeFromTemplate<TrafficController>(
        type == GameType::Multiplayer ? "General/MultiPlayerTrafficController"
                                      : "General/TrafficController");
    chooseRoad(type);

    // The effect is settled before the road is made, as the road's sky depends on it.
    const Effect effect = effectOf(type, customizedGame);
    if (effect != Effect::None) {
        makeFromTemplate(effect == Effect::Snow ? "Effects/Snow" : "Effects/Rain");
    }
    if (LevelController* road =
            makeFromTemplate<LevelController>(themeOf(ApplicationController::currentLevelType))) {
        // Winter's road keeps its own look under snow and rain.
        road->setOvercast(effect != Effect::None,
                          ApplicationController::currentLevelType != app::LevelType::Winter);
        if (effect != Effect::None) road->hideSkyLight();
    }

    const std::string bikePath = "Cars/" + *ApplicationController::playerCar;
    if (Templates::isDefined(bikePath)) {
        carController = CarController::InstantiatePlayer(ApplicationController::playerCar);
    }
    placeFinishLine();
    if (CarController* bike = playerBike()) bike->realignPosition(true);
}

void GameController::placeFinishLine() {
    const modes::RaceData* race = currentRace();
    // A line is made for a duel and for a race that is not an elimination. In other games
    // finishLine stays empty, and the code that moves it does nothing.
    if (!isDuel() && (!race || race->raceMode == app::RaceMode::Elimination)) return;
    finishLine = makeFromTemplate("General/FinishLine");
}

void GameController::resetProperties() {
    // A result that endGame has scheduled for a second later must not break into the new run. The
    // method is static, so the steps that need a controller are skipped when there is none.
    if (GameController* controller = instance().get()) {
        controller->stopAllRoutines();
        controller->cancelInvoke();
    }
    gameStatus = GameStatus::STARTING;
    isRunDecided = false;
    isMissionFinished = false;
    if (auto bar = modes::MissionsUIController::instance()) bar->ShowMissionStats(false);
    InputController::isGasPressed = false;
    InputController::isBrakePressed = false;
    if (CarController* bike = playerBike()) bike->carStatus = CarStatus::NORMAL;

    // finalMaxSpeed is not in these lists, since it is kept across runs.
    for (Static<int>* count : {&crashCount, &finalNearPassCount, &ticketContinueCount,
                               &eliminatedPolice, &nearPassBusCount, &nearPassTruckCount,
                               &nearPassCountInWrongLane, &nearPassWhileWheelieCount}) {
        *count = 0;
    }
    for (Static<float>* time :
         {&selfScore, &finalHighspeedDuration, &finalFrontliftDuration, &finalWrongLaneDuration,
          &currentOppositeLaneDuration, &currentHighSpeedDuration, &lastSelfNearPassTime,
          &elapsedTimeFromStartGame}) {
        *time = 0;
    }
    for (Static<bool>* flag : {&isfrontLiftActive, &isfrontLiftDown, &isNitroActive, &isNitroDown,
                               &isNitroUsed, &isBrakeUsed}) {
        *flag = false;
    }
    // Multipliers rest at 1, so they cannot join the lists set to 0 above.
    selfScoreMultiplier = 1;
    maxScoreMultiplier = 1;
    resetDuel();

    const modes::RaceData* race = currentRace();
    const bool noNitro = race && race->raceMode == app::RaceMode::NoNitro;
    // A total of 0 gives a NoNitro race an empty tank; otherwise the size comes from the player's
    // bike with its upgrades.
    nitroTotalTime = noNitro
                         ? 0.f
                         : ApplicationController::getCarWithModel(*ApplicationController::playerCar)
                               .upgradedNitro();
    nitroTimeLeft = *nitroTotalTime;

    if (GameController* controller = instance().get()) {
        if (Node* line = controller->finishLine.get(); line && race) {
            const LevelController* road = LevelController::instance().get();
            const float loop = road ? road->levelLength : 0;
            // A line within the first loop of the road is placed at once: with a loop of 1000, a
            // race of 800 puts it at 800. A race of 5000 parks it at -3000 until showFinishLine
            // moves it. With no road the loop counts as 0, so it is parked too.
            line->localPosition({0, 0.02f, race->distance < loop ? race->distance : -3000.f});
        }
    }
    if (app::SoundController* sound = app::SoundController::instance().get())
        sound->fadeInMusicVolume();
    ApplicationController::cacheInterstitial();
}

void GameController::carReady() {
    app::LoadingController::hide();
    if (CameraController* camera = CameraController::instance().get()) camera->enabled(true);
    InGameController* hud = InGameController::instance().get();
    if (hud) hud->enabled(true);
    if (app::SoundController* sound = app::SoundController::instance().get()) sound->enabled(true);
    // Taken before the countdown, so gameTime includes the countdown's seconds.
    gameStartTime = Time::time();
    if (TrafficController* traffic = trafficController.get()) traffic->enabled(true);
    if (isDuel()) {
        setUpDuel();
        // A duel cannot be held up by tutorial cards, so what earlier runs left pending is dropped
        // as well.
        willDisplayTutorialForHighSpeed = willDisplayTutorialForFrontLift = false;
        willDisplayTutorialForNitro = false;
    } else {
        // Or-ing keeps a card that an earlier run had pending and did not show, as these flags
        // outlive the scene.
        willDisplayTutorialForHighSpeed |= DataController::shouldDisplayTutorialForHighSpeed();
        willDisplayTutorialForFrontLift |= DataController::shouldDisplayTutorialForFrontLift();
        willDisplayTutorialForNitro |= DataController::shouldDisplayTutorialForNitro();
    }
    // Started last, after the duel and the tutorial flags are set up, because its end puts the run
    // in play.
    if (hud) hud->startTimer();
    if (ApplicationController::currentGameType == GameType::Missions) logMissionStarted();
    DataController::playCount(DataController::playCount() + 1);
}

// Ends the first countdown as well as those started later in the run, so it restores the time
// scale that a pause or a tutorial card may have set to 0.
void GameController::screenTimerEnded() {
    Time::timeScale(1);
    if (DataController::shouldDisplayTutorialForControls() && !isDuel())
        modes::TutorialController::displayControls();
    // Saved before it is overwritten, as it decides between gameResumed and gameStarted below.
    const GameStatus before = gameStatus;
    gameStatus = GameStatus::INGAME;
    // A connection lost during the countdown is dealt with here, once the run is in play.
    if (isDuel() && !*modes::MultiplayerConnection::isConnected) displayConnectionLostAndEndGame();
    if (before == GameStatus::PAUSED) {
        gameResumed.raise();
    } else {
        gameStarted.raise();
    }
}

void GameController::update() {
    const float now = Time::time();
    // A near pass at 20 s keeps its multiplier through 24 s; a later one starts the four seconds
    // again by moving lastSelfNearPassTime.
    if (selfScoreMultiplier > 1 && now > lastSelfNearPassTime + nearPassMaximumDuration) {
        selfScoreMultiplier = 1;
    }
    if (opponentScoreMultiplier > 1 && now > lastOpponentNearPassTime + nearPassMaximumDuration) {
        opponentScoreMultiplier = 1;
    }
    updateBoosts();
    const CarController* bike = playerBike();
    const float speed = bike ? bike->currentSpeed : 0;
    offerTutorialCards(speed);
    if (gameStatus == GameStatus::INGAME) {
        // Measures one unbroken stretch: a single frame below 100 sets it back to 0.
        currentHighSpeedDuration =
            speed >= highSpeed ? currentHighSpeedDuration + Time::deltaTime() : 0.f;
    }
    // The mission clock leaves out the countdown before the start and the time after the end.
    if (ApplicationController::currentGameType == GameType::Missions &&
        gameStatus != GameStatus::STARTING && gameStatus != GameStatus::GAMEOVER) {
        elapsedTimeFromStartGame += Time::deltaTime();
    }
    updateMission();
    updateDuel();
}

void GameController::updateBoosts() {
    if (const CarController* bike = playerBike(); bike && bike->currentSpeed > finalMaxSpeed) {
        finalMaxSpeed = bike->currentSpeed;
    }
    // Braking ends a wheelie even while its button is held.
    if (isfrontLiftActive && InputController::isBrakePressed) endfrontLift();
    if (isNitroActive) {
        nitroTimeLeft -= Time::deltaTime();
        // The last frame may take the time slightly below 0, hence the test for 0 or less.
        if (nitroTimeLeft <= 0) endNitro();
    }
}

/// The high-speed card stops the game; the wheelie's waits for the nitro's to have been seen.
void GameController::offerTutorialCards(float speed) {
    if (willDisplayTutorialForHighSpeed && speed >= highSpeed) {
        // Cleared first, so the card shows once. Time then stands still until the card is closed
        // and highSpeedTutorialEnded starts a countdown, whose end sets the scale back to 1.
        willDisplayTutorialForHighSpeed = false;
        Time::timeScale(0);
        modes::TutorialController::displayHighSpeed();
    }
    const bool hasNitro =
        ApplicationController::getCarWithModel(*ApplicationController::playerCar).nitro > 0;
    // On a bike whose nitro is 0 this card is not offered and its flag stays set, so a later run
    // on another bike can still show it.
    if (hasNitro && willDisplayTutorialForFrontLift && speed > 120 &&
        !willDisplayTutorialForNitro) {
        willDisplayTutorialForFrontLift = false;
        modes::TutorialController::displayfrontLift();
    }
}

// The first call in a run returns true and closes the run; later calls return false until
// resetProperties opens it again. Whoever ends a run must ask here first, or two endings could
// overlap.
bool GameController::decideRun() {
    if (isRunDecided) return false;
    isRunDecided = true;
    return true;
}

void GameController::endGame() {
    if (!decideRun()) return;
    if (CarController* bike = playerBike()) bike->invoke(&CarController::stopCar, 1, "stopCar");
    // Schedules showGameOver directly: by then the run is decided, and displayGameOver would turn
    // the call away.
    invoke(&GameController::showGameOver, 1, "displayGameOver");
}

void GameController::displayGameOver() {
    // A race against rivals, and a duel, is decided before its table of results, which then
    // comes here.
    const GameType type = ApplicationController::currentGameType;
    // After displayRaceEnd the run is decided, so decideRun alone would block the final screen. In
    // a duel displayRaceEnd leaves the status as it was, so this way opens once something else has
    // set GAMEOVER.
    const bool afterRaceTable = (type == GameType::Racing || type == GameType::Multiplayer) &&
                                gameStatus == GameStatus::GAMEOVER;
    if (decideRun() || afterRaceTable) showGameOver();
}

void GameController::showGameOver() {
    // Comes first so that listeners to gameEnded and the result screen find this run's totals.
    // After a race table gameEnded is raised here for the second time, so its listeners must bear
    // a repeat.
    prepareFinalValues();
    gameStatus = GameStatus::GAMEOVER;
    gameEnded.raise();
    if (InGameController* hud = InGameController::instance().get()) hud->hideUI();
    if (GameOverController* end = GameOverController::instance().get())
        end->displayGameOverScreen();
    if (app::SoundController* sound = app::SoundController::instance().get())
        sound->fadeOutMusicVolume();
}

void GameController::displayRaceEnd(bool skipRace) {
    if (!decideRun()) return;
    // A duel keeps its status here, while the other types are over at once.
    if (ApplicationController::currentGameType != GameType::Multiplayer) {
        gameStatus = GameStatus::GAMEOVER;
    }
    gameEnded.raise();
    if (InGameController* hud = InGameController::instance().get()) hud->hideUI();
    displayFlagAnimation();
    if (ApplicationController::currentGameType == GameType::Racing) {
        if (auto rivals = modes::RacingUIController::instance()) rivals->displayRaceEnd(skipRace);
    }
    if (isDuel()) {
        if (auto duel = modes::MultiPlayerUIController::instance()) duel->displayRaceEnd();
    }
}

void GameController::displayFlagAnimation() {
    if (Node* flag = flagCamera.get()) flag->setActive(true);
    if (engine::Animator* animator = flagAnimator.get()) animator->play("flagAnimation");
}

void GameController::hideFlagAnimation() {
    if (Node* flag = flagCamera.get()) flag->setActive(false);
}

void GameController::showFinishLine(float distance) {
    if (Node* line = finishLine.get()) line->localPosition({0, 0.02f, distance});
}

// Goes back through the countdown, so time starts to run again in screenTimerEnded and not here.
void GameController::highSpeedTutorialEnded() {
    if (InGameController* hud = InGameController::instance().get()) hud->startTimer();
}

// Unlike the high-speed card, this one gives time back at once, without a countdown.
void GameController::tutorialEnded() {
    Time::timeScale(1);
    if (TrafficController* traffic = trafficController.get()) traffic->enabled(true);
}

void GameController::onApplicationPause(bool paused) {
    // A duel handles both leaving and coming back in its own way, so it returns before the
    // ordinary pause.
    if (isDuel()) {
        duelPaused(paused);
        return;
    }
    if (!paused) return;
    // An open offer is left as it is, with no pause menu on top. On return nothing resumes by
    // itself; the player has to do that from the pause.
    if (gameStatus == GameStatus::INGAME && !ExtraLifeUIController::isOpen()) pauseButtonClicked();
}

}  // namespace race
