/*
 * Plays the end of a run against the live result screen and checks what it pays, shows and
 * records. Each test sets up a finished ride with fixed figures, ends it through the game or the
 * screen, then compares coins, labels and visible buttons. Coins, records, win flags and the
 * custom game flag live in static state, so tests read the balance first and compare differences,
 * and loops close the screen before the next case. Mode-specific flags are set after the ride is
 * prepared and before the result is displayed, because the payout is worked out at that moment.
 */
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/native.h"
#include "engine/ui/ui.h"
#include "menus/navigation/popup_controller.h"
#include "modes/achievements/achievements.h"
#include "modes/multiplayer/multiplayer_ui_controller.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"
#include "race/end/game_over_controller.h"
#include "run_fixture.h"
#include "services/analytics/analytics.h"

namespace {

using app::DataController, app::GameType, app::WeatherType;
using race::GameController, race::GameOverController;

// Fixture that supplies the finished ride. Most expected amounts below follow from its figures:
// 223 score coins and 450 for the rows make 673.
class EndOfRun : public RunTest {
protected:
    // Looks the controller up on each call, so no test holds a pointer across a scene change.
    // There must be an instance by then, since the result is dereferenced unchecked.
    static GameOverController& screen() { return *GameOverController::instance(); }
    static modes::RacingController& racing() { return *modes::RacingController::instance(); }

    static std::string text(const Ref<ui::Text>& label) { return label.get()->text(); }
    // Asks for activity through the whole hierarchy, so a node under a hidden parent counts as
    // hidden even if its own flag is on.
    static bool shown(const Ref<Node>& node) { return node.get()->activeInHierarchy(); }

