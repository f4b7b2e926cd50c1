#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"
#include "modes/multiplayer/ride_records.h"
#include "race/race_types.h"

namespace engine {
class Animator;
}
namespace modes {
struct RaceData;
}

namespace race {

class AIController;
class CarController;
class TrafficController;

/// Runs the scene "game": sets a run up, takes it from the countdown to its end, and keeps its
/// score. The run's state is class-wide, and stays readable until the next run starts.
class GameController : public SceneSingleton<GameController> {
public:
    static constexpr float nearPassMaximumDuration = 4;  // seconds that a multiplier lives
    static constexpr int nearPassScore = 100;
    static constexpr float highSpeed = 100;
    static constexpr int ticketContinueLimit = 1;               // second chances in a run
    static constexpr int continuePrice = 1, skipRacePrice = 5;  // tickets

    static inline Event<> gamePaused, gameResumed, gameStarted, gameEnded, gameRestarted;

    static inline Static<app::GameStatus> gameStatus{app::GameStatus::INGAME};
    static inline Static<Ref<CarController>> carController, opponentController;
    static inline Static<bool> customizedGame;
    /// The run has its ending, though its last screen may be yet to come. Nothing can end it again.
    static inline Static<bool> isRunDecided;
    /// The mission of this run has been finished or failed.
    static inline Static<bool> isMissionFinished;

    // Times are seconds of scaled time.
    static inline Static<float> gameStartTime, elapsedTimeFromStartGame;
    static inline Static<float> selfScore, opponentScore;
    static inline Static<int> selfScoreMultiplier{1}, opponentScoreMultiplier{1};
    static inline Static<int> maxScoreMultiplier{1};
    static inline Static<float> lastSelfNearPassTime, lastOpponentNearPassTime;

    static inline Static<float> nitroTimeLeft, nitroTotalTime;
    static inline Static<bool> isNitroActive, isNitroDown, isNitroUsed;
    static inline Static<bool> isfrontLiftActive, isfrontLiftDown, isBrakeUsed;

    static inline Static<int> crashCount, ticketContinueCount, eliminatedPolice;
    static inline Static<int> finalNearPassCount, nearPassBusCount, nearPassTruckCount;
    static inline Static<int> nearPassCountInWrongLane, nearPassWhileWheelieCount;
    static inline Static<float> currentHighSpeedDuration, currentOppositeLaneDuration;
    static inline Static<float> finalHighspeedDuration, finalFrontliftDuration;
    static inline Static<float> finalWrongLaneDuration;
    static inline Static<float> finalMaxSpeed;  // since the game was started

    // As of the last `prepareFinalValues`.
    static inline Static<float> finalDistance, finalScore;  // the distance in km
    static inline Static<int> finalXP, finalEliminatedPolice;

    // A duel. The player's ride is recorded from the run's first frame until a replayed crash of
    // the opponent touches the player's road, or the ride is packed at the end.
    static inline Static<bool> isRecording;
    static inline Static<std::vector<float>> multiplayerDataCar;  // five floats a sample
    static inline Static<std::vector<std::unique_ptr<modes::IngameData>>> multiplayerDataEvents;
    /// The opponent's next moment, read ahead and waiting for its time.
    static inline Static<std::unique_ptr<modes::IngameData>> nextIngameData;
    /// Run-clock times at which each rider passed the room's distance; 0 until then.
    static inline Static<float> multiplayerSelfFinishTime, multiplayerOpponentFinishTime;
    /// Real seconds: when the player finished, and when the app last went to the background.
    static inline Static<float> multiplayerRealFinishTime, timePaused;

    static inline Static<bool> willDisplayTutorialForHighSpeed, willDisplayTutorialForFrontLift;
    static inline Static<bool> willDisplayTutorialForNitro;

    // Set by the scene.
    Ref<Node> flagCamera;  // shown with the chequered flag
    Ref<engine::Animator> flagAnimator;

    Ref<TrafficController> trafficController;
    Ref<Node> waitingOpponentGO;    // while a rematch is asked for
    Ref<Node> connectionLostLabel;  // during the grace before a lost connection ends a duel

    /// Seconds since the countdown began.
    static float gameTime() { return Time::time() - gameStartTime; }
    /// The race against rivals that is being run; none in every other kind of game.
    static const modes::RaceData* currentRace();

    // The course of a run

