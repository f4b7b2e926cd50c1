/*
 * Runs one case at a time from opening to closing. open() starts a case, or queues it while isBusy
 * holds; startMovement() draws a prize and sets the distance, update() moves the strip frame by
 * frame, and displayResult() pays the piece. The piece's own show then calls back through
 * fadeOutBG(), whose closingSequence() clears isBusy and takes the next case from the queue.
 * isSpining covers the shorter stretch from the strip's start, and hasStartedSpinning at 0 within
 * it means that the strip has stopped.
 */
#include "menus/cases/mini_game_controller.h"

#include <cmath>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "menus/cases/case_effects.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/showcase/multi_player_render_camera.h"
#include "menus/store/store_controller.h"
#include "modes/onboarding/lead_guide.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController, app::AudioType, app::MiniGamePieceType;

constexpr const char* premiumCaseSku = "vlt.premiumcase";

void show(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

}  // namespace

int freePremiumCaseMinutes(int vipLevel) {
    // Whole minutes, the fraction dropped: level 1 waits 1440, level 3 waits 480, level 7 waits
    // 205. The level must not be 0, which would divide by zero; buttonPremiumCaseClicked() tests
    // for 1 or more first.
    return 1440 / vipLevel;
}

float stripPosition(float startPos, float finalPos, float travelled, float totalLength) {
    // Runs from startPos at a share of 0 to -finalPos at a share of 1. fmod keeps the sign of its
    // first argument, so x stays between -totalLength and totalLength. With startPos 0, finalPos
    // 9720 and a length of 3000, the end is fmod(-9720, 3000) = -720.
    return std::fmod(startPos - travelled * (startPos + finalPos), totalLength);
}

void MiniGameController::awake() {
    isSpining = false;  // a case of a menu left behind is over
    activePiece = {};
    for (MiniGamePiece* piece : node().getAllInChildren<MiniGamePiece>()) piece->prepare();
    currentPieces = standartPieces;
}

void MiniGameController::onEnable() {
    listen(ApplicationController::pricesChanged, &MiniGameController::updatePremiumCasePrice);
    listen(StoreController::premiumCasePurchased, &MiniGameController::openPremiumCase);
}

bool MiniGameController::isOpen() {
    const auto game = instance();
    return game && game->container && game->container->activeSelf();
}

bool MiniGameController::isRunning() {
    const auto game = instance();
    return isSpining && game && game->isBusy;
}

void MiniGameController::display() {
    // The cases cover the home screen, whose guide pointer would point into them.
    if (auto* guide = modes::newTrainerController::Instanct()) guide->EndEvent();
    show(container, true);
    updatePremiumCasePrice();
    updatePremiumCaseButtons();
    // After the buttons, because a free case that has come due sets its flag here and refreshes
    // them again.
    updateFreePremiumCaseTimer();
    showNextBike();
    app::MenuSoundController::stopMenuMusic();
    app::MenuSoundController::startMiniGameMusic();
    DataController::shouldDisplayTrainerForCaseOpen(false);
    if (!isBusy) openNextWaitingCase();
}

void MiniGameController::hide() {
    // close() does not test this; buttonViewCarClicked() relies on that to leave while the closing
    // still runs.
    if (isBusy) return;
    close();
}

void MiniGameController::close() {
    app::MenuSoundController::stopMiniGameMusic(false);
    app::MenuSoundController::startMenuMusic();
    show(container, false);
    // The home screen comes out from under the cases, with its guide pointer.
    auto* guide = modes::newTrainerController::Instanct();
    if (guide && *MenuController::menuState == app::MenuState::PLAYNOWSCREEN) {
        guide->StartEvent("Maingarage");
    }
}

