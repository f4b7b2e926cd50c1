/*
 * Runs a duel as two rides on one road: the player's own, whose moments are stamped with the run
 * clock and kept in multiplayerDataEvents, and the opponent's, whose moments are replayed when
 * that clock reaches their time. resetDuel() and setUpDuel() prepare the state, and updateDuel()
 * then checks the player's finish before it replays the opponent. Pauses and lost connections can
 * end the duel through endMultiplayerGameWithDisconnect(). A rematch needs the opponent's finish,
 * enough coins and a recent finish by the player.
 */
#include <cmath>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/sound_controller.h"
#include "menus/navigation/popup_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "race/bike/car_controller.h"
#include "race/duel/multiplayer_traffic_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/road/level_controller.h"
#include "race/run/game_controller.h"
#include "race/traffic/ai_controller.h"

namespace race {
namespace {

using app::ApplicationController, app::DataController, app::GameStatus, app::GameType, app::term;
using menus::PopupButtonColor, menus::PopupController;
using modes::MultiplayerConnection;

CarController* playerBike() {
    return (*GameController::carController).get();
}

CarController* opponentBike() {
    return (*GameController::opponentController).get();
}

/// Appends a moment of the player's ride, stamped with the run clock, while it is recorded.
template <class Event, class... Values>
void record(Values... values) {
    // The callers need no check of their own: outside a duel, or once isRecording is off, the
    // moment is dropped.
    if (!GameController::isDuel() || !GameController::isRecording) return;
    GameController::multiplayerDataEvents->push_back(
        std::make_unique<Event>(GameController::gameTime(), values...));
}

}  // namespace

bool GameController::isDuel() {
    return *ApplicationController::currentGameType == GameType::Multiplayer;
}

void GameController::resetDuel() {
    isRecording = true;
    multiplayerDataCar->clear();
    multiplayerDataEvents->clear();
    nextIngameData = nullptr;
    // Zero stands for "not yet" in these times: askForRematch() takes an opponent finish time
    // above 0 as a finish, and duelPaused() takes a timePaused of 0 as no pause to account for.
    multiplayerSelfFinishTime = multiplayerOpponentFinishTime = 0;
    multiplayerRealFinishTime = timePaused = 0;
    opponentScore = 0;
    opponentScoreMultiplier = 1;
    if ((*MultiplayerConnection::GameData).has_value()) {
        MultiplayerConnection::GameData->SelfFinished = false;
    }
}

/// Puts both bikes on the grid side by side, the first player on the right, and the finish
/// line at the room's distance when that lies within the first loop of the road. Either player
/// comes back after a crash in the lane that every ride outside the missions starts from.
void GameController::setUpDuel() {
    const auto& match = *MultiplayerConnection::GameData;
    // Without match data the player is treated as the first player and starts at x = 1.75.
    const bool isPlayer1 = !match || match->IsPlayer1;
    if (CarController* bike = playerBike())
        bike->node().position({isPlayer1 ? 1.75f : -1.75f, 0, 0});
    // An opponent bike that already exists is kept and only reset below, so calling this again
    // does not create a second one.
    if (!opponentBike() && match) {
        if (CarController* opponent = CarController::InstantiateOpponent(match->Opponent.CarData)) {
            opponentController = Ref<CarController>(*opponent);
            opponent->node().position({isPlayer1 ? -1.75f : 1.75f, 0, 0});
        }
    }
    if (CarController* opponent = opponentBike()) opponent->resetOpponent();
    const float distance = float(MultiplayerConnection::SelectedRoomType->TargetDistance) * 1000;
    if (Node* line = finishLine.get()) {
        const LevelController* road = LevelController::instance().get();
        const float loop = road ? road->levelLength : 0;
        // A target of 2 gives 2000; on a loop of 5000 the line stands at z = 2000. A target of 5
        // gives 5000, which is not below the loop length, so the line is put behind the start at z
        // = -3000.
        line->localPosition({0, 0.02f, distance > 0 && distance < loop ? distance : -3000.f});
    }
    if (auto screen = modes::MultiPlayerUIController::instance()) screen->begin();
}

void GameController::recordCrash(CollisionType collisionType, const AIController& aiController,
                                 bool carCrashed) {
    record<modes::IngameDataCrash>(aiController.multiplayerIndex, collisionType, carCrashed);
}

void GameController::recordMultiplierChange() {
    record<modes::IngameDataMultiplierChanged>(*selfScoreMultiplier);
}

void GameController::recordTargetFinished() {
    // The finish time is kept even when recording has stopped, whereas the finish moment below is
    // then dropped.
    multiplayerSelfFinishTime = gameTime();
    record<modes::IngameDataFinished>();
}

void GameController::recordNitroChanged(bool isOn) {
    record<modes::IngameDataNitroChanged>(isOn);
}

void GameController::recordLiftChanged(bool isOn) {
    record<modes::IngameDataLiftChanged>(isOn);
}

// The replay does not look at gameStatus, so the opponent's ride goes on after the player has
// crossed the line. That is how the opponent's finish can still arrive and open the way to a
// rematch.
void GameController::updateDuel() {
    if (!isDuel()) return;
    checkDuelFinish();
    replayOpponent();
}

// Ends the player's ride the first time the distance exceeds the target. It sets gameStatus to
// GAMEOVER at the end, and the status test at the top then keeps later frames from recording the
// finish again.
void GameController::checkDuelFinish() {
    const GameStatus status = gameStatus;
    if (status != GameStatus::INGAME && status != GameStatus::STARTING) return;
    const CarController* bike = playerBike();
    const auto target = float(MultiplayerConnection::SelectedRoomType->TargetDistance);
    if (!bike || target <= 0 || bike->getDistance() <= target) return;
    recordTargetFinished();
    if ((*MultiplayerConnection::GameData).has_value()) {
        // saveUnfinishedDuel() reads this flag and leaves a finished ride alone.
        MultiplayerConnection::GameData->SelfFinished = true;
    }
    if (InGameController* hud = InGameController::instance().get()) hud->hideUI();
    displayFlagAnimation();
    // Real time rather than the run clock, because requestMultiplayerRematch() measures its
    // ten-second window from here against real time.
    multiplayerRealFinishTime = Time::realTime();
    if (app::SoundController* sound = app::SoundController::instance().get()) {
        sound->fadeOutCarEngineVolume();
    }
    gameStatus = GameStatus::GAMEOVER;
}

/// One waiting moment of the opponent's ride at a time; at most one is applied a frame.
void GameController::replayOpponent() {
    auto& match = *MultiplayerConnection::GameData;
    if (!match) return;
    modes::MultiplayerData& ride = match->MultiplayerData;
    // A new moment is fetched only when the slot is empty, so one that lies in the future stays
    // here and holds back those behind it. With the run clock at 12.0, a moment stamped 12.4 waits
    // until a frame where the clock has reached 12.4.
    if (!*nextIngameData && ride.HasIngameDataLeft()) {
        nextIngameData = ride.GetNextIngameData();
        // A moment of no real time could never be placed: it is passed over.
        if (*nextIngameData && !(*nextIngameData)->isFinite()) nextIngameData = nullptr;
    }
    if (!*nextIngameData || (*nextIngameData)->Time > gameTime()) return;
    // Moving the moment out empties the slot, which lets the next frame fetch the following one.
    // The local pointer owns it until it has been applied.
    const std::unique_ptr<modes::IngameData> event = std::move(*nextIngameData);
    applyOpponentEvent(*event);
}

// Applies one moment of the opponent's ride to the opponent's bike, the traffic or the duel's
// counters. DataType must match the real type of the event, since the static casts rely on it
// without a check.
void GameController::applyOpponentEvent(const modes::IngameData& event) {
    CarController* opponent = opponentBike();
    switch (event.DataType) {
        case modes::IngameData::CRASH: {
            const auto& crash = static_cast<const modes::IngameDataCrash&>(event);
            // The cast gives null when the current traffic is of another kind, and the crash is
            // then passed over just like one with an unknown vehicle.
            auto* traffic = dynamic_cast<MultiPlayerTrafficController*>(trafficController.get());
            AIController* vehicle = traffic ? traffic->vehicle(crash.AIIndex) : nullptr;
            // A moment that names a vehicle this game does not have is passed over.
            if (!vehicle || !opponent) return;
            // A vehicle that has already crashed here does not crash the opponent's bike or play
            // the effect again, but the steps after this block still run.
            if (crash.CarCrashed && !vehicle->isCrashed()) {
                opponent->carStatus = CarStatus::CRASHED;
                opponent->invoke(&CarController::makeInvulnerable, 1, "makeInvulnerable");
                Vec3 at = opponent->getPosition();
                // Moves the effect from the bike's centre to the side that was hit: half a width
                // to the right or left, or half a length forward for the other collision types.
                switch (crash.CollisionType) {
                    case CollisionType::RIGHT: at.x += opponent->halfWidth; break;
                    case CollisionType::LEFT: at.x -= opponent->halfWidth; break;
                    default: at.z += opponent->halfLength; break;
                }
                playCrashParticleAtPos(at, false);
            }
            const float fromOpponent =
                std::abs(vehicle->getPosition().z - opponent->getPosition().z);
            const CarController* bike = playerBike();
            const float fromPlayer =
                bike ? std::abs(bike->getPosition().z - opponent->getPosition().z) : 0.f;
            // Recording stops when the opponent's crash happens here close to the vehicle and
            // within reach of the player. With the vehicle 6 away from the opponent and the player
            // 120 away, both tests hold, and record() adds nothing more until resetDuel(). At 400
            // from the player the recording goes on.
            if (fromOpponent < 10 && fromPlayer < 300) isRecording = false;
            if (crash.CollisionType == CollisionType::BACK) {
                // In a collision from behind, the vehicle takes on the opponent's current speed.
                vehicle->speed = opponent->currentSpeed;
            }
            vehicle->isCrashed(true);
            vehicle->isColliderEnabled = false;
            vehicle->switchStops(true);
            break;
        }
        case modes::IngameData::MULTIPLIER:
            opponentScoreMultiplier =
                static_cast<const modes::IngameDataMultiplierChanged&>(event).Multiplier;
            lastOpponentNearPassTime = Time::time();
            break;
        // Stamped with this device's run clock at the moment of replay, not with the time stored
        // in the event; a value above 0 is what askForRematch() waits for.
        case modes::IngameData::FINISH: multiplayerOpponentFinishTime = gameTime(); break;
        case modes::IngameData::NITRO:
            if (!opponent) break;
            if (static_cast<const modes::IngameDataNitroChanged&>(event).isOn) {
                opponent->turnExhaustOn();
            } else {
                opponent->turnExhaustOff();
            }
            break;
        case modes::IngameData::LIFT:
            if (!opponent) break;
            if (static_cast<const modes::IngameDataLiftChanged&>(event).isOn) {
                opponent->frontLift();
            } else {
                opponent->frontLiftDown();
            }
            break;
        default: break;
    }
}

/// More than 3 s away ends a duel; a shorter stay moves the run clock on, so that the
/// opponent's ride keeps its pace.
void GameController::duelPaused(bool paused) {
    if (gameStatus == GameStatus::GAMEOVER) return;
    if (paused) {
        timePaused = Time::realTime();
        return;
    }
    // A return without a noted pause has nothing to measure; the time is cleared below so that one
    // pause is not counted twice.
    if (timePaused <= 0) return;
    const float away = Time::realTime() - timePaused;
    timePaused = 0;
    if (away > 3) {
        endMultiplayerGameWithDisconnect();
    } else {
        // An earlier start makes the run clock read later. Paused at 100 and back at 102.5, away
        // is 2.5, so a start time of 40 becomes 37.5. Exactly 3 seconds still counts as a short
        // stay.
        gameStartTime -= away;
    }
}

void GameController::connectivityChanged(bool nowConnected) {
    if (!isDuel()) return;
    if (nowConnected) {
        hideConnectionLost();
    } else {
        displayConnectionLostAndEndGame();
    }
}

void GameController::displayConnectionLostAndEndGame() {
    // A live handle means that the countdown is running, so repeated reports of a lost connection
    // neither restart nor double it.
    if (connectionLostEnumerator) return;
    connectionLostEnumerator = startRoutine(connectionLost());
}

Routine GameController::connectionLost() {
    if (Node* label = connectionLostLabel.get()) label->setActive(true);
    co_await seconds(4);
    if (Node* label = connectionLostLabel.get()) label->setActive(false);
    // The handle is cleared before the duel ends, so a connection that returns later finds no
    // countdown to stop in hideConnectionLost().
    connectionLostEnumerator = RoutineHandle{};
    endMultiplayerGameWithDisconnect();
}

void GameController::hideConnectionLost() {
    if (!connectionLostEnumerator) return;
    // Stopping the routine within its four-second wait is what saves the duel; otherwise it would
    // go on to end it.
    connectionLostEnumerator.stop();
    connectionLostEnumerator = RoutineHandle{};
    if (Node* label = connectionLostLabel.get()) label->setActive(false);
}

void GameController::endMultiplayerGameWithDisconnect() {
    // GAMEOVER alone is not enough to return, because checkDuelFinish() sets it as soon as the
    // player finishes. Only with isRunDecided as well is the duel over, which also keeps this
    // popup from being shown twice.
    if (gameStatus == GameStatus::GAMEOVER && isRunDecided) return;
    isRunDecided = true;
    gameStatus = GameStatus::GAMEOVER;
    // The game stays frozen behind the popup until its button calls homeButtonClicked(), which
    // sets the time scale back to 1.
    Time::timeScale(0);
    PopupController::display(term("connectionlost"), term("youaredisconnected"));
    PopupController::addButton(
        term("ok"),
        [self = Ref<GameController>(*this)] {
            if (self) self->homeButtonClicked();
        },
        PopupButtonColor::YELLOW);
}

void GameController::askForRematch() {
    if (multiplayerOpponentFinishTime > 0) {
        requestMultiplayerRematch();
        return;
    }
    PopupController::display(term("warning"), term("pleasewaitopponent"));
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

void GameController::requestMultiplayerRematch() {
    const int bet = MultiplayerConnection::SelectedRoomType->Bet;
    // Only checks that the bet can be paid; the coins are taken later, once the opponent has
    // accepted.
    if (DataController::coins() < bet) {
        PopupController::display(term("warning"), term("notenoughcoinsforroom"));
        PopupController::addButton(term("no"), {}, PopupButtonColor::GRAY);
        PopupController::addButton(
            term("yes"),
            [] {
                ApplicationController::shouldForwardToStore = true;
                app::LoadingController::display(false, false);
                Scene::load("mainmenu");
            },
            PopupButtonColor::YELLOW);
        return;
    }
    const auto rejected = [] {
        PopupController::display(term("warning"), term("opponentrejected"));
        PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
    };
    // Passes only within ten seconds of the player's finish. Finished at 50 and asked at 57, 50 >
    // 47 holds; asked at 60, 50 > 50 fails and the rematch counts as rejected without a request
    // being sent.
    if (!(multiplayerRealFinishTime > Time::realTime() - 10)) {
        rejected();
        return;
    }
    if (Node* waiting = waitingOpponentGO.get()) waiting->setActive(true);
    rematchEnumerator = startRoutine(MultiplayerConnection::Instance()->RematchOpponent(
        [self = Ref<GameController>(*this), rejected](bool isSuccess, const modes::GameData*) {
            if (!self) return;
            // The request has been answered, so the handle is dropped and a later cancel has no
            // routine to stop.
            self->rematchEnumerator = RoutineHandle{};
            if (Node* waiting = self->waitingOpponentGO.get()) waiting->setActive(false);
            if (!isSuccess) {
                rejected();
                return;
            }
            // The bet is paid on acceptance, just before the scene is loaded again, so a rejected
            // or cancelled request costs nothing.
            DataController::removeCoins(MultiplayerConnection::SelectedRoomType->Bet,
                                        app::CoinTransactionType::MULTIPLAYERBET);
            app::LoadingController::display(true, true);
            Scene::load("game");
        }));
}

void GameController::rematchCancelButtonClicked() {
    if (Node* waiting = waitingOpponentGO.get()) waiting->setActive(false);
    MultiplayerConnection::IsRematchRequested = false;
    // The routine is stopped as well as the flag cleared, so that it does not go on to run the
    // callback that takes the bet and loads the scene.
    if (rematchEnumerator) {
        rematchEnumerator.stop();
        rematchEnumerator = RoutineHandle{};
    }
}

// Called on the way out by homeButtonClicked() and nextButtonClicked(). It acts only on a duel
// whose match data exists and whose player has not crossed the line.
void GameController::saveUnfinishedDuel() {
    const auto& match = *MultiplayerConnection::GameData;
    if (!isDuel() || !match || match->SelfFinished) return;
    if (auto connection = MultiplayerConnection::Instance()) {
        connection->SaveGame(nullptr, nullptr, false, false);
    }
}

}  // namespace race