    /// 2.0 km, 12,345 points, 10 near passes and 5 s of high speed, on a map whose every race
    /// offers 1,000 coins and 200 XP.
    static void rideThrough(GameType type, WeatherType weather = WeatherType::Day) {
        // The mode is entered first and the figures are written afterwards, so nothing done on
        // entry can overwrite them. Tests that need another prize or race type must likewise
        // change it after this call.
        go(type);
        app::ApplicationController::currentWeatherType = weather;
        // With equal prizes throughout the map, the expected share does not depend on which race
        // is picked for it.
        for (auto& race : racing().currentMap().races) {
            race.prizeCoin = 1000;
            race.prizeXP = 200;
        }
        // Counted in metres: 2000 is shown as "2.0 KM" and stored as a distance record of 2.0.
        parkedBike(false).totalDistance = 2000;
        GameController::selfScore = 12345;
        GameController::finalNearPassCount = 10;
        GameController::finalHighspeedDuration = 5;
        GameController::finalMaxSpeed = 131.7f;
    }
};

TEST_F(EndOfRun, AFreeRidePaysItsScoreAShareOfTheMapsPrizeAndItsRows) {
    rideThrough(GameType::FreeRide);
    // The balance carries over from whatever was saved before, so payouts are checked as a
    // difference from this value.
    const int coins = DataController::coins();
    game().displayGameOver();

    ASSERT_TRUE(*GameOverController::isOpen);
    EXPECT_EQ(screen().scoreCoins, 223);  // 123 of the score, a tenth of 1,000
    EXPECT_EQ(screen().totalCoins, 673);  // and 200 distance, 200 near passes, 50 high speed
    EXPECT_EQ(DataController::coins(), coins + 673);
    // The 60 is 30% of the map's 200 XP prize; the other 40 is earned by the ride itself.
    EXPECT_EQ(screen().earnedXP, 40 + 60);
    EXPECT_EQ(text(screen().totalCoinsLabel), "673©");
    EXPECT_EQ(text(screen().distancePointsLabel), "2.0 KM");
    // A day ride has a gain of exactly 1, so there is no badge to show.
    EXPECT_FALSE(shown(screen().gainMultiplierGO));
    EXPECT_FALSE(shown(screen().nextButton));
    EXPECT_TRUE(shown(screen().restartButton));

    EXPECT_EQ(DataController::highscore(), 12345);
    step(1);
    EXPECT_TRUE(shown(screen().newHighScoreGO));
    // The speed record keeps whole units, and 131.7 is cut to 131 instead of being rounded to 132.
    EXPECT_EQ(DataController::highscoreForSpeed(), 131);
    EXPECT_FLOAT_EQ(DataController::getCustomRaceMaxDistance(app::LevelType::Village), 2.0f);
    EXPECT_THAT(services::Analytics::eventLog->back(), testing::HasSubstr(R"("near_miss":"10")"));
}

// Equalling the record is not enough: 12,345 against 12,345 leaves the value as it is and shows no
// stamp.
TEST_F(EndOfRun, OnlyAScoreAboveTheRecordReplacesItAndGetsTheStamp) {
    const struct {
        int record, after;
        bool stamp;
    } cases[] = {{12344, 12345, true}, {12345, 12345, false}, {20000, 20000, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.record);
        DataController::highscore(each.record);  // which only ever raises it, hence the order
        rideThrough(GameType::FreeRide);         // 12,345 points
        game().displayGameOver();
        step(1);  // the stamp lands in the first half second
        EXPECT_EQ(DataController::highscore(), each.after);
        EXPECT_EQ(shown(screen().newHighScoreGO), each.stamp);
        // Closes the result so that the next case starts from a new ride and can pay and stamp
        // again.
        game().restartButtonClicked();
    }
}

// Samples the counting labels at three moments: before any time passes, at 0.5 s and at 1.7 s. The
// middle sample must catch the distance row strictly between its start and end values, so changing
// the delays or durations of the animation means choosing these steps again.
TEST_F(EndOfRun, TheRowsCountUpAFifthOfASecondApart) {
    rideThrough(GameType::FreeRide);
    game().displayGameOver();
    EXPECT_EQ(text(screen().nearpassCoinsLabel), "+0©");
    step(0.5);  // the distance is a fifth of its way, near passes have not begun
    EXPECT_EQ(text(screen().scoreCoinsLabel), "223©");
    EXPECT_NE(text(screen().distanceCoinsLabel), "+0©");
    EXPECT_NE(text(screen().distanceCoinsLabel), "+200©");
    EXPECT_EQ(text(screen().nearpassCoinsLabel), "+0©");
    step(1.2);
    EXPECT_EQ(text(screen().nearpassCoinsLabel), "+200©");
    EXPECT_EQ(text(screen().frontliftCoinsLabel), "+0©");  // nothing to count
}

// The gain applies once, to the sum: 673 x 1.2 = 807.6, cut to 807. The near-pass row still reads
// 200 and not 240, so the visible rows do not add up to the total; the "+20%" badge accounts for
// the difference.
TEST_F(EndOfRun, ANightRideCarriesItsGainInTheTotalAlone) {
    rideThrough(GameType::FreeRide, WeatherType::Night);
    game().displayGameOver();
    EXPECT_EQ(screen().totalCoins, 807);
    EXPECT_EQ(screen().nearpassCoins, 200);
    EXPECT_TRUE(shown(screen().gainMultiplierGO));
    EXPECT_EQ(text(screen().gainMultiplierLabel), "+20%");
}

TEST_F(EndOfRun, ARunPaysOnceHoweverOftenItEnds) {
    rideThrough(GameType::FreeRide);
    const int coins = DataController::coins();
    // Four routes to the result follow one another: the normal end, a direct display, a crash, and
    // the screen's own method. The steps between let delayed work run, so a late second payout
    // would show up in the balance.
    game().endGame();
    step(1.2);
    game().displayGameOver();
    game().playerMadeCrash(race::CollisionType::FRONT);
    screen().displayGameOverScreen();
    step(1.2);
    EXPECT_EQ(DataController::coins(), coins + 673);

    game().restartButtonClicked();
    EXPECT_FALSE(*GameOverController::isOpen);
}

// The reward equals the run's total, so the balance ends at twice 673 above the start. The second
// completion call must add nothing, because the same video may be reported more than once.
TEST_F(EndOfRun, TheVideoPaysTheRunsCoinsOnceMore) {
    rideThrough(GameType::FreeRide);
    const int coins = DataController::coins();
    game().displayGameOver();
    // The offer is written without a thousands separator, unlike the total label, which reads
    // "1,346©" after the reward.
    EXPECT_EQ(text(screen().multipliedRewardLabel), "1346©");
    screen().rewardedCompleted();
    screen().rewardedCompleted();
    EXPECT_EQ(DataController::coins(), coins + 2 * 673);
    EXPECT_EQ(text(screen().totalCoinsLabel), "1,346©");
    EXPECT_FALSE(shown(screen().watchAndMultiplyButton));
}

TEST_F(EndOfRun, AVideoTurnedDownOrMissingPaysNothingMore) {
    rideThrough(GameType::FreeRide);
    const int coins = DataController::coins();
    game().displayGameOver();
    screen().closeWatchAndMultiply();
    EXPECT_FALSE(shown(screen().watchAndMultiplyButton));
    // Turning the offer down also writes this saved time stamp; the default of 0 would mean it had
    // not been stored.
    EXPECT_NE(engine::Pref<int>("interstitialTimeStamp", 0).get(), 0);

    screen().rewardedClosed("");
    // The popup is looked for after a short step, not directly after the callback.
    step(0.1);
    EXPECT_TRUE(menus::PopupController::isOpen());
    EXPECT_EQ(menus::PopupController::instance()->activeButtons.size(), 1u);
    EXPECT_EQ(DataController::coins(), coins + 673);
}

// Ends the same kind of race lost and then won. In a race scoreCoins holds the prize, so the
// 12,345 points bring no coins: a win totals 1000 + 450 and a loss 450. The score record stays
// untouched either way.
TEST_F(EndOfRun, ARaceShowsNextOnceWonAndRestartWithTheUpgradeHintOnceLost) {
    for (bool won : {false, true}) {
        rideThrough(GameType::Racing, WeatherType::Night);
        racing().currentRacingType = app::RacingType::NormalRacing;
        // Marks the current race as the one still to be won; with a later id here, even a win
        // would pay no prize.
        racing().lastPlayedRaceID = racing().currentRace()->id;
        modes::RacingUIController::isWin = won;
        const int coins = DataController::coins();
        const int best = DataController::highscore();
        game().displayGameOver();
        EXPECT_EQ(shown(screen().nextButton), won);
        EXPECT_EQ(shown(screen().restartButton), !won);
        EXPECT_EQ(shown(screen().upgradeCarGO), !won);
        EXPECT_EQ(screen().scoreCoins, won ? 1000 : 0);
        EXPECT_EQ(DataController::coins(), coins + screen().totalCoins);
        EXPECT_EQ(screen().totalCoins, (won ? 1000 : 0) + 450);  // no gain at night in races
        EXPECT_EQ(DataController::highscore(), best);
        game().restartButtonClicked();
    }
}

// Unlike a race, a duel offers the next button after a loss too, so the upgrade hint is what tells
// the two outcomes apart.
TEST_F(EndOfRun, ALostDuelHintsAtAnUpgradeAndAWonOneDoesNot) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        rideThrough(GameType::Multiplayer);
        modes::MultiPlayerUIController::isWin = won;
        game().displayGameOver();
        EXPECT_TRUE(shown(screen().nextButton));
        EXPECT_EQ(shown(screen().upgradeCarGO), !won);
        if (!won) keepPicture("duel_lost_end_of_run");
        screen().hideGameOverScreen();
    }
}

