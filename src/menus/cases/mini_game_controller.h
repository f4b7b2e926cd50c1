#pragma once

#include <deque>
#include <string>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "menus/cases/case_prizes.h"
#include "menus/cases/mini_game_piece.h"
#include "menus/daily/countdown.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace menus {

/// The case game: a strip of prizes runs past a pin for 11 to 14 seconds, slows down and stops;
/// the piece under the pin is paid at once. The standard case costs a ticket, the premium case is
/// bought, free to VIPs now and then, or given as a reward.
class MiniGameController : public SceneSingleton<MiniGameController> {
public:
    Ref<Node> container;
    Ref<ui::RectTransform> standartPieces, premiumPieces;  // the strips; only the running one shows
    Ref<ui::Text> premiumPriceLabel;
    Ref<Node> topPin, bottomPin;  // at the strip's x origin; the bottom one mirrors the top
    Ref<Node> coinRain7Seconds, coinRain3Seconds, confettiRain2Seconds;
    Ref<ui::Image> fadeSprite;
    Ref<engine::Animator> wheelAnimator;
    Curve wheelAnimation;  // the spin's elapsed share to the share of its distance travelled
    Ref<Node> premiumCaseBuyButton, premiumCaseFreeButton, premiumCaseTimer;
    Ref<ui::Text> premiumCaseTimeLabel;
    Ref<Node> fremiumCaseBuyButton, fremiumCaseFreeButton;
    Ref<ui::Text> fremiumCaseTimeLabel;
    std::vector<MiniGamePieceData> standartPieceDatas, premiumPieceDatas;
    ui::Sprite coinIcon1, coinIcon3, coinIcon4, coinIcon5, coinIcon6;
    ui::Sprite ticketIcon1, ticketIcon2, ticketIcon3;
    float totalLength = 0;  // strip units after which a strip's pieces come round again

    static inline Static<Ref<MiniGamePiece>> activePiece;  // the one the pin entered last
    static inline Static<std::string> unlockedCarModel;    // the bike of the last bike prize
    static inline Static<bool> isSpining{false};  // from the strip's start until the case closes

    static bool isOpen();
    /// A case is being opened, run or shown: the store waits until it is over.
    static bool isRunning();
    void display();
    /// Refused while a case runs.
    void hide();

    void openFremiumCase();
    void openPremiumCase();
    void openFremiumCaseFromDailyLoginBonus() { openFremiumCase(); }
    void openPremiumCaseFromDailyLoginBonus() { openPremiumCase(); }
    /// For the store and the rewards: shows the screen and opens the case, or, while one runs,
    /// opens it right after.
    static void openCase(bool premium);
    /// What the store calls when the premium case has been paid for.
    static void premiumCasePurchased() { openCase(true); }

    /// The won piece's show is over.
    static void fadeOutBG(bool startMusic);
    static void buttonViewCarClicked();

    void buttonStandartCaseClicked();
    void buttonPremiumCaseClicked();
    void buttonBuyTicketsClicked();
    void buttonWatchAndOpenClicked();
    void buttonCloseClicked();
    void buttonBackClicked();
    void rewardedCompleted(const std::string& message);
    void rewardedCanceled();

    void updatePremiumCasePrice();
    void updatePremiumCaseButtons();
    void updateFreePremiumCaseTimer();

    /// The strip has come to rest and the prize under the pin is about to be shown and paid.
    bool hasStopped() const { return isSpining && hasStartedSpinning == 0; }

    /// The pieces of the running strip that the draw can pay.
    Ref<ui::RectTransform> currentPieces;
    bool isBusy = false, isPremiumCase = false;

private:
    void awake() override;
    void onEnable() override;
    void update() override;

    /// Opens a case now, or right after the running one.
    void open(bool premium);
    void close();
    void showNextBike();
    /// The first bike of the catalogue not owned yet, else the last.
    static std::string nextBikeToWin();
    void startMovement();
    MiniGamePiece* chooseWinningPiece(const std::vector<MiniGamePieceData>& pieceDatas);
    void moveStrip();
    void tickPin();
    void mirrorPin();
    Routine displayResult();
    Routine closingSequence(bool startMusic);
    void pay(MiniGamePiece& piece);
    void openNextWaitingCase();

    float hasStartedSpinning = 0, totalSpinDuration = 0, spinEndTime = 0;
    float startPos = 0, finalPos = 0;
    Ref<MiniGamePiece> winningPiece;
    float currentWheelVelocity = 0;
    bool topPinShouldSound = false;
    float nextPinSoundTime = 0;
    bool freePremiumCaseReady = false, freeFremiumCaseReady = false;
    float lastTimerUpdate = 0;
    std::deque<bool> waitingCases;  // premium or not, in the order they came
    std::string shownBike;          // on the bike pieces
};

/// Minutes between two free premium cases for a VIP level from 1.
int freePremiumCaseMinutes(int vipLevel);
/// The strip's x for a share of the spin's distance: it keeps coming round within one period.
float stripPosition(float startPos, float finalPos, float travelled, float totalLength);

}  // namespace menus
