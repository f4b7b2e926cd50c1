/*
 * Runs the timed offer to go on after a crash or to skip a lost race. Opening it picks the video
 * or the ticket button and enables the component, so that update can drain the ring; when the time
 * is out, update acts as if cancel had been clicked. Cancelling and paying both close the offer
 * before GameController carries on with the run.
 */
#include "race/run/extra_life_ui_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/store/store_controller.h"
#include "race/run/game_controller.h"
#include "services/ads/ad_manager.h"

namespace race {

namespace {

using app::DataController;

int priceOf(bool isRace) {
    return isRace ? GameController::skipRacePrice : GameController::continuePrice;
}

void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

/// A video is offered in place of the tickets only where the settings allow it.
bool offersVideo() {
    const auto* application = app::ApplicationController::instance().get();
    return services::AdManager::isRewardBasedVideoLoaded() && application &&
           application->syncedData.isWatchAndContinueEnable && !DataController::adFree();
}

}  // namespace

void ExtraLifeUIController::display(bool skipRace) {
    isRace = skipRace;
    // Read once, so exactly one of the two buttons shows, and a video that loads later does not
    // swap them.
    const bool video = offersVideo();
    show(skipWithAdButton, video);
    show(skipWithTicketButton, !video);
    if (ui::Text* price = ticketLabel.get()) price->text(std::to_string(priceOf(isRace)) + "®");
    if (ui::Text* message = messageLabel.get()) {
        message->text(app::term(isRace ? "skipraceconfirm" : "secondchance"));
    }
    open = true;
    timerDuration = timerLeft = offerDuration;
    if (ui::Image* ring = timerProgressFG.get()) ring->fillAmount(1);
    show(container, true);
    enabled(true);
}

void ExtraLifeUIController::hide() {
    // The store may have been opened from the offer, which sets the time scale to 0.
    Time::timeScale(1);
    open = false;
    show(container, false);
    enabled(false);
}

void ExtraLifeUIController::update() {
    // With 3 of 6 seconds left the ring is half full. The test precedes the subtraction, so the
    // cancel comes a frame after the time runs out.
    if (timerLeft > 0) {
        if (ui::Image* ring = timerProgressFG.get()) ring->fillAmount(timerLeft / timerDuration);
        timerLeft -= Time::deltaTime();
    } else {
        buttonCancelClicked();
    }
}

void ExtraLifeUIController::buttonCancelClicked() {
    hide();
    GameController* game = GameController::instance().get();
    if (!game) return;
    if (isRace) {
        game->displayRaceEnd(false);
    } else {
        game->endGame();
    }
}

void ExtraLifeUIController::onEnable() {
    listen(menus::StoreController::ticketPurchased, &ExtraLifeUIController::ticketPurchased);
}

/// With too few tickets the game stands still while the store sells some; the offer stays open,
/// and closing the store gives the time back.
void ExtraLifeUIController::buttonContinueWithTicketClicked() {
    // With 4 tickets a skip at 5 opens the store. No tickets are taken here;
    // playerContinuesWithTicket does that.
    if (DataController::tickets() < priceOf(isRace)) {
        Time::timeScale(0);
        menus::StoreController::display(menus::StoreTypes::Ticket);
        return;
    }
    hide();
    if (GameController* game = GameController::instance().get()) {
        game->playerContinuesWithTicket(isRace);
    }
}

void ExtraLifeUIController::buttonContinueWithAdClicked() {
    app::ApplicationController::displayRewarded();
}

void ExtraLifeUIController::ticketPurchased() {
    // Both are set, or 8 seconds left of 6 would overfill the ring.
    timerDuration = timerLeft = afterPurchaseDuration;
}

}  // namespace race
