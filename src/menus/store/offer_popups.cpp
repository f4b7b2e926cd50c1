/*
 * Runs three popups: the starter pack, a promotion and a lent bike. Each opens from a routine that
 * first waits on the frame and then shows its container, whose active state is what isOpen reads.
 * The two that sell start a purchase through IAB and hand out the goods only in its callback,
 * after a success. The starter pack's state lives in the install time stamp; the promotion's lives
 * in the static currentPromotion, which hasPromotion must fill before display has anything to
 * open. Closing a promotion also starts the next start-up action.
 */
#include "menus/store/offer_popups.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/showcase/multi_player_render_camera.h"
#include "services/bridge/iab.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController;

void write(const Ref<ui::Text>& label, std::string text) {
    if (label) label->text(std::move(text));
}

bool activeNode(const Ref<Node>& node) {
    return node && node->activeSelf();
}

std::shared_ptr<render::Texture> bikePicture(const std::string& model) {
    const auto camera = MultiPlayerRenderCamera::instance();
    return camera ? camera->getCarTexture(model) : nullptr;
}

/// The catalogue's bike of that model, or none: a pack may name a bike that this version lacks.
const app::CarData* catalogueBike(const std::string& model) {
    for (const app::CarData& car : ApplicationController::instance()->cars) {
        if (car.model == model) return &car;
    }
    Log::warning("a pack gives the bike \"{}\", which is not in the catalogue", model);
    return nullptr;
}

/// As in the store: until the platform's store has answered, a purchase would wait for ever.
bool storeReady() {
    if (ApplicationController::instance()->checkIfInventoryReady()) return true;
    PopupController::display(app::term("warning"), app::term("payment_notready"));
    PopupController::addButton(app::term("ok"), {}, PopupButtonColor::YELLOW);
    return false;
}

void purchaseFailed(const std::string& message) {
    PopupController::display(app::term("error"), message);
    PopupController::addButton(app::term("ok"), {}, PopupButtonColor::GRAY);
}

void play(const Ref<engine::Animator>& animator, const char* clip) {
    if (animator) animator->play(clip);
}

}  // namespace

// Negative input counts as zero. Hours are the whole quotient: 90061 seconds give 90061 / 3600 =
// 25, then 1501 % 60 = 1 and 90061 % 60 = 1, so "25:01:01".
std::string hoursMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The starter pack

void StarterPackController::awake() {
    // A stamp of 1 is not a time: buttonBuyClicked writes it once the pack is paid, so a bought
    // pack's countdown is off from the start.
    if (DataController::installTimeStamp() == 1) enabled(false);
}

bool StarterPackController::isOpen() {
    const auto pack = instance();
    return pack && activeNode(pack->container);
}

void StarterPackController::display() {
    const auto pack = instance();
    if (!pack) return;
    // awake or an ended countdown may have turned the component off, and the countdown has to run
    // again for the new offer.
    pack->enabled(true);
    pack->startRoutine(pack->openNextFrame());
}

Routine StarterPackController::openNextFrame() {
    co_await nextFrame();
    if (container) container->setActive(true);
    updateValues();
    play(popupAnimation, "popupOpen");
}

void StarterPackController::hide() {
    if (!isOpen()) return;
    play(popupAnimation, "DEFAULT");
    container->setActive(false);
}

void StarterPackController::buttonCloseClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    hide();
}

void StarterPackController::updateValues() {
    const auto& pack = ApplicationController::instance()->syncedData.starterPack;
    if (!pack) return;
    if (carImage) carImage->texture(bikePicture(pack->carModel));
    write(coinLabel, app::term("bonus_coin", formatThousands(pack->coins)));
    write(ticketLabel, app::term("bonus_ticket", pack->tickets));
    write(ribbonLabel, app::term("discount", ribbonDiscount));
    // The platform's price goes first, and the prices sent with the pack stand in when there is
    // none. Both labels change source together, so the two prices shown come from the same place.
    if (const auto price = DataController::getPriceOf(sku)) {
        write(priceLabel, *price);
        write(oldPriceLabel, DataController::getPriceOf(oldSku).value_or(""));
    } else {
        write(priceLabel, pack->price);
        write(oldPriceLabel, pack->oldPrice);
    }
    updateTimer(true);
}