TEST_F(EndOfRun, ARestartTakesThePublishersBannerAwayWithTheScreen) {
    rideThrough(GameType::FreeRide);
    game().displayGameOver();
    // Discards the calls recorded so far, so a hideBanner found below can come only from the
    // restart.
    takeCalls();
    game().restartButtonClicked();
    EXPECT_FALSE(shown(screen().container));
    bool hidden = false;
    for (const auto& call : takeCalls()) hidden |= call.method == "hideBanner";
    EXPECT_TRUE(hidden);
}

TEST_F(EndOfRun, ARaceWonAgainPaysOnlyItsRowsAndABonusOnlyOnce) {
    rideThrough(GameType::Racing);
    racing().currentRacingType = app::RacingType::NormalRacing;
    // A reference, so the bonus is set on the map's own race, which the result screen reads.
    modes::RaceData& race = *racing().currentRace();
    race.bonusType = app::RaceBonusType::WhenDoNotCrash;
    race.bonusCoin = 250;
    // A last played id beyond this race makes it one that was already won, which takes the prize
    // to 0 and leaves the bonus to be paid by itself.
    racing().lastPlayedRaceID = race.id + 1;
    modes::RacingUIController::isWin = modes::RacingUIController::isBonusWin = true;
    game().displayGameOver();
    EXPECT_EQ(screen().scoreCoins, 0);
    EXPECT_EQ(screen().raceBonusCoins, 250);
    EXPECT_EQ(text(screen().raceBonusCoinsLabel), "+250©");
    step(1);  // the tick lands on the race's row, which stays level with the others
    EXPECT_TRUE(shown(screen().raceBonusGO));
    ASSERT_TRUE(shown(screen().prizeGO));
    EXPECT_EQ(screen().prizeGO->localEulerAngles().z, 0);
    game().restartButtonClicked();

    // Ends the race again without preparing a new ride. The bonus has been paid once, so the row
    // falls to 0 and its label loses the plus sign.
    game().displayGameOver();
    EXPECT_EQ(screen().raceBonusCoins, 0);
    EXPECT_EQ(text(screen().raceBonusCoinsLabel), "0©");
}

