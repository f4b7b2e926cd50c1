/*
 * Takes the menu's two timed offers, the promotion and the starter pack, from their appearance to
 * purchase or expiry, and checks the popup that announces a lent bike. A promotion is put into the
 * synced data and the menu is loaded again, which fetches its picture from a loopback server owned
 * by the fixture. The starter pack's window is steered through the stored install time stamp
 * instead. Purchases follow one order: the inventory arrives, buy is pressed, then the test feeds
 * in the store's failure or success.
 */
#include "app/utilities.h"
#include "engine/platform/system.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "menus/store/offer_popups.h"
#include "store_fixture.h"
#include "support/loopback_server.h"

namespace {

using app::DataController, app::term;
using menus::PromotionController, menus::StarterPackController;

/// A banner of the kind that a promotion shows, as a PNG.
std::string bannerPicture(int width, int height) {
    // The last argument is both the height of the circle's centre and its radius, so the circle
    // touches the top edge: at 900 by 420 it is centred on 675, 140 with radius 140. The divisions
    // are whole-number ones.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
        <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
        <stop offset="0" stop-color="#ff7a18"/><stop offset="1" stop-color="#6a1b9a"/>
        </linearGradient></defs><rect width="{0}" height="{1}" fill="url(#g)"/>
        <circle cx="{2}" cy="{3}" r="{3}" fill="#ffd34d" fill-opacity="0.8"/></svg>)svg",
        width, height, width * 3 / 4, height / 3);
    return engine::render::Bitmap::fromSvg(svg)->encodePng();
}

class PromotionTest : public StoreTest {
protected:
    // As a member of the fixture it is listening before SetUp runs and stays up through the test.
    // Paths it does not know get a 404.
    LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.path == "/banner.png") return {200, bannerPicture(900, 420)};
        if (request.path == "/huge.png") return {200, bannerPicture(3000, 16)};
        if (request.path == "/page.html") return {200, "<html>no picture</html>"};
        return {404, ""};
    }};

    // Each call builds a new, equal offer. That a fresh copy answers isPromoted with true after a
    // purchase shows that the answer comes from what was recorded, not from the object.
    app::Promotion promotion(std::string picturePath = "/banner.png") const {
        return {.id = "spring",
                .imageURL = server.url(picturePath),
                .coins = 5000,
                .tickets = 3,
                .duration = 600,
                .carModel = "wren_150",
                .noAD = true,
                .SKU = "vlt.promo_spring",
                .oldSKU = "vlt.promo_spring_old",
                .price = "$2.99",
                .oldPrice = "$5.99"};
    }

    /// The menu starts again with this promotion in the settings.
    void startMenuWith(const app::Promotion& offered) {
        // Must come before the load, as the menu takes up its promotions while it starts.
        app::ApplicationController::instance()->syncedData.promotions = {offered};
        Scene::load("mainmenu");
        awaitScene("mainmenu");
        // The result is left unchecked because some tests expect no promotion; for them the wait
        // simply runs out.
        stepUntil([] { return PromotionController::isOpen(); }, 3);
    }

    static PromotionController& popup() { return *PromotionController::instance(); }
};