// Works from the clock and not by counting ticks, so time spent outside the game counts too. With
// a stamp of 1000, a duration of 3600 and the clock at 1600, 3000 seconds are left, shown as
// "00:50:00". Below one second the popup closes, the component turns itself off and the menu is
// told to set its icon again.
void StarterPackController::updateTimer(bool refresh) {
    if (!refresh && Time::time() - *lastTimerUpdate <= 1) return;
    const auto& pack = ApplicationController::instance()->syncedData.starterPack;
    if (!pack) return;
    lastTimerUpdate = Time::time();
    const long long left = (long long)DataController::installTimeStamp() + pack->duration -
                           app::Utilities::utcTimestamp();
    // The sum is done in long long and clamped before the cast, so it fits an int and an expired
    // offer reads zero.
    const std::string shown = hoursMinutesSeconds(int(std::clamp<long long>(left, 0, 1 << 30)));
    if (isOpen()) write(timeLeftLabel, shown);
    write(iconTimeLeftLabel, shown);
    if (left >= 1) return;
    hide();
    enabled(false);
    if (const auto menu = MenuController::instance()) menu->displayStarterPackIcon();
}

void StarterPackController::buttonBuyClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    if (!storeReady()) return;
    app::LoadingController::display(false, false);
    services::IAB::purchaseProduct(
        sku, services::IAB::CONSUMABLE_PAYLOAD,
        {this, [this](bool success, const std::string& message) {
             app::LoadingController::hide();
             if (!success) return purchaseFailed(message);
             // Read again when the answer comes, since the synced data may have changed while the
             // purchase was under way.
             const auto& pack = ApplicationController::instance()->syncedData.starterPack;
             if (pack) {
                 DataController::addCoins(pack->coins, app::CoinTransactionType::STARTERPACK);
                 DataController::addTickets(pack->tickets);
                 if (const app::CarData* bike = catalogueBike(pack->carModel)) {
                     bike->isPurchased(true);
                     DataController::lastSelectedCarModel(bike->model);
                 }
             }
             // With this stamp the end of an offer lasting days lies long in the past, so the next
             // countdown turns the offer off as if its time had run out.
             DataController::installTimeStamp(1);
             if (const auto menu = MenuController::instance()) menu->displayActiveScreen();
             hide();
         }});
}

// Promotions

void PromotionController::awake() {
    enabled(false);  // until a promotion opens
}

// Keeps a copy in statics, so it can run before display, and the copy outlasts a refresh of the
// synced list. A promotion stays first in line until it carries the mark that hide sets.
bool PromotionController::hasPromotion() {
    for (const app::Promotion& promotion :
         ApplicationController::instance()->syncedData.promotions) {
        if (promotion.isPromoted()) continue;
        currentPromotion = promotion;
        timeLeft = float(promotion.duration);
        return true;
    }
    return false;
}

bool PromotionController::isOpen() {
    const auto promotion = instance();
    return promotion && activeNode(promotion->container);
}

void PromotionController::display() {
    if (const auto promotion = instance()) promotion->startRoutine(promotion->openWithPicture());
}

Routine PromotionController::openWithPicture() {
    co_await endOfFrame();
    if (!*currentPromotion) co_return;
    // The picture may come after the popup has gone, so the callback holds a Ref and asks it
    // before touching anything.
    const Ref<PromotionController> self{*this};
    app::Utilities::loadImageWithCache(
        currentPromotion->imageURL, *this, [self](std::shared_ptr<render::Texture> picture) {
            const bool usable = picture && picture->width() <= largestPictureSide &&
                                picture->height() <= largestPictureSide;
            if (!self || !usable) {
                Log::warning("the promotion's picture did not come; it waits for another start");
                MenuController::executeNextStartupAction();
                return;
            }
            if (self->container) self->container->setActive(true);
            if (self->image) self->image->texture(std::move(picture));
            self->updateValues();
            play(self->popupAnimation, "popupOpen");
            self->enabled(true);
        });
}

