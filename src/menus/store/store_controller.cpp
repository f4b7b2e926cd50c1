/*
 * Opens, closes and fills the store's screen and switches its four pages. display shows the
 * container, refreshes packs, offers and VIP panel through updateAllPrices, and then switches on
 * the tab asked for. The tab handlers go through showPage, which shows one page and recolours the
 * labels. Leaving through hide may stop at a question about free coins, whose answers call back
 * into the store. The comment line and the panel both follow the player's VIP level, where 0 means
 * none.
 */
#include "menus/store/store_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/navigation/popup_controller.h"

namespace menus {
namespace {

using app::DataController, app::GameColors;

void show(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

void tintLabel(const Ref<ui::Toggle>& toggle, Color tint) {
    if (!toggle) return;
    if (ui::Text* label = app::GetChild::Text(toggle->node(), "line", "label")) label->color(tint);
}

}  // namespace

void StoreController::onEnable() {
    listen(app::ApplicationController::pricesChanged, &StoreController::updateAllPrices);
    listen(app::ApplicationController::profileChanged, &StoreController::updateGoogleProfile);
    // This is the event of SyncedData. updateOffers raises the store's own event of the same name,
    // so answering this one does not raise it again.
    listen(app::SyncedData::offersChanged, &StoreController::updateOffers);
}

bool StoreController::isOpen() {
    const auto store = instance();
    return store && store->container && store->container->activeSelf();
}

// The case game, while its strip turns, keeps the store shut; it is asked before the store opens.
void StoreController::display(StoreTypes type) {
    const auto store = instance();
    if (!store || !store->container) return;
    // A case that is being opened keeps the screen; one that has stopped is closed first.
    if (MiniGameController::isSpining) {
        if (MiniGameController::isRunning()) return;
        if (const auto game = MiniGameController::instance()) game->buttonBackClicked();
    }
    store->container->setActive(true);
    store->updateAllPrices();
    // Stays null for a type without a tab here, and the store then opens on the page it last
    // showed.
    const Ref<ui::Toggle>* toggle = nullptr;
    switch (type) {
        case StoreTypes::Vip: toggle = &store->vipToggle; break;
        case StoreTypes::Ticket: toggle = &store->ticketsToggle; break;
        case StoreTypes::Coin: toggle = &store->coinsToggle; break;
        case StoreTypes::Free: toggle = &store->freeToggle; break;
    }
    if (toggle && *toggle) (*toggle)->isOn(true);
}

// The question comes only on an unforced close of the coin page, for a player without purchases
// who has not looked at the free page for 172800 seconds, two days. With the last visit at
// 1000000, a close at 1172801 asks and one at 1172800 does not. The store stays open while the
// question is up.
void StoreController::hide(bool force) {
    if (!force && coinsTabGO && coinsTabGO->activeSelf() &&
        DataController::purchasedSKUS().empty() &&
        DataController::lastFreeStoreVisitTime() <
            app::Utilities::currentTimestamp() - freeQuestionSeconds) {
        const Ref<StoreController> self{*this};
        // Asked once a while, whatever the answer: a question closed by its cross or the back key
        // must not come back at the next try to leave.
        DataController::lastFreeStoreVisitTime(app::Utilities::currentTimestamp());
        PopupController::display(app::term("freecoins"), app::term("wouldyoulikefreecoins"));
        PopupController::addButton(
            app::term("no"),
            [self] {
                DataController::lastFreeStoreVisitTime(app::Utilities::currentTimestamp());
                // This second hide goes through, because the fresh time stamp no longer meets the
                // two-day condition.
                if (self) self->hide(false);
            },
            PopupButtonColor::GRAY);
        PopupController::addButton(
            app::term("yes"),
            [self] {
                if (self && self->freeToggle) self->freeToggle->isOn(true);
            },
            PopupButtonColor::YELLOW);
        return;
    }
    if (!force) app::playMenuSound(app::AudioType::UI_BACK);
    show(container, false);
    Time::timeScale(1);
}

// Tabs

void StoreController::showPage(const Ref<Node>& page, const Ref<ui::Toggle>& tinted, Color tint) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    for (const Ref<Node>* each : {&coinsTabGO, &freeTabGO, &ticketsTabGO, &vipTabGO}) {
        show(*each, each->get() == page.get());
    }
    // The labels go white before one is tinted, so the tab left behind loses its colour. The VIP
    // page passes no toggle, which leaves these three white.
    for (const Ref<ui::Toggle>* each : {&coinsToggle, &ticketsToggle, &freeToggle}) {
        tintLabel(*each, colors::white);
    }
    tintLabel(tinted, tint);
}

// Level 0 gets a general comment; above it the text carries that level's entry of vipGains, so
// level 3 reads 20. The level must stay within 0 to 5, the indexes that vipGains has.
void StoreController::showVipComment(const char* gainTerm) {
    if (!vipComment) return;
    vipComment->node().setActive(true);
    const int level = DataController::playerVipLevel();
    vipComment->text(level == 0 ? app::term("storevipcomment")
                                : app::term(gainTerm, vipGains[std::size_t(level)]));
}

// A call with false, for a tab being left, must do nothing, or it would bring back the page the
// player is leaving.
void StoreController::tabCoinsClicked(bool state) {
    if (!state) return;
    showPage(coinsTabGO, coinsToggle, GameColors::coinColor);
    showVipComment("storevipgaincomment");
}

void StoreController::tabTicketsClicked(bool state) {
    if (!state) return;
    showPage(ticketsTabGO, ticketsToggle, GameColors::coinColor);
    showVipComment("storevipgaincomment2");
}

void StoreController::tabFreeClicked(bool state) {
    if (!state) return;
    showPage(freeTabGO, freeToggle, GameColors::coinColor);
    if (vipComment) vipComment->node().setActive(false);
    DataController::lastFreeStoreVisitTime(app::Utilities::currentTimestamp());
}

void StoreController::tabVipClicked(bool state) {
    if (!state) return;
    showPage(vipTabGO, {}, colors::white);
    if (vipComment) vipComment->node().setActive(false);
}

// Adds no point itself: it shows the coin page just as a click on its tab does, sound included.
void StoreController::addVipPoint() {
    tabCoinsClicked(true);
}

void StoreController::updateAllPrices() {
    updateCoinPackLabels();
    updateTicketPackLabels();
    updateOffers();
    UpdateVipPanel();
}

void StoreController::UpdateVipPanel() {
    if (vipPoint) vipPoint->text(std::to_string(DataController::vipPoint()));
    for (std::size_t i = 0; i < vipLevelPoint.size(); ++i) {
        if (vipLevelPoint[i]) {
            vipLevelPoint[i]->text(std::to_string(DataController::vipLevelPoints[i]));
        }
    }
    if (vipBarBg && vipBarFg) {
        // The filled part is a share of the track's width: a track 400 wide and a progress of 0.25
        // give 100.
        const Vec2 track = vipBarBg->size();
        vipBarFg->size({track.x * DataController::getVipProgress(), track.y});
    }
    const int level = DataController::playerVipLevel();
    for (std::size_t i = 0; i < vipLevelBg.size(); ++i) {
        if (vipLevelBg[i]) {
            vipLevelBg[i]->color(int(i) + 1 == level ? GameColors::vipBgColor : colors::white);
        }
    }
    for (const Ref<ui::RectTransform>* marker : {&vipSelected, &vipBarTick}) {
        if (!*marker) continue;
        (*marker)->node().setActive(level > 0);
        // Levels start at 1 and the array at 0, so level 3 uses entry 2, and level 0 has no entry
        // to stand at. Only x is taken over; each marker keeps its own y.
        if (level == 0 || !vipLevelBg[std::size_t(level - 1)]) continue;
        auto& shown = vipLevelBg[std::size_t(level - 1)]->rect();
        (*marker)->anchoredPosition({shown.anchoredPosition().x, (*marker)->anchoredPosition().y});
    }
}

}  // namespace menus
