/*
 * Drives the store through its real buttons and through faked platform answers, then reads the
 * wallet, the open page, the popups and the labels. The purchase tests follow one path: the
 * inventory arrives, a pack is pressed, and the answer either pays and closes the store or leaves
 * a popup over it. The closing tests turn on the stored time of the last free page visit and on
 * the purchases on record. Many tests are tables run in one menu, so a row has to leave the store
 * and popups closed for the next.
 */
#include "app/game_colors.h"
#include "app/loading_controller.h"
#include "app/utilities.h"
#include "engine/ui/ui.h"
#include "menus/store/store_controller.h"
#include "modes/career/map_controller.h"
#include "services/bridge/iab.h"
#include "store_fixture.h"

namespace {

using app::DataController, app::term;
using menus::StoreController, menus::StoreTypes;

const char* const coinPack = "vlt.coins_2";      // 80,000 coins and 3 VIP points
const char* const ticketPack = "vlt.tickets_3";  // 35 tickets and 4 VIP points

// The member initialisers read the balances at construction, so declaring a Wallet takes a
// snapshot to measure later changes from.
struct Wallet {
    int coins = DataController::coins(), tickets = DataController::tickets(),
        vip = DataController::vipPoint();
};

TEST_F(StoreTest, EachKindOfPurchasePaysOnceOnSuccessAndNothingOnFailure) {
    const struct {
        const char *tab, *handler, *sku;
        int coins, tickets, vip;
    } cases[] = {
        {"StoreController.tabCoinsClicked", "StoreController.buttonCoinPackClicked", coinPack,
         80000, 0, 3},
        {"StoreController.tabTicketsClicked", "StoreController.buttonTicketPackClicked", ticketPack,
         0, 35, 4},
    };
    // Without this answer the packs are not for sale, and a press would end in the "not ready"
    // popup instead of a purchase.
    inventoryArrives();
    int ticketEvents = 0;
    StoreController::ticketPurchased.add(&Scene::root(), [&] { ++ticketEvents; });
    for (const auto& each : cases) {
        StoreController::display(StoreTypes::Coin);
        frames(2);
        press(each.tab);
        // Taken before the failed attempt, so the final difference covers both attempts. For the
        // coin pack it has to be 80,000; a payment on failure or for the repeated answer would
        // make it larger.
        const Wallet before;
        press(each.handler, each.sku);
        EXPECT_TRUE(app::LoadingController::isOpen()) << "waits for the platform's answer";
        purchaseFails("Declined");
        EXPECT_FALSE(app::LoadingController::isOpen());
        EXPECT_EQ(popupMessage(), term("payment_failed", "Declined")) << each.sku;
        EXPECT_EQ(DataController::coins(), before.coins);
        EXPECT_EQ(DataController::tickets(), before.tickets);
        EXPECT_TRUE(StoreController::isOpen());
        // A failure leaves the store open under its popup, so the same pack can be pressed again
        // once the popup is gone.
        menus::PopupController::hide();

        press(each.handler, each.sku);
        purchaseSucceeds(each.sku);
        purchaseSucceeds(each.sku);  // a second answer finds nobody waiting
        purchaseFails("late");
        EXPECT_EQ(DataController::coins() - before.coins, each.coins) << each.sku;
        EXPECT_EQ(DataController::tickets() - before.tickets, each.tickets) << each.sku;
        EXPECT_EQ(DataController::vipPoint() - before.vip, each.vip) << each.sku;
        EXPECT_FALSE(StoreController::isOpen()) << each.sku;
        menus::PopupController::hide();
    }
    // Two packs were tried, with two failures and two successes apiece sent by the platform, yet
    // the listener hears one event: the ticket pack's first success.
    EXPECT_EQ(ticketEvents, 1);
}

TEST_F(StoreTest, ThePremiumCaseAddsItsVipPointsAndTellsTheCaseGameOnce) {
    inventoryArrives();
    int opened = 0;
    StoreController::premiumCasePurchased.add(&Scene::root(), [&] { ++opened; });
    StoreController::display(StoreTypes::Ticket);
    // The purchase is started by a direct call, since the premium case is sold on behalf of the
    // case game and not from a pack's button here.
    store().buyPremiumCase();
    purchaseFails("Cancelled");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(DataController::vipPoint(), 0);
    menus::PopupController::hide();
    store().buyPremiumCase();
    purchaseSucceeds(StoreController::premiumCaseSku);
    // The repeated answer must neither call the listener again nor add the VIP points a second
    // time.
    purchaseSucceeds(StoreController::premiumCaseSku);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(DataController::vipPoint(),
              app::ApplicationController::instance()->storedata.premiumCaseVipPoint);
    EXPECT_FALSE(StoreController::isOpen());
}

// Covers the store on both sides of the inventory's arrival: first the catalogue's own prices and
// a refused sale, then the platform's prices in their place.
TEST_F(StoreTest, BeforeThePlatformAnswersAPackIsNotSoldAndThePricesAreTheCataloguesUntilThen) {
    StoreController::display(StoreTypes::Coin);
    frames(2);
    EXPECT_EQ(store().coinPacks.front().priceLabel->text(), "$0.99");
    press("StoreController.buttonCoinPackClicked", coinPack);
    EXPECT_EQ(popupMessage(), term("payment_notready"));
    EXPECT_FALSE(app::LoadingController::isOpen());
    // The refused press must leave no purchase pending, or the bridge would go on waiting for an
    // answer to a request that was not made.
    EXPECT_FALSE(services::IAB::isWaiting());
    menus::PopupController::hide();

    // The answer names the first pack of each kind and no other, so the second ticket pack shows
    // what happens to an unnamed one: it keeps the catalogue's $1.99.
    inventoryArrives(R"({"productId":"vlt.coins_1","price":"1,09 €"},)"
                     R"({"productId":"vlt.tickets_1","price":"1,19 €"})");
    EXPECT_EQ(store().coinPacks.front().priceLabel->text(), "1,09 €");
    EXPECT_EQ(store().ticketPacks.front().priceLabel->text(), "1,19 €");
    EXPECT_EQ(store().ticketPacks[1].priceLabel->text(), "$1.99");
    EXPECT_EQ(store().ticketPacks[1].discountLabel->text(), term("discount", 10));
    EXPECT_FALSE(store().ticketPacks.front().discountGO->activeSelf()) << "no discount, no ribbon";
}

// The question appears when four things hold together: the coin page is closing, the close is not
// forced, nothing was bought, and the last free visit is long enough ago. The first row meets them
// all, and each later row breaks one.
TEST_F(StoreTest, ClosingTheCoinPageOffersFreeCoinsToThoseWhoNeverBoughtOrLooked) {
    const int now = app::Utilities::currentTimestamp();
    const struct {
        StoreTypes page;
        int lastVisit;
        bool bought, force, asks;
    } cases[] = {
        {StoreTypes::Coin, 0, false, false, true},
        {StoreTypes::Coin, now - StoreController::freeQuestionSeconds, false, false, false},
        {StoreTypes::Coin, 0, true, false, false},
        {StoreTypes::Coin, 0, false, true, false},
        {StoreTypes::Ticket, 0, false, false, false},
        {StoreTypes::Vip, 0, false, false, false},
    };
    for (const auto& each : cases) {
        // The rows share one set of preferences, so a purchase recorded by one row has to be wiped
        // before the next.
        Prefs::deleteKey("purchasedSKUS");
        if (each.bought) DataController::addPurchasedSKU(coinPack);
        StoreController::display(each.page);
        // Written after the page has opened and just before the close, which is when the time is
        // judged.
        DataController::lastFreeStoreVisitTime(each.lastVisit);
        store().hide(each.force);
        frames(2);
        EXPECT_EQ(menus::PopupController::isOpen(), each.asks)
            << enumName(each.page) << each.lastVisit;
        // While the question is up the store stays open beneath it; in the other rows the same
        // call closes the store straight away.
        EXPECT_EQ(StoreController::isOpen(), each.asks);
        if (!each.asks) continue;
        press("PopupController.button", term("no"));
        EXPECT_FALSE(StoreController::isOpen()) << "no closes the store";
        StoreController::display(StoreTypes::Coin);
        store().hide(false);
        frames(2);
        EXPECT_FALSE(menus::PopupController::isOpen()) << "and is not asked again for two days";
    }
}

// Asking is enough to hold the question back, whatever the answer. The first close brings it up,
// the close button dismisses it with the store still open, and the second close goes through
// without it.
TEST_F(StoreTest, AQuestionClosedWithoutAnAnswerIsNotAskedAgainAtOnce) {
    StoreController::display(StoreTypes::Coin);
    store().hide(false);
    frames(2);
    press("PopupController.buttonCloseClicked");
    EXPECT_TRUE(StoreController::isOpen());
    store().hide(false);
    frames(2);
    EXPECT_FALSE(menus::PopupController::isOpen());
    EXPECT_FALSE(StoreController::isOpen());
}

TEST_F(StoreTest, TheAnswerYesOpensTheFreePage) {
    StoreController::display(StoreTypes::Coin);
    store().hide(false);
    frames(2);
    press("PopupController.button", term("yes"));
    EXPECT_TRUE(StoreController::isOpen());
    EXPECT_TRUE(store().freeTabGO->activeSelf());
    EXPECT_TRUE(store().noOffersLeftGO->activeSelf());
    // Opening the free page records the visit. The tolerance of one second allows for the clock
    // turning over between the write and the check.
    EXPECT_NEAR(DataController::lastFreeStoreVisitTime(), app::Utilities::currentTimestamp(), 1);
}

// The visit time serves as a trace here: running the free tab's code again would stamp a new time,
// so an unchanged one shows that the tab was left alone.
TEST_F(StoreTest, OpeningOnTheTabAlreadyShownRunsNoTabAgain) {
    StoreController::display(StoreTypes::Free);
    const int looked = DataController::lastFreeStoreVisitTime();
    store().hide(true);
    // Puts time between the two openings, so that a second stamp would differ from the first.
    step(5);
    StoreController::display(StoreTypes::Free);
    EXPECT_EQ(DataController::lastFreeStoreVisitTime(), looked);
    EXPECT_TRUE(store().freeTabGO->activeSelf());
}

// Starts with no points, where the comment is the general one and no level is marked, then adds
// points and checks the same widgets again.
TEST_F(StoreTest, TheVipClubShowsTheLevelReachedAndItsGain) {
    StoreController::display(StoreTypes::Coin);
    EXPECT_EQ(store().vipComment->text(), term("storevipcomment"));
    EXPECT_FALSE(store().vipSelected->node().activeSelf());

    DataController::addVipPoint(120);  // level 3, 20 points into the fourth band
    // The points were added while the store was open, so its refresh is called by hand before the
    // texts are read.
    store().updateAllPrices();
    store().tabTicketsClicked(true);
    EXPECT_EQ(store().vipComment->text(), term("storevipgaincomment2", 20));
    store().tabCoinsClicked(true);
    EXPECT_EQ(store().vipComment->text(), term("storevipgaincomment", 20));
    press("StoreController.tabVipClicked");
    EXPECT_EQ(store().vipPoint->text(), "120");
    // The level pictures are counted from zero: index 2 is level 3, the one reached, and index 3
    // is the next level, still white.
    EXPECT_EQ(store().vipLevelBg[2]->color(), app::GameColors::vipBgColor);
    EXPECT_EQ(store().vipLevelBg[3]->color(), colors::white);
    EXPECT_TRUE(store().vipSelected->node().activeSelf());
    EXPECT_FLOAT_EQ(store().vipSelected->anchoredPosition().x,
                    store().vipLevelBg[2]->rect().anchoredPosition().x);
    // Three bands full and 20 of the fourth's 150: (3 + 20 / 150) / 5 of the bar.
    EXPECT_NEAR(store().vipBarFg->width() / store().vipBarBg->width(), (3 + 20 / 150.f) / 5, 1e-4);
}

// The rows run in one open store, so each press must also turn the caption left behind back to
// white. The VIP tab turns all three white, as its own caption is not among those checked.
TEST_F(StoreTest, TheTabShownHasItsCaptionInTheCoinsGoldAndTheOthersInWhite) {
    const Color gold = app::GameColors::coinColor, white = colors::white;
    const struct {
        const char* handler;
        Color coins, tickets, free;
    } cases[] = {
        {"StoreController.tabTicketsClicked", white, gold, white},
        {"StoreController.tabFreeClicked", white, white, gold},
        {"StoreController.tabCoinsClicked", gold, white, white},
        {"StoreController.tabVipClicked", white, white, white},
    };
    const auto caption = [](const Ref<ui::Toggle>& tab) {
        return tab->node().at("line/label").require<ui::Text>().color();
    };
    StoreController::display(StoreTypes::Coin);
    for (const auto& each : cases) {
        press(each.handler);
        EXPECT_EQ(caption(store().coinsToggle), each.coins) << each.handler;
        EXPECT_EQ(caption(store().ticketsToggle), each.tickets) << each.handler;
        EXPECT_EQ(caption(store().freeToggle), each.free) << each.handler;
    }
}

// Each way in is checked by the page it leads to, and the last row shows that opening the store
// without naming a page gives the coin page.
TEST_F(StoreTest, TheTopBarAndTheHomeOpenTheStoreOnTheirPages) {
    const struct {
        const char* handler;
        // A pointer to member lets the table name a page before the store is open; the node is
        // looked up after the press.
        Ref<Node> StoreController::*page;
    } cases[] = {
        {"SharedMenusController.buttonCoinClicked", &StoreController::coinsTabGO},
        {"SharedMenusController.buttonTicketClicked", &StoreController::ticketsTabGO},
        {"SharedMenusController.buttonVipLevelClicked", &StoreController::vipTabGO},
        {"StoreController.display", &StoreController::coinsTabGO},
    };
    for (const auto& each : cases) {
        press(each.handler);
        EXPECT_TRUE(StoreController::isOpen()) << each.handler;
        EXPECT_TRUE((store().*each.page)->activeSelf()) << each.handler;
        // Forced, because an ordinary close of the coin page may ask about free coins and keep the
        // store open for the next row.
        store().hide(true);
    }
}

// An offer in the synced data must still give an empty page. The RATE offer carries 700 coins, yet
// no type finds a card and each type is worth 0.
TEST_F(StoreTest, FreeOffersBecomeNoCardsAndTheMenuHearsOfEachRebuild) {
    int rebuilt = 0;
    StoreController::offersChanged.add(&Scene::root(), [&] { ++rebuilt; });
    app::ApplicationController::instance()->syncedData.freeOffers = {
        {.offerType = app::FreeOfferType::RATE, .coins = 700}};
    StoreController::display(StoreTypes::Free);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(store().noOffersLeftGO->activeSelf());
    for (const auto type : engine::enumMembers<app::FreeOfferType>()) {
        EXPECT_FALSE(store().getOfferWithType(type));
        EXPECT_EQ(store().getCoinsForOfferType(type), 0);
    }
    const int coins = DataController::coins();
    // The balance is taken just before leaving, so a reward paid on the way back would show as a
    // difference.
    away(30);
    frames(2);
    EXPECT_EQ(DataController::coins(), coins) << "with no offer started, a return pays nothing";
    EXPECT_GE(rebuilt, 2) << "a return to the game rebuilds the list";
}

// The flag has to be set before the main menu loads, as it is read while that menu starts. It is
// cleared once used, so a later start does not open the store again.
TEST_F(StoreTest, AStartFromTheRaceWithTheStoreFlagOpensTheCoinPageOverAnUnshownHome) {
    app::ApplicationController::shouldForwardToStore = true;
    Scene::load("mainmenu");
    awaitScene("mainmenu");
    frames(2);
    EXPECT_TRUE(StoreController::isOpen());
    EXPECT_TRUE(store().coinsTabGO->activeSelf());
    // The menu's state is still the home screen, as the store lies over it without replacing it.
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_FALSE(*app::ApplicationController::shouldForwardToStore);
    // No start-up action may be left waiting behind the store.
    EXPECT_TRUE(menus::MenuController::instance()->startupActions.empty());
}

// Checks two ways from the map into the store: a purchase the player cannot afford leads to the
// coins, and the VIP requirement leads to the VIP page.
TEST_F(StoreTest, TheMapSendsThoseShortOfCoinsAndTheCustomRacesVipRequirementToTheStore) {
    press("MenuController.buttonPlaynowClicked");
    step(0.5);
    ASSERT_EQ(menuState(), "MODESELECT");
    auto& map = *modes::MapController::instance();
    // Removing the whole balance makes the weather too dear at whatever price it has, so the popup
    // must offer the store.
    DataController::removeCoins(DataController::coins(), app::CoinTransactionType::LEVELPURCHASE);
    app::ApplicationController::currentWeatherType = app::WeatherType::Night;
    map.buttonBuyWeather();
    frames(2);
    press("PopupController.button", term("yes"));
    EXPECT_TRUE(StoreController::isOpen());
    EXPECT_TRUE(store().coinsTabGO->activeSelf());
    store().hide(true);

    map.goToVIPPanel();
    EXPECT_TRUE(store().vipTabGO->activeSelf());
}

}  // namespace