// Needs a current promotion, which openWithPicture checks before it loads the picture. One with a
// store page is not sold here, so the price and buy button are hidden and the box shrinks from 558
// to 470 in height.
void PromotionController::updateValues() {
    const app::Promotion& promotion = **currentPromotion;
    const bool storePage = !promotion.marketURL.empty();
    if (box) box->size(storePage ? boxWithoutPrice : boxWithPrice);
    if (bottomGO) bottomGO->setActive(!storePage);
    write(priceLabel, promotion.getPrice());
    write(oldPriceLabel, promotion.getOldPrice());
    updateTimer();
}

// Takes one off whenever more than a second of game time has passed, so this countdown follows the
// game's time and not the clock. A value of 126 becomes 125 and reads "02:05"; once it falls below
// one the popup closes itself.
void PromotionController::updateTimer() {
    if (!*currentPromotion || Time::time() - *lastTimerUpdate <= 1) return;
    lastTimerUpdate = Time::time();
    timeLeft = *timeLeft - 1;
    const int left = std::max(0, int(*timeLeft));
    write(timeLeftLabel, fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
    if (*timeLeft < 1) hide();
}

void PromotionController::hide() {
    if (popupAnimation) {
        popupAnimation->play("DEFAULT");
        popupAnimation->enabled(false);
    }
    if (container) container->setActive(false);
    // The mark is set whether or not anything was bought; hasPromotion passes over promotions that
    // carry it.
    if (*currentPromotion) currentPromotion->isPromoted(true);
    enabled(false);
    MenuController::executeNextStartupAction();
}

void PromotionController::buttonBuyClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    if (!*currentPromotion) return;
    // A copy, which the callback holds as well, because a later hasPromotion can replace the
    // current promotion before the platform answers.
    const app::Promotion promotion = **currentPromotion;
    if (!promotion.marketURL.empty()) {
        hide();
        engine::System::openUrl(promotion.marketURL);
        return;
    }
    if (!storeReady()) return;
    app::LoadingController::display(false, false);
    services::IAB::purchaseProduct(
        promotion.SKU, services::IAB::CONSUMABLE_PAYLOAD,
        {this, [this, promotion](bool success, const std::string& message) {
             app::LoadingController::hide();
             if (!success) return purchaseFailed(message);
             paid(promotion);
         }});
}

void PromotionController::paid(const app::Promotion& promotion) {
    DataController::addCoins(promotion.coins, app::CoinTransactionType::PROMOTION);
    DataController::addTickets(promotion.tickets);
    if (!promotion.carModel.empty()) {
        if (const app::CarData* bike = catalogueBike(promotion.carModel)) {
            bike->isPurchased(true);
            if (const auto menu = MenuController::instance()) {
                menu->displaySelectedCarModelInGarage(bike->model);
            }
        }
    }
    if (promotion.noAD) DataController::adFree(true);
    // Closing also sets off the next start-up action, so the goods are handed out first.
    hide();
}

// The lent bike

void FreeCarPopupController::display(const std::string& carModel, int duration) {
    const auto popup = instance();
    if (!popup) return;
    popup->shownModel = carModel;
    popup->shownHours = duration;
    // One routine is enough: it reads shownModel and shownHours only after its wait, so the latest
    // call before the end of the frame decides what is shown.
    if (popup->opening) return;
    popup->opening = true;
    popup->startRoutine(popup->openAtEndOfFrame());
}

Routine FreeCarPopupController::openAtEndOfFrame() {
    co_await endOfFrame();
    opening = false;
    if (container) container->setActive(true);
    write(messageLabel, app::term("freecardescription", shownHours));
    if (carTexture) carTexture->texture(bikePicture(shownModel));
    app::playMenuSound(app::AudioType::UI_POPUP);
}

bool FreeCarPopupController::isOpen() {
    const auto popup = instance();
    return popup && activeNode(popup->container);
}

void FreeCarPopupController::hide() {
    const auto popup = instance();
    if (popup && popup->container) popup->container->setActive(false);
}

}  // namespace menus
