#pragma once

#include "engine/prelude.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace race {

/// The result of a run: what each way of scoring earned, the coins and XP paid for it, the
/// records it set, and the ways on (next, restart, home) with the offer to double the coins.
class GameOverController : public SceneSingleton<GameOverController> {
public:
    /// True while the screen shows.
    static inline Static<bool> isOpen;

    Ref<Node> container;
    Ref<Node> nextButton, restartButton, watchAndMultiplyButton, upgradeCarGO;
    Ref<Node> buyButton;  // the custom mode's, after a custom ride while the mode is locked
    Ref<Node> wrongLaneRowGO, eliminateRowGO, cupGO, prizeGO;
    Ref<Node> raceBonusGO, newHighScoreGO, gainMultiplierGO;
    Ref<ui::Text> title, levelLabel, levelXPLabel, gainMultiplierLabel;
    Ref<ui::Text> initialRewardLabel, multipliedRewardLabel, raceBonusIcon, buyPriceLabel;
    Ref<ui::Text> scorePointsLabel, distancePointsLabel, nearpassPointsLabel, highspeedPointsLabel;
    Ref<ui::Text> frontliftPointsLabel, wronglanePointsLabel, eliminatePointsLabel;
    Ref<ui::Text> scoreCoinsLabel, distanceCoinsLabel, nearpassCoinsLabel, highspeedCoinsLabel;
    Ref<ui::Text> frontliftCoinsLabel, raceBonusCoinsLabel, wronglaneCoinsLabel;
    Ref<ui::Text> eliminateCoinsLabel, totalCoinsLabel;
    Ref<ui::Image> levelBar;

    /// A race's result, which the race's own ending sets before the screen opens.
    bool raceWon = false, raceBonusWon = false;
    /// A mission run's result: finished, or failed.
    bool missionCompleted = false;

    // What the run earned, as last shown.
    int scoreCoins = 0, distanceCoins = 0, nearpassCoins = 0, highspeedCoins = 0;
    int frontliftCoins = 0, raceBonusCoins = 0, wronglaneCoins = 0, eliminateCoins = 0;
    int totalCoins = 0, earnedXP = 0;
    float gain = 1;
    float coinAnimationStartTime = 0, coinAnimationEndTime = 0;  // seconds of scaled time
    bool isNewHighScore = false;

    /// Pays the run and shows its result. Once a run: a second call before a restart does nothing.
    void displayGameOverScreen();
    void hideGameOverScreen();

    /// "Buy" and the platform's price of the custom mode, once the platform has told it.
    void updateCustomModePrice();
    /// The custom mode is bought: home, where it is open.
    void customModePurchased();
    void buttonBuyClicked();

    void watchRewardedVideo();
    void rewardedCompleted();
    /// The video's result as the platform reports it: paid twice, or the popup that says sorry.
    void OnRewardedAdFinished(bool isCompleted);
    void rewardedClosed(std::string message);
    void closeWatchAndMultiply();

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void showRows();
    void showMissionResult();
    void prepareValues();
    void prepareRacePrize();
    void fillPointsColumn();
    void keepMapRecords();
    void showRaceBonus();
    void resetCountUp();
    void showGain();
    void showDoublingOffer();
    void showButtons();
    void payAndRecord();
    void unlockAchievements();
    void logLevelCompleted();
    Routine stamp(Ref<Node> badge, bool landing);  // false: it is just there

    bool paid = false;     // this run's coins and XP are in the player's hands
    bool doubled = false;  // the video's second payment is made
};

}  // namespace race
