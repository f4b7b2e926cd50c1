/*
 * Turns events of the ride into score, nitro and the closing figures. A near pass pays out at the
 * current multiplier, raises it, tops up nitro and can restart a boost whose button is still held.
 * Nitro and front lift each keep one flag for the button and one for the running effect. The end
 * methods act just while the effect runs, so sound, exhaust and recording switch once for a
 * change.
 */
#include "app/application_controller.h"
#include "app/sound/sound_controller.h"
#include "modes/racing/race_data.h"
#include "modes/racing/racing_ui_controller.h"
#include "modes/tutorial/tutorial_controller.h"
#include "race/bike/car_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/game_controller.h"

namespace race {
namespace {

using app::ApplicationController, app::GameStatus;

CarController* playerBike() {
    // May be null, so callers test it before use.
    return (*GameController::carController).get();
}

bool isInGame() {
    return GameController::gameStatus == GameStatus::INGAME;
}

bool isNoNitroRace() {
    const modes::RaceData* race = GameController::currentRace();
    // Without a current race this is false, and near passes then refill nitro.
    return race && race->raceMode == app::RaceMode::NoNitro;
}

/// A bike that was built without nitro cannot lift its front wheel either, whatever its upgrades.
bool canLift() {
    return ApplicationController::getCarWithModel(*ApplicationController::playerCar).nitro > 0;
}

}  // namespace

void GameController::playerMadeNearPass(float direction, std::string_view carName) {
    // Restarts the time window that getSelfScoreMultiplierTimeLeftPercent measures.
    lastSelfNearPassTime = Time::time();
    if (InGameController* hud = InGameController::instance().get()) {
        hud->playNearMissAnimation(direction, float(selfScoreMultiplier * nearPassScore));
    }
    // Paid before the multiplier grows: at 3 this adds three times nearPassScore, and the next
    // near pass pays four. The HUD call above relies on the same order to show the sum really
    // added.
    selfScore += float(selfScoreMultiplier * nearPassScore);
    selfScoreMultiplier += 1;
    maxScoreMultiplier = std::max(*maxScoreMultiplier, *selfScoreMultiplier);
    recordMultiplierChange();
    if (!isNoNitroRace()) nitroTimeLeft = std::min(nitroTimeLeft + 0.5f, *nitroTotalTime);
    // The button may have been held since the tank ran dry; the half second just gained lets
    // nitroPressed start again without a new press.
    if (isNitroDown && !isNitroActive) {
        if (GameController* controller = instance().get()) controller->nitroPressed();
    }

    finalNearPassCount += 1;
    if (carName.find("vdl_bus") != std::string_view::npos) nearPassBusCount += 1;
    if (carName.find("daf_xf") != std::string_view::npos) nearPassTruckCount += 1;
    if (direction == -1) nearPassCountInWrongLane += 1;
    if (const CarController* bike = playerBike(); bike && bike->frontLifted) {
        nearPassWhileWheelieCount += 1;
    }
    if (nitroTotalTime > 0 && willDisplayTutorialForNitro)
        modes::TutorialController::displayNitro();
}

float GameController::getSelfScoreMultiplierTimeLeftPercent() {
    if (selfScoreMultiplier == 1) return 1;
    // Seconds left divided by four, so 2 s gives 0.5. Nothing is clamped: once the window has
    // passed the result is negative.
    return (lastSelfNearPassTime + nearPassMaximumDuration - Time::time()) * 0.25f;
}

void GameController::nitroPressed() {
    // Set ahead of the checks, so a press on an empty tank is remembered for playerMadeNearPass.
    isNitroDown = true;
    if (!isInGame() || isNitroActive || nitroTimeLeft <= 0) return;
    isNitroUsed = true;
    isNitroActive = true;
    if (auto* sound = app::SoundController::instance().get()) sound->startNitroSound();
    if (CarController* bike = playerBike()) bike->turnExhaustOn();
    recordNitroChanged(true);
    loseRaceBonus(app::RaceBonusType::WhenNotUseNitro);
}

void GameController::nitroReleased() {
    if (!isInGame()) return;
    isNitroDown = false;
    endNitro();
}

void GameController::endNitro() {
    if (!isNitroActive) return;
    isNitroActive = false;
    if (auto* sound = app::SoundController::instance().get()) sound->stopNitroSound();
    if (CarController* bike = playerBike()) bike->turnExhaustOff();
    recordNitroChanged(false);
}

void GameController::frontLiftPressed() {
    if (!isInGame() || !canLift() || isfrontLiftActive) return;
    isfrontLiftDown = true;
    isfrontLiftActive = true;
    if (CarController* bike = playerBike()) bike->frontLift();
    recordLiftChanged(true);
}

void GameController::frontLiftReleased() {
    if (!isInGame() || !canLift()) return;
    isfrontLiftDown = false;
    endfrontLift();
}

void GameController::endfrontLift() {
    if (!isfrontLiftActive || !isInGame()) return;
    isfrontLiftActive = false;
    if (CarController* bike = playerBike()) bike->frontLiftDown();
    recordLiftChanged(false);
}

void GameController::prepareFinalValues() {
    const CarController* bike = playerBike();
    finalDistance = bike ? bike->getDistance() : 0.f;
    finalScore = *selfScore;
    finalEliminatedPolice = *eliminatedPolice;
    // The fraction is dropped: a score of 1000 gives 3.3, hence 3 XP.
    finalXP = truncateToInt(selfScore * 0.0033f);
}

int GameController::getFinalTotalCoins() {
    return getFinalDistanceCoins() + getFinalNearPassCoins() + getFinalHighSpeedCoins() +
           getFinalFrontLiftCoins() + getFinalWrongLaneCoins() + getFinalEliminateCoins();
}

}  // namespace race