    static void resetProperties();
    void carReady();
    void screenTimerEnded();
    /// Decides the run; the bike stops and the result shows a second later.
    void endGame();
    void displayGameOver();
    void displayRaceEnd(bool skipRace);
    void displayFlagAnimation();
    void hideFlagAnimation();
    void showFinishLine(float distance);

    void tutorialEnded();
    void highSpeedTutorialEnded();
    static void SetWillDisplayTutorialForNitro() { willDisplayTutorialForNitro = false; }

    // Score, nitro and wheelie

    /// `direction` is 1 for a vehicle on the bike's right and -1 for one on its left.
    static void playerMadeNearPass(float direction, std::string_view carName);
    /// 1 to 0 while the multiplier runs out.
    static float getSelfScoreMultiplierTimeLeftPercent();
    void frontLiftPressed();
    void frontLiftReleased();
    void endfrontLift();
    void nitroPressed();
    void nitroReleased();
    void endNitro();

    void prepareFinalValues();
    static std::string getFinalHighSpeed() { return formatFixed(*finalHighspeedDuration, 1); }
    static std::string getFinalFrontLift() { return formatFixed(*finalFrontliftDuration, 1); }
    static std::string getFinalWrongLane() { return formatFixed(*finalWrongLaneDuration, 1); }
    static int getFinalDistanceCoins() { return truncateToInt(finalDistance * 100.f); }
    static int getFinalNearPassCoins() { return finalNearPassCount * 20; }
    static int getFinalHighSpeedCoins() { return truncateToInt(finalHighspeedDuration * 10.f); }
    static int getFinalFrontLiftCoins() { return truncateToInt(finalFrontliftDuration * 10.f); }
    static int getFinalWrongLaneCoins() { return truncateToInt(finalWrongLaneDuration * 4.f); }
    static int getFinalEliminateCoins() { return finalEliminatedPolice * 100; }
    /// The six shares above; the score's coins are not among them.
    static int getFinalTotalCoins();
    static int getFinalScoreCoins() { return truncateToInt(finalScore * 0.01f); }

    // Crashes

    void playerMadeCrash(CollisionType collisionType);
    /// In a race whose bonus goal is `bonus`, the goal is missed.
    static void loseRaceBonus(app::RaceBonusType bonus);
    void playCrashParticleAtPos(Vec3 position, bool isSelf);
    /// Takes the tickets, then skips the lost race or puts the crashed bike back on the road.
    void playerContinuesWithTicket(bool isRace);

    // A duel

    static bool isDuel();
    void recordCrash(CollisionType collisionType, const AIController& aiController,
                     bool carCrashed);
    static void recordMultiplierChange();
    static void recordTargetFinished();
    static void recordNitroChanged(bool isOn);
    static void recordLiftChanged(bool isOn);
    void connectivityChanged(bool nowConnected);
    void displayConnectionLostAndEndGame();
    void hideConnectionLost();
    void endMultiplayerGameWithDisconnect();
    /// The restart of a duel: a rematch, once the opponent's ride has reached the finish.
    void askForRematch();
    void requestMultiplayerRematch();
    void rematchCancelButtonClicked();

    // The pause and the ways out

    void pauseButtonClicked();
    void resumeButtonClicked();
    void restartButtonClicked();
    void homeButtonClicked();
    void garageClicked();
    void settingsButtonClicked();
    void nextButtonClicked();
    void playAgain();
    /// The next mission of the ladder, in a fresh scene.
    void continueNextMission();
    /// Of the career's current race, for the analytics events; empty when there is none.
    static std::string raceModeName();
    static std::string raceIdText();

private:
    void offerTutorialCards(float speed);
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    /// After the controls, before the bike.
    int priority() const override { return -20; }

    void buildWorld();
    void placeFinishLine();
    void updateBoosts();
    /// What every way out of the scene begins with.
    void prepareToLeave();
    /// False when the run already had its ending; otherwise gives it one.
    static bool decideRun();
    void showGameOver();

    // A duel
    static void resetDuel();
    void setUpDuel();
    void updateDuel();
    void checkDuelFinish();
    void replayOpponent();
    void applyOpponentEvent(const modes::IngameData& event);
    void duelPaused(bool paused);
    Routine connectionLost();
    /// A duel left before its end is saved as such.
    static void saveUnfinishedDuel();
    RoutineHandle connectionLostEnumerator, rematchEnumerator;

    // Missions
    void updateMission();
    void failMission();
    void finishMission();
    Routine displayMissionComplete();
    static void logMissionStarted();

    Ref<Node> crashParticleGO, finishLine;
};

}  // namespace race