TEST_F(EndOfRun, AWonCustomRacePaysThePrizeItWasSetUpFor) {
    rideThrough(GameType::Racing);
    racing().currentRacingType = app::RacingType::Customized;
    racing().customizedRace.prizeCoin = 640;
    // An id three further on would withhold the prize of a normal race; a customized race ignores
    // it and pays its own 640, not the map's 1,000.
    racing().lastPlayedRaceID = racing().customizedRace.id + 3;
    modes::RacingUIController::isWin = true;
    game().displayGameOver();
    EXPECT_EQ(screen().scoreCoins, 640);
}

/// The platform's store answers with its prices, or with a purchase.
void platform(const std::string& method, const std::string& payload) {
    // Goes in by receiver name, method name and a text payload, the route by which native
    // callbacks reach the game, so parsing of the JSON is exercised as well.
    engine::Native::send("VantorelManager", method, payload);
}

// Follows the sale from offer to unlock. The button reads plain "Buy" until the store's inventory
// supplies a price, and the purchase answer clears the lock and leads back to the main menu. Each
// answer gets two frames to take effect before anything is checked.
TEST_F(EndOfRun, ALockedCustomGameSellsTheModeAtThePlatformsPriceAndGoesHomeOnceBought) {
    rideThrough(GameType::FreeRide);
    // The offer needs both this flag and the lock, set before the result is displayed, because the
    // choice between restart and buy is made then.
    GameController::customizedGame = true;
    DataController::customizableModeLocked(true);
    game().displayGameOver();
    EXPECT_FALSE(shown(screen().restartButton));
    ASSERT_TRUE(shown(screen().buyButton));
    EXPECT_EQ(text(screen().buyPriceLabel), "Buy");

    platform("queryInventorySucceeded", R"({"purchases":[],"skus":[{"productId":)"
                                        R"("vlt.customizable_mode","price":"$2.99"}]})");
    frames(2);
    EXPECT_EQ(text(screen().buyPriceLabel), "Buy $2.99");
    keepPicture("end_of_run");
    press("GameOverController.buttonBuyClicked");
    platform("purchaseSucceeded",
             R"({"productId":"vlt.customizable_mode","developerPayload":"nonconsume"})");
    frames(2);
    EXPECT_FALSE(DataController::customizableModeLocked());
    awaitScene("mainmenu");
}