TEST_F(PromotionTest, ItsPictureComesOverHttpAndItPaysOnceAndIsShownOnce) {
    startMenuWith(promotion());
    ASSERT_TRUE(PromotionController::isOpen());
    // ASSERT, because the next line dereferences the texture.
    ASSERT_TRUE(popup().image->texture());
    EXPECT_EQ(popup().image->texture()->width(), 900);
    EXPECT_EQ(popup().priceLabel->text(), "$2.99");
    EXPECT_EQ(popup().oldPriceLabel->text(), "$5.99");
    EXPECT_EQ(popup().box->size(), PromotionController::boxWithPrice);
    EXPECT_TRUE(popup().bottomGO->activeSelf());
    // 600 seconds is 10:00, and one second has been counted off by the time the popup is up.
    EXPECT_EQ(popup().timeLeftLabel->text(), "09:59");
    keepPicture("promotion");

    const int coins = DataController::coins(), tickets = DataController::tickets();
    inventoryArrives();
    press("PromotionController.buttonBuyClicked");
    purchaseFails("Card declined");
    EXPECT_EQ(popupMessage(), "Card declined");
    EXPECT_TRUE(PromotionController::isOpen()) << "a failure keeps the promotion open";
    EXPECT_FALSE(promotion().isPromoted());
    menus::PopupController::hide();

    press("PromotionController.buttonBuyClicked");
    // The same success is told twice on purpose: the coins must rise by 5000, not 10000.
    purchaseSucceeds("vlt.promo_spring");
    purchaseSucceeds("vlt.promo_spring");
    EXPECT_EQ(DataController::coins(), coins + 5000);
    EXPECT_EQ(DataController::tickets(), tickets + 3);
    EXPECT_TRUE(DataController::isCarPurchased("wren_150"));
    EXPECT_TRUE(DataController::adFree());
    EXPECT_FALSE(PromotionController::isOpen());
    EXPECT_TRUE(promotion().isPromoted());

    startMenuWith(promotion());
    EXPECT_FALSE(PromotionController::isOpen()) << "shown once, for good";
}

TEST_F(PromotionTest, APictureThatCannotBeShownPassesTheTurnAndWaitsForTheNextStart) {
    // The server is asked for the first three: a page that is no picture, a picture 3000 wide and
    // a 404. The last two have other schemes and send no request, hence the count of 3 after the
    // loop.
    for (const std::string& address :
         {server.url("/page.html"), server.url("/huge.png"), server.url("/gone.png"),
          std::string{"ftp://127.0.0.1/banner.png"}, std::string{"file:///etc/hostname"}}) {
        app::Promotion offered = promotion();
        offered.imageURL = address;
        startMenuWith(offered);
        step(1);
        EXPECT_FALSE(PromotionController::isOpen()) << address;
        // Left unmarked, so the offer can still be shown at a later start.
        EXPECT_FALSE(offered.isPromoted()) << address;
        // An empty list means that the failed picture did not hold up the actions queued behind
        // it.
        EXPECT_TRUE(menus::MenuController::instance()->startupActions.empty()) << address;
    }
    EXPECT_EQ(server.requests().size(), 3u) << "only http and https are asked";
}

TEST_F(PromotionTest, ABikeThatIsNotInTheCataloguePaysTheRest) {
    app::Promotion offered = promotion();
    offered.carModel = "no_such_bike";
    // With noAD off the purchase must not remove the adverts, which the adFree check below tests.
    offered.noAD = false;
    startMenuWith(offered);
    const int coins = DataController::coins(), bikes = DataController::getPurchasedCarCount();
    inventoryArrives();
    press("PromotionController.buttonBuyClicked");
    purchaseSucceeds(offered.SKU);
    EXPECT_EQ(DataController::coins(), coins + 5000);
    // The unknown model adds no bike to the count, while the coins are still paid.
    EXPECT_EQ(DataController::getPurchasedCarCount(), bikes);
    EXPECT_FALSE(DataController::adFree());
    EXPECT_TRUE(offered.isPromoted());
}

TEST_F(PromotionTest, AStorePageHasNoPriceAndItsButtonOpensThePage) {
    app::Promotion offered = promotion();
    // A market address turns the offer from a purchase into a link: the box takes its size without
    // a price, the bottom part is hidden and no inventory is needed.
    offered.marketURL = "market://details?id=mobi.vantorel.other";
    std::vector<std::string> opened;
    // The listener holds the vector by reference, so the vector is declared first.
    engine::System::urlOpened.add(&Scene::root(),
                                  [&](const std::string& url) { opened.push_back(url); });
    startMenuWith(offered);
    EXPECT_EQ(popup().box->size(), PromotionController::boxWithoutPrice);
    EXPECT_FALSE(popup().bottomGO->activeSelf());
    press("PromotionController.buttonBuyClicked", "picture");
    EXPECT_THAT(opened, testing::ElementsAre(offered.marketURL));
    EXPECT_FALSE(PromotionController::isOpen());
    // Opening the page counts as shown, just as a purchase does.
    EXPECT_TRUE(offered.isPromoted());
}