/// The bike pieces show the bike that a bike prize would give now.
void MiniGameController::showNextBike() {
    const auto camera = MultiPlayerRenderCamera::instance();
    if (!camera) return;
    const std::string model = nextBikeToWin();
    std::shared_ptr<render::Texture> still;
    for (MiniGamePiece* piece : node().getAllInChildren<MiniGamePiece>()) {
        if (piece->data.type != MiniGamePieceType::CAR || !piece->iconCar) continue;
        auto* picture = piece->iconCar->get<ui::RawImage>();
        if (!picture) continue;
        // Pieces that already show this model keep their texture. The picture is asked for only
        // when some piece needs it, and then shared by the rest.
        if (model != shownBike || !picture->texture()) {
            if (!still) still = camera->getCarTexture(model);
            picture->texture(still);
        }
    }
    shownBike = model;
}

std::string MiniGameController::nextBikeToWin() {
    const auto& cars = ApplicationController::instance()->cars;
    for (const app::CarData& car : cars) {
        if (!car.isPurchased()) return car.model;
    }
    // With every bike owned the last one is named again, so the list must hold at least one bike.
    return cars.back().model;
}

// Opening a case

void MiniGameController::openCase(bool premium) {
    const auto game = instance();
    if (!game) return;
    // display() may start a case that was already waiting; open() then finds isBusy set and queues
    // this one behind it.
    if (!isOpen()) game->display();
    game->open(premium);
}

void MiniGameController::openFremiumCase() {
    open(false);
}

void MiniGameController::openPremiumCase() {
    open(true);
}

void MiniGameController::open(bool premium) {
    // A case bought or given during a run is kept, not dropped; closingSequence() takes the queue
    // from its front.
    if (isBusy) {
        waitingCases.push_back(premium);
        return;
    }
    isBusy = true;
    isPremiumCase = premium;
    // Of the two strips just the running one is left active: chooseWinningPiece() tells its pieces
    // from the other's by that.
    if (standartPieces) standartPieces->node().setActive(!premium);
    if (premiumPieces) premiumPieces->node().setActive(premium);
    currentPieces = premium ? premiumPieces : standartPieces;
    if (auto* pin = topPin ? topPin->get<CasePin>() : nullptr) {
        pin->strip = currentPieces ? currentPieces->node() : Ref<Node>{};
    }
    if (wheelAnimator) wheelAnimator->play(premium ? "premiumCaseOpen" : "standartCaseOpen");
    invoke(&MiniGameController::startMovement, 0.5f, "startMovement");
}

void MiniGameController::openNextWaitingCase() {
    if (waitingCases.empty() || !isOpen()) return;
    const bool premium = waitingCases.front();
    waitingCases.pop_front();
    open(premium);
}

void MiniGameController::buttonStandartCaseClicked() {
    if (isBusy) return;
    app::playMenuSound(AudioType::UI_CLICK);
    if (DataController::tickets() <= 0) {
        PopupController::display(term("warning"), term("noticketsleft"));
        PopupController::addButton(term("cancel"), {}, PopupButtonColor::GRAY);
        PopupController::addButton(
            term("buy"),
            [self = Ref<MiniGameController>(*this)] {
                if (self) self->buttonBuyTicketsClicked();
            },
            PopupButtonColor::YELLOW);
        if (currentPieces) currentPieces->anchoredPosition({0, 0});
        return;
    }
    DataController::tickets(DataController::tickets() - 1);
    open(false);
}

void MiniGameController::buttonBuyTicketsClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    StoreController::display(app::StoreTypes::Ticket);
}

void MiniGameController::buttonPremiumCaseClicked() {
    if (isBusy) return;
    app::playMenuSound(AudioType::UI_CLICK);
    const int vip = DataController::playerVipLevel();
    if (freePremiumCaseReady && vip >= 1) {
        // The next date is stored before the case opens. At level 3 it lies 480 * 60 = 28800
        // seconds ahead; the widening to 64 bits comes before the multiplication.
        DataController::nextFreePremiumCaseDate(
            Calendar::now().addSeconds(std::int64_t(freePremiumCaseMinutes(vip)) * 60));
        freePremiumCaseReady = false;
        openPremiumCase();
    } else if (const auto store = StoreController::instance()) {
        store->buyPremiumCase();  // its success opens the case
    }
}

