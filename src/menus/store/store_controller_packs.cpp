/*
 * Fills the store's coin and ticket tiles from the catalogue and sells packs, the premium case and
 * the custom mode. A tile and its catalogue entry are joined by sku, and a pressed button leads to
 * its tile by node identity. Each sale takes the same path: readyToSell() must pass, the loading
 * screen goes up, and IAB::purchaseProduct reports to a callback that takes the screen down and
 * then either shows the error or grants the goods. Nothing is granted before that callback reports
 * success.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/navigation/popup_controller.h"
#include "menus/store/store_controller.h"
#include "services/bridge/iab.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController;

// Labels are optional: a tile that lacks one is skipped, so callers pass theirs unchecked.
void write(const Ref<ui::Text>& label, std::string text) {
    if (label) label->text(std::move(text));
}

app::StoreData& catalogue() {
    return ApplicationController::instance()->storedata;
}

void paymentFailed(const std::string& message) {
    PopupController::display(app::term("error"), app::term("payment_failed", message));
    PopupController::addButton(app::term("ok"), {}, PopupButtonColor::YELLOW);
}

}  // namespace

void StoreController::updateCoinPackLabels() {
    for (CoinPack& tile : coinPacks) {
        const app::CoinPackData* pack = catalogue().getCoinPackWithID(tile.sku);
        // A sku the catalogue doesn't know leaves the tile's labels as they were.
        if (!pack) continue;
        write(tile.coinsLabel, formatThousands(pack->coins));
        write(tile.priceLabel, pack->price);
        write(tile.vipPointLabel, "+" + std::to_string(pack->vipPoint));
    }
}

void StoreController::updateTicketPackLabels() {
    for (TicketPack& tile : ticketPacks) {
        const app::TicketPackData* pack = catalogue().getTicketPackWithID(tile.sku);
        if (!pack) continue;
        write(tile.ticketsLabel, formatThousands(pack->ticket));
        // A price held by DataController wins; the catalogue's own is the fallback when there is
        // none.
        write(tile.priceLabel, DataController::getPriceOf(tile.sku).value_or(pack->price));
        write(tile.vipPointLabel, "+" + std::to_string(pack->vipPoint));
        // At a discount of 0 the label keeps its old text and the next line switches discountGO
        // off; at 20 the term gets 20 and discountGO is switched on.
        if (pack->discount > 0) write(tile.discountLabel, app::term("discount", pack->discount));
        if (tile.discountGO) tile.discountGO->setActive(pack->discount > 0);
    }
}

CoinPack* StoreController::coinPackWithContainer(const Node& buttonGO) {
    for (CoinPack& tile : coinPacks) {
        // Compares addresses, so the caller must pass the container node itself; a child of it
        // finds no tile and yields null.
        if (tile.container.get() == &buttonGO) return &tile;
    }
    return nullptr;
}

TicketPack* StoreController::ticketPackWithContainer(const Node& buttonGO) {
    for (TicketPack& tile : ticketPacks) {
        if (tile.container.get() == &buttonGO) return &tile;
    }
    return nullptr;
}

/// Until the platform's store has answered nothing can be sold; asking again is part of the check.
bool StoreController::readyToSell() {
    // The click sounds even when the sale is then refused.
    app::playMenuSound(app::AudioType::UI_CLICK);
    if (ApplicationController::instance()->checkIfInventoryReady()) return true;
    PopupController::display(app::term("warning"), app::term("payment_notready"));
    PopupController::addButton(app::term("ok"), {}, PopupButtonColor::YELLOW);
    return false;
}

void StoreController::buttonCoinPackClicked(Node& buttonGO) {
    if (!readyToSell()) return;
    const CoinPack* tile = coinPackWithContainer(buttonGO);
    // Either lookup may come up empty, and then the press ends before the loading screen is shown,
    // since no callback would come to hide it.
    const app::CoinPackData* pack = tile ? catalogue().getCoinPackWithID(tile->sku) : nullptr;
    if (!pack) return;
    // Copied now because the callback may run after the catalogue entry has changed: what is
    // granted is what was listed at the press.
    const int coins = pack->coins, vipPoints = pack->vipPoint;
    app::LoadingController::display(false, false);
    services::IAB::purchaseProduct(
        tile->sku, services::IAB::CONSUMABLE_PAYLOAD,
        {this, [this, coins, vipPoints](bool success, const std::string& message) {
             app::LoadingController::hide();
             if (!success) return paymentFailed(message);
             DataController::addCoins(coins, app::CoinTransactionType::PURCHASE);
             DataController::addVipPoint(vipPoints);
             app::playMenuSound(app::AudioType::UI_PURCHASE);
             hide(false);
         }});
}

void StoreController::buttonTicketPackClicked(Node& buttonGO) {
    if (!readyToSell()) return;
    const TicketPack* tile = ticketPackWithContainer(buttonGO);
    const app::TicketPackData* pack = tile ? catalogue().getTicketPackWithID(tile->sku) : nullptr;
    if (!pack) return;
    const int tickets = pack->ticket, vipPoints = pack->vipPoint;
    app::LoadingController::display(false, false);
    // The tile's sku finds the entry, but the id sent for purchase is the entry's own.
    services::IAB::purchaseProduct(
        pack->id, services::IAB::CONSUMABLE_PAYLOAD,
        {this, [this, tickets, vipPoints](bool success, const std::string& message) {
             app::LoadingController::hide();
             if (!success) return paymentFailed(message);
             DataController::addTickets(tickets);
             DataController::addVipPoint(vipPoints);
             // Raised after the tickets and VIP points have been added, so listeners don't run
             // ahead of the grant.
             ticketPurchased.raise();
             app::playMenuSound(app::AudioType::UI_PURCHASE);
             hide(true);
         }});
}

void StoreController::buyPremiumCase() {
    if (!readyToSell()) return;
    // The case needs no tile: its sku is a member, and only the VIP points come from the
    // catalogue.
    const int vipPoints = catalogue().premiumCaseVipPoint;
    app::LoadingController::display(false, false);
    services::IAB::purchaseProduct(
        premiumCaseSku, services::IAB::CONSUMABLE_PAYLOAD,
        {this, [this, vipPoints](bool success, const std::string& message) {
             app::LoadingController::hide();
             if (!success) return paymentFailed(message);
             DataController::addVipPoint(vipPoints);
             // The callback itself adds nothing but VIP points; handing over the case is left to
             // this event's listeners.
             premiumCasePurchased.raise();
             app::playMenuSound(app::AudioType::UI_PURCHASE);
             hide(true);
         }});
}

void StoreController::buyCustomMode() {
    if (!readyToSell()) return;
    app::LoadingController::display(false, false);
    services::IAB::purchaseProduct(customModeSku, services::IAB::NON_CONSUMABLE_PAYLOAD,
                                   {this, [](bool success, const std::string& message) {
                                        // This callback captures no controller and, unlike the
                                        // other three, leaves the store open.
                                        app::LoadingController::hide();
                                        if (!success) return paymentFailed(message);
                                        // Unlocked before the event is raised, so listeners come
                                        // after the change.
                                        DataController::customizableModeLocked(false);
                                        app::playMenuSound(app::AudioType::UI_PURCHASE);
                                        customModePurchased.raise();
                                    }});
}

}  // namespace menus