// The first two cases each drop one condition, the lock or the custom game. The last two keep both
// and change the mode, showing that races and duels make no offer even then.
TEST_F(EndOfRun, OnlyACustomGameOnTheLockedModeOffersIt) {
    const struct {
        GameType mode;
        bool custom, locked;
    } cases[] = {{GameType::FreeRide, true, false},
                 {GameType::FreeRide, false, true},
                 {GameType::Racing, true, true},
                 {GameType::Multiplayer, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(enumName(each.mode));
        rideThrough(each.mode);
        GameController::customizedGame = each.custom;
        DataController::customizableModeLocked(each.locked);
        game().displayGameOver();
        EXPECT_FALSE(shown(screen().buyButton));
        game().restartButtonClicked();
    }
}

TEST_F(EndOfRun, AVideoThatDidNotPlayThroughSaysSorryAndOneThatDidPaysTwice) {
    rideThrough(GameType::FreeRide);
    game().displayGameOver();
    ASSERT_TRUE(shown(screen().watchAndMultiplyButton));
    // A video that was not finished withdraws the offer and opens an apology, without any payment.
    screen().OnRewardedAdFinished(false);
    frames(2);
    EXPECT_FALSE(shown(screen().watchAndMultiplyButton));
    ASSERT_TRUE(menus::PopupController::isOpen());
    const auto popup = menus::PopupController::instance();
    EXPECT_EQ(popup->titleLabel->text(), app::term("sorry"));
    EXPECT_EQ(popup->messageLabel->text(), "暂未有可用广告，请稍后重试~！");
    int buttons = 0;
    // Counts the popup's live controls by handler, which confirms a single button to press.
    for (const auto& control : controls()) buttons += control.handler == "PopupController.button";
    EXPECT_EQ(buttons, 1);
    press("PopupController.button");

    // Read again here, so the difference covers the finished video alone: another 673, taking the
    // label to 1,346.
    const int coins = DataController::coins();
    screen().OnRewardedAdFinished(true);
    EXPECT_EQ(DataController::coins(), coins + screen().totalCoins);
    EXPECT_EQ(text(screen().totalCoinsLabel), "1,346©");
}

TEST_F(EndOfRun, TheGarageButtonBearsABikeAndNotTheSettingsGear) {
    rideThrough(GameType::Racing);
    modes::RacingUIController::isWin = false;
    game().displayGameOver();
    ASSERT_TRUE(shown(screen().upgradeCarGO));
    std::string icon;
    // Walks every node under the hint and keeps the text set in the icon font. Nodes without a
    // text component give null and are skipped, and if several icons existed the last one visited
    // would win.
    screen().upgradeCarGO.get()->forEach([&](Node& part) {
        auto* text = part.get<ui::Text>();
        if (text && text->style().font == ui::Font::Icons) icon = text->text();
    });
    EXPECT_EQ(icon, "\ue9f9");  // two wheels; the gear "\ue8b8" opens the settings
}

TEST_F(EndOfRun, ARestartTakesTheNativeBannerAwayBeforeAskingForTheDefaultOne) {
    step(30);  // past the publisher's first delay for ads
    rideThrough(GameType::FreeRide);
    game().displayGameOver();
    takeCalls();
    // Raises the restart event directly, without the button, so the order checked is that of the
    // event's own listeners.
    GameController::gameRestarted.raise();
    std::vector<std::string> banners;
    for (const auto& call : takeCalls()) {
        // Other native calls may come in between, so just the two banner calls are kept. The match
        // below then fixes both their order and their number: one hide, then one show.
        if (call.method == "hideBanner" || call.method == "showBanner")
            banners.push_back(call.method);
    }
    EXPECT_THAT(banners, testing::ElementsAre("hideBanner", "showBanner"));
}

}  // namespace

namespace {

/// The HUD, which held the popup during the ride, is hidden with the result.
TEST_F(EndOfRun, APopupIsSeenOverTheResultAndOverTheNextRide) {
    // Opens a popup, checks it and hides it again, so the second use starts with none open. Being
    // open is not proof of being seen: the container must also be active in the hierarchy, which
    // fails when a parent is hidden.
    const auto popupShows = [this](const char* when) {
        SCOPED_TRACE(when);
        menus::PopupController::display("?", "?");
        step(0.1);
        ASSERT_TRUE(menus::PopupController::isOpen());
        EXPECT_TRUE(menus::PopupController::instance()->container->activeInHierarchy());
        menus::PopupController::hide();
    };
    rideThrough(GameType::FreeRide);
    game().displayGameOver();
    popupShows("over the result");
    game().restartButtonClicked();
    popupShows("over the next ride");
}

}  // namespace