void MiniGameController::buttonWatchAndOpenClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    ApplicationController::displayRewarded();
}

void MiniGameController::rewardedCompleted(const std::string&) {
    openFremiumCase();
    show(fremiumCaseFreeButton, false);
    show(fremiumCaseBuyButton, true);
    DataController::nextFremiumCaseWithAdDate(Calendar::now().addSeconds(1440 * 60));
}

void MiniGameController::rewardedCanceled() {
    show(fremiumCaseFreeButton, false);
    show(fremiumCaseBuyButton, true);
}

void MiniGameController::buttonCloseClicked() {
    hide();
    app::playMenuSound(AudioType::UI_BACK);
}

void MiniGameController::buttonBackClicked() {
    if (isBusy) return;
    app::playMenuSound(AudioType::UI_CLICK);
    hide();
    if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
    app::MenuSoundController::startMenuMusic();
}

// The spin

void MiniGameController::startMovement() {
    isSpining = true;
    hasStartedSpinning = Time::time();
    totalSpinDuration = Random::range(11.f, 14.f);
    spinEndTime = hasStartedSpinning + totalSpinDuration;
    // The draw picks the piece to aim for. The piece paid is the one the pin entered last, and
    // this one is used again only when the pin has entered none.
    winningPiece = chooseWinningPiece(isPremiumCase ? premiumPieceDatas : standartPieceDatas);
    startPos = currentPieces ? currentPieces->anchoredPosition().x : 0;
    const float drawnAt = winningPiece ? winningPiece->node().localPosition().x : 0;
    // Whole laps of at most 10000 units together, then the piece's own x, then an offset that
    // varies where on the piece the strip stops. With a length of 3000 the laps make 9000; a piece
    // at 700 and an offset of 20 bring it to 9720, which leaves the strip at -720 and the piece 20
    // units left of the origin. totalLength must not be 0.
    finalPos =
        drawnAt + totalLength * std::floor(10000 / totalLength) + Random::range(-94.f, 120.f);
    DataController::miniGameSpinCount(DataController::miniGameSpinCount() + 1);
}

MiniGamePiece* MiniGameController::chooseWinningPiece(
    const std::vector<MiniGamePieceData>& pieceDatas) {
    const MiniGamePieceData& drawn =
        prizeAtDraw(pieceDatas, Random::range(0, totalWeight(pieceDatas)));
    std::vector<MiniGamePiece*> pieces;
    for (MiniGamePiece* piece : node().getAllInChildren<MiniGamePiece>()) {
        if (piece->node().activeInHierarchy()) pieces.push_back(piece);
    }
    const int n = int(pieces.size());
    // A shuffle, each place taking a random piece from those not yet placed: when the prize stands
    // on the strip several times, each of its pieces is equally likely to be found first.
    for (int j = 0; j < n; ++j)
        std::swap(pieces[std::size_t(j)], pieces[std::size_t(Random::range(j, n))]);
    for (MiniGamePiece* piece : pieces) {
        if (piece->data.sameAs(drawn)) return piece;
    }
    return nullptr;
}

void MiniGameController::update() {
    // Between spins the countdown to the free premium case is refreshed about once a second; once
    // that case is ready, or without a VIP level, there is nothing to count.
    if (!isSpining) {
        const int vip = DataController::playerVipLevel();
        if (!freePremiumCaseReady && vip >= 1 && Time::time() - lastTimerUpdate > 1) {
            lastTimerUpdate = Time::time();
            updateFreePremiumCaseTimer();
        }
        return;
    }
    // Set to 0 by displayResult() before its first wait, so that later frames do not start it
    // again. Until the case closes, only the bottom pin is still kept in step.
    if (hasStartedSpinning > 0) {
        if (Time::time() < spinEndTime) {
            moveStrip();
        } else {
            startRoutine(displayResult());
        }
        tickPin();
    }
    mirrorPin();
}