TEST_F(PromotionTest, ItCountsMinutesAndSecondsAndClosesItselfWhenTimeIsUp) {
    app::Promotion offered = promotion();
    offered.duration = 3700;
    startMenuWith(offered);
    // 3700 seconds is 1:01:40. One second has been counted off, and dropping the hour from 1:01:39
    // leaves 01:39.
    EXPECT_EQ(popup().timeLeftLabel->text(), "01:39") << "the hour is not shown";
    // Sets the shared counter directly, to spare an hour of stepping. Each step of 1.1 carries it
    // just past one tick: 3, 2, 1, then 0, which closes the popup.
    PromotionController::timeLeft = 3;
    step(1.1);
    EXPECT_EQ(popup().timeLeftLabel->text(), "00:02");
    step(1.1);
    EXPECT_EQ(popup().timeLeftLabel->text(), "00:01");
    step(1.1);
    EXPECT_FALSE(PromotionController::isOpen());
    EXPECT_TRUE(offered.isPromoted());
}

class StarterPackTest : public StoreTest {
protected:
    static StarterPackController& pack() { return *StarterPackController::instance(); }
    // Dereferences the pack unchecked, so the synced data must hold a starter pack.
    static const app::StarterPackData& offered() {
        return *app::ApplicationController::instance()->syncedData.starterPack;
    }
    static bool iconShown() {
        return menus::MenuController::instance()->starterPackIconGO->activeInHierarchy();
    }
};

TEST_F(StarterPackTest, ItCountsDownFromTheInstallOnTheHomeAndPaysOnce) {
    // Pins the length at 48 hours, on which the "47:59" below rests.
    ASSERT_EQ(offered().duration, 172800);
    EXPECT_TRUE(iconShown());
    // Only hours and minutes are compared, since the seconds depend on how long the start took.
    EXPECT_EQ(pack().iconTimeLeftLabel->text().substr(0, 5), "47:59") << "hours past a day";
    press("StarterPackController.display");
    frames(2);
    ASSERT_TRUE(StarterPackController::isOpen());
    EXPECT_EQ(pack().coinLabel->text(), term("bonus_coin", "60,000"));
    EXPECT_EQ(pack().ticketLabel->text(), term("bonus_ticket", 10));
    EXPECT_EQ(pack().priceLabel->text(), "$4.99");
    EXPECT_EQ(pack().oldPriceLabel->text(), "$9.99");
    EXPECT_EQ(pack().ribbonLabel->text(), term("discount", 50));
    EXPECT_TRUE(pack().carImage->texture()) << "the bike's picture";

    // Before the inventory has arrived a buy brings just the not-ready message. After it, the same
    // press starts a purchase that can fail or succeed.
    press("StarterPackController.buttonBuyClicked");
    EXPECT_EQ(popupMessage(), term("payment_notready"));
    menus::PopupController::hide();
    inventoryArrives(R"({"productId":"vlt.starter_pack","price":"4,99 €"})");
    press("StarterPackController.buttonBuyClicked");
    purchaseFails("Busy");
    EXPECT_EQ(popupMessage(), "Busy");
    EXPECT_TRUE(StarterPackController::isOpen());
    menus::PopupController::hide();

    const int coins = DataController::coins(), tickets = DataController::tickets();
    press("StarterPackController.buttonBuyClicked");
    purchaseSucceeds(StarterPackController::sku);
    purchaseSucceeds(StarterPackController::sku);
    EXPECT_EQ(DataController::coins(), coins + 60000);
    EXPECT_EQ(DataController::tickets(), tickets + 10);
    EXPECT_TRUE(DataController::isCarPurchased("vesper_800n"));
    EXPECT_EQ(DataController::lastSelectedCarModel(), "vesper_800n");
    // A stamp of 1 marks the offer as finished: the icon stays hidden and displayStarterPackIcon
    // leaves the stamp alone, as the table of stamps further down shows.
    EXPECT_EQ(DataController::installTimeStamp(), 1);
    EXPECT_FALSE(StarterPackController::isOpen());
    EXPECT_FALSE(iconShown());
}

