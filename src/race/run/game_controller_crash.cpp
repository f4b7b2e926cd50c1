/*
 * Settles what follows when the player's bike crashes, and handles the ticket that lets a run go
 * on. playerMadeCrash() marks the bike as crashed, then lets decideAfterCrash() pick one of four
 * outcomes from the game type, the current race and the bike's extra life. A ticket spent in
 * playerContinuesWithTicket() raises ticketContinueCount, which that choice reads at the next
 * crash. Once isRunDecided is set, a crash no longer changes the outcome and a ticket is no longer
 * taken.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/render/particles.h"
#include "modes/racing/race_data.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/game_controller.h"
#include "services/analytics/analytics.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameType;

CarController* playerBike() {
    return (*GameController::carController).get();
}

enum class AfterCrash { Realign, LoseRace, SecondChance, End };

// The order of the tests matters: an extra life is looked at first, so it rescues the bike even in
// a NoCrash race. Outside duels and races the ticket count decides: with a limit of 1, the first
// crash finds 0 < 1 and gives SecondChance, and after one ticket 1 < 1 fails and gives End.
AfterCrash decideAfterCrash(const CarController& bike) {
    const GameType type = ApplicationController::currentGameType;
    const modes::RaceData* race = GameController::currentRace();
    const bool noCrashRace = race && race->raceMode == app::RaceMode::NoCrash;
    if (bike.hasExtraLife || type == GameType::Multiplayer || (race && !noCrashRace)) {
        return AfterCrash::Realign;
    }
    if (noCrashRace) return AfterCrash::LoseRace;
    return GameController::ticketContinueCount < GameController::ticketContinueLimit
               ? AfterCrash::SecondChance
               : AfterCrash::End;
}

}  // namespace

void GameController::loseRaceBonus(app::RaceBonusType bonus) {
    const modes::RaceData* race = currentRace();
    if (!race || race->bonusType != bonus) return;
    if (auto rivals = modes::RacingUIController::instance()) rivals->setRaceBonus(false);
}

void GameController::playerMadeCrash(CollisionType /*collisionType*/) {
    if (isfrontLiftActive) endfrontLift();
    endNitro();
    CarController* bike = playerBike();
    if (!bike) return;
    // Set before the isRunDecided check, so a bike that crashes after the outcome is settled still
    // counts as crashed, though crashCount and the race bonus stay as they were.
    bike->carStatus = CarStatus::CRASHED;
    if (isRunDecided) return;
    crashCount += 1;
    loseRaceBonus(app::RaceBonusType::WhenDoNotCrash);

    switch (decideAfterCrash(*bike)) {
        case AfterCrash::Realign:
            // The extra life is used up here, so the next crash in a run without a race or duel
            // goes on to the ticket count.
            bike->hasExtraLife = false;
            bike->invoke(&CarController::realignCar, 1.5f, "realignCar");
            break;
        case AfterCrash::LoseRace:
            if (auto rivals = modes::RacingUIController::instance()) {
                rivals->invoke(&modes::RacingUIController::lostRacingDelayed, 1,
                               "lostRacingDelayed");
            }
            break;
        case AfterCrash::SecondChance:
            if (ExtraLifeUIController* offer = ExtraLifeUIController::instance().get()) {
                offer->display(false);
            } else {
                endGame();
            }
            break;
        case AfterCrash::End: endGame(); break;
    }
}

void GameController::playCrashParticleAtPos(Vec3 position, bool isSelf) {
    Node* effect = crashParticleGO.get();
    if (!effect) return;
    effect->position(position);
    CarController* bike = isSelf ? playerBike() : (*opponentController).get();
    if (bike) effect->setParent(&bike->node());
    for (render::ParticleSystem* system : effect->getAllInChildren<render::ParticleSystem>()) {
        // Stopping and clearing first makes the one shared effect start afresh when a second crash
        // comes while particles of the first are still alive.
        system->stop();
        system->clear();
        system->play();
    }
}

void GameController::playerContinuesWithTicket(bool isRace) {
    // A run that is already decided costs no ticket and logs no event.
    if (isRunDecided) return;
    ticketContinueCount += 1;
    services::AnalyticsParameters parameters{
        {isRace ? "skip_type" : "continue_type", "Ticket"},
        {"mode", raceModeName()},
        {"race_type", enumName(*ApplicationController::currentGameType)},
        {"level_id", raceIdText()},
        {"map", enumName(*ApplicationController::currentLevelType)},
        {"bike_id", *ApplicationController::playerCar},
        {"control_type", enumName(DataController::controlMode())}};
    if (isRace) {
        DataController::tickets(DataController::tickets() - skipRacePrice);
        displayRaceEnd(true);
        services::Analytics::LogEvent("levelSkip", parameters);
    } else {
        DataController::tickets(DataController::tickets() - continuePrice);
        if (CarController* bike = playerBike()) bike->realignCar();
        services::Analytics::LogEvent("levelContinue", parameters);
    }
}

}  // namespace race