void MiniGameController::moveStrip() {
    if (!currentPieces) return;
    const Vec2 at = currentPieces->anchoredPosition();
    const float travelled =
        wheelAnimation.evaluate((Time::time() - hasStartedSpinning) / totalSpinDuration);
    const float x = stripPosition(startPos, finalPos, travelled, totalLength);
    currentPieces->anchoredPosition({x, at.y});
    // Strip units a second, positive while x falls. A frame of no length keeps the last speed and
    // avoids a division by zero.
    if (Time::deltaTime() > 0) currentWheelVelocity = (at.x - x) / Time::deltaTime();
}

void MiniGameController::tickPin() {
    if (!topPin) return;
    const float now = Time::time();
    // There are two ways to tick. Below 500 units a second the pin's own swing is heard: it is
    // armed while z lies between 200 and 350 degrees and ticks once z is past 350 or under 20.
    // From 500 up the ticks are timed, one for every 234.3 units of strip: at 2343 units a second,
    // one every 0.1 seconds.
    if (currentWheelVelocity < 500) {
        const float angle = topPin->localEulerAngles().z;
        if (!topPinShouldSound && angle > 200 && angle < 350) {
            topPinShouldSound = true;
        } else if (topPinShouldSound && (angle < 20 || angle > 350)) {
            topPinShouldSound = false;
            app::playMenuSound(AudioType::UI_MINIGAMETICK);
        }
    } else if (now > nextPinSoundTime) {
        app::playMenuSound(AudioType::UI_MINIGAMETICK);
        nextPinSoundTime = now + 234.3f / currentWheelVelocity;
    }
}

void MiniGameController::mirrorPin() {
    if (!topPin || !bottomPin) return;
    const Vec3 at = topPin->localPosition();
    bottomPin->localPosition({at.x, -at.y, at.z});
    bottomPin->localEulerAngles(-topPin->localEulerAngles());
    bottomPin->localScale(-topPin->localScale());
}

// The result

Routine MiniGameController::displayResult() {
    app::MenuSoundController::stopMiniGameMusic(true);
    hasStartedSpinning = 0;
    co_await seconds(1);
    // Read after the wait and into a copy, for the pieces' lateUpdate() goes on setting
    // activePiece until the case closes. winningPiece steps in if the pin has entered none.
    Ref<MiniGamePiece> piece = *activePiece;
    if (!piece) piece = winningPiece;
    if (fadeSprite) {
        fadeSprite->node().setActive(true);
        fadeSprite->color({1, 1, 1, 0});
    }
    if (piece) {
        piece->scaleAndDisplay();
        show(piece->data.particleGO, true);
        pay(*piece);
    }
    const float start = Time::time();
    while (Time::time() - start < 0.5f) {
        // Black whose alpha is the seconds passed, from 0 to 0.5; the line after the loop sets the
        // exact end, which frame times rarely hit.
        if (fadeSprite) fadeSprite->color({0, 0, 0, Time::time() - start});
        co_await nextFrame();
    }
    if (fadeSprite) fadeSprite->color({0, 0, 0, 0.5f});
}

void MiniGameController::pay(MiniGamePiece& piece) {
    const MiniGamePieceData& prize = piece.data;
    const auto bar = SharedMenusController::instance();
    const auto flight = container ? container->getInChildren<PrizeFlight>() : nullptr;
    const Vec3 from = piece.node().position();
    switch (prize.type) {
        case MiniGamePieceType::CAR: {
            // Must come before isPurchased(true): asked afterwards, nextBikeToWin() would pass
            // over this bike and name another. The name is kept for the picture on the card and
            // for buttonViewCarClicked().
            unlockedCarModel = nextBikeToWin();
            const app::CarData& bike = ApplicationController::getCarWithModel(*unlockedCarModel);
            bike.isPurchased(true);
            DataController::lastSelectedCarModel(bike.model);
            break;
        }
        case MiniGamePieceType::TICKET:
            DataController::tickets(DataController::tickets() + prize.amount);
            if (flight && bar && bar->ticketsLabel) {
                flight->fly(ticketIcon1, from, bar->ticketsLabel->node().position());
            }
            break;
        case MiniGamePieceType::COIN:
            // Set ahead of addCoins(), so that the count-up of the new coins lasts as long as the
            // piece is on show.
            SharedMenusController::coinChangeAnimationDuration = prize.waitDuration;
            DataController::addCoins(prize.amount, app::CoinTransactionType::MINIGAME);
            if (flight && bar && bar->coinsLabel) {
                flight->fly(coinIcon1, from, bar->coinsLabel->node().position());
            }
            break;
    }
}