TEST_F(StarterPackTest, AStoreWithNoOldPriceLeavesItEmpty) {
    // This inventory has a price but no old price, so the label is emptied and does not keep the
    // "$9.99" shown before an inventory comes.
    inventoryArrives(R"({"productId":"vlt.starter_pack","price":"4,99 €"})");
    StarterPackController::display();
    frames(2);
    EXPECT_EQ(pack().priceLabel->text(), "4,99 €");
    EXPECT_EQ(pack().oldPriceLabel->text(), "");
}

TEST_F(StarterPackTest, TheEndOfTheWindowClosesTheOfferAndOpensTheNextFiveDurationsLater) {
    const int now = app::Utilities::utcTimestamp();
    // The window lasts one duration from the stamp, so this one has two seconds left and the step
    // of 3 below runs past its end.
    DataController::installTimeStamp(now - offered().duration + 2);
    StarterPackController::display();
    frames(2);
    ASSERT_TRUE(StarterPackController::isOpen());
    step(3);
    EXPECT_FALSE(StarterPackController::isOpen());
    EXPECT_FALSE(iconShown());
    // Counted from the end of the window, now + 2: five times 172800 seconds is ten days. The
    // tolerance takes up the time that the test itself uses.
    EXPECT_NEAR(DataController::installTimeStamp(), now + 2 + 5 * offered().duration, 2);
}

TEST_F(StarterPackTest, TheNextWindowOpensOnItsTimeHoweverOftenTheHomeShows) {
    menus::MenuController& menu = *menus::MenuController::instance();
    const int now = app::Utilities::utcTimestamp(), duration = offered().duration;
    const int later = now + 5 * duration;  // where a window that has run out moves
    const struct {
        int stamp;
        bool shown;
        int after;  // once the home has shown twice
    } cases[] = {{now + 1000, false, now + 1000},
                 {now - 10, true, now - 10},
                 {now - duration - 10, false, later},
                 {1, false, 1},
                 {0, false, 0}};
    for (const auto& each : cases) {
        DataController::installTimeStamp(each.stamp);
        // Called twice because the first call may move the stamp. It then lies in the future, and
        // the second call must not move it again.
        menu.displayStarterPackIcon();
        menu.displayStarterPackIcon();
        EXPECT_EQ(iconShown(), each.shown) << each.stamp - now;
        EXPECT_NEAR(DataController::installTimeStamp(), each.after, 2) << each.stamp - now;
    }
}

TEST_F(StoreTest, ALentBikeIsAnnouncedInWholeHoursRoundedToEven) {
    // In hours these are 0.5, 1.5, 2.5 and 10. The halves go to the even neighbour: 0, 2 and 2.
    const struct { int seconds, hours; } cases[] = {{1800, 0}, {5400, 2}, {9000, 2}, {36000, 10}};
    for (const auto& each : cases) {
        services::QuestMilestone milestone;
        // fmt turns the doubled braces into single ones, so only the inner pair takes the seconds,
        // which the JSON carries as a string.
        milestone.rewardData =
            fmt::format(R"({{"freeCar":"talus_250x","freeDuration":"{}"}})", each.seconds);
        app::ApplicationController::instance()->questClaimed(milestone);
        frames(2);
        const auto popup = menus::FreeCarPopupController::instance();
        ASSERT_TRUE(popup->container->activeSelf());
        EXPECT_EQ(popup->messageLabel->text(), term("freecardescription", each.hours));
        EXPECT_TRUE(popup->carTexture->texture());
        press("FreeCarPopupController.buttonCloseClicked");
        EXPECT_FALSE(popup->container->activeSelf());
    }
    // Two calls before a frame has run: the second replaces the first, so the message says 5
    // hours.
    menus::FreeCarPopupController::display("talus_250x", 3);
    menus::FreeCarPopupController::display("wren_150", 5);
    frames(2);
    EXPECT_EQ(menus::FreeCarPopupController::instance()->messageLabel->text(),
              term("freecardescription", 5));
}

}  // namespace