void MiniGameController::fadeOutBG(bool startMusic) {
    // Run on the controller, not on the piece, so the piece can stop its own routines without
    // cutting the closing short.
    if (const auto game = instance()) game->startRoutine(game->closingSequence(startMusic));
}

Routine MiniGameController::closingSequence(bool startMusic) {
    const float start = Time::time();
    while (Time::time() - start < 0.5f) {
        if (fadeSprite) fadeSprite->color({0, 0, 0, 0.5f - (Time::time() - start)});
        co_await nextFrame();
    }
    if (fadeSprite) fadeSprite->node().setActive(false);
    if (currentPieces) {
        const Ref<ui::RectTransform> strip = currentPieces;
        const Vec2 from = strip->anchoredPosition();
        tween(0.5f, [strip, from](float t) {
            if (strip) strip->anchoredPosition(glm::mix(from, Vec2{0}, t));
        }).ease(Ease::InOutCirc);
    }
    co_await seconds(0.5f);
    for (const Ref<Node>* effect : {&coinRain7Seconds, &coinRain3Seconds, &confettiRain2Seconds}) {
        show(*effect, false);
    }
    if (wheelAnimator)
        wheelAnimator->play(isPremiumCase ? "premiumCaseClose" : "standartCaseClose");
    if (isPremiumCase) updatePremiumCaseButtons();
    co_await seconds(0.5f);
    // Cleared before openNextWaitingCase(), or open() would see a running case and put the next
    // one back in the queue.
    isBusy = false;
    isSpining = false;
    // After buttonViewCarClicked() the screen is already closed: no case music starts, and waiting
    // cases stay queued until display() is called.
    if (startMusic && isOpen()) app::MenuSoundController::startMiniGameMusic();
    openNextWaitingCase();
}

void MiniGameController::buttonViewCarClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    const auto game = instance();
    if (!game) return;
    // The closing sequence ends out of sight: the player goes to look at the bike.
    game->close();
    if (const auto menu = MenuController::instance()) {
        menu->displaySelectedCarModelInGarage(*unlockedCarModel);
    }
}

// The premium case's buttons

void MiniGameController::updatePremiumCasePrice() {
    if (!premiumPriceLabel) return;
    const std::optional<std::string> price = DataController::getPriceOf(premiumCaseSku);
    premiumPriceLabel->text(price && !price->empty() ? term("buy") + " " + *price : term("buy"));
}

void MiniGameController::updatePremiumCaseButtons() {
    const int vip = DataController::playerVipLevel();
    if (freePremiumCaseReady && vip >= 1) {
        show(premiumCaseBuyButton, false);
        show(premiumCaseFreeButton, true);
        return;
    }
    if (premiumCaseTimeLabel) premiumCaseTimeLabel->text("");
    show(premiumCaseBuyButton, true);
    show(premiumCaseFreeButton, false);
    show(premiumCaseTimer, vip >= 1);
}

void MiniGameController::updateFreePremiumCaseTimer() {
    const std::int64_t left = DataController::nextFreePremiumCaseDate() - Calendar::now();
    // A free case that is due says so on its button; no zeros stand over it.
    if (premiumCaseTimeLabel) premiumCaseTimeLabel->text(left > 0 ? countdownText(left) : "");
    if (left <= 0) {
        // Set without regard to the VIP level; the places that offer or open the free case test
        // for level 1 or more as well.
        freePremiumCaseReady = true;
        updatePremiumCaseButtons();
    }
}

}  // namespace menus
