/*
 * Checks the dates and waits kept for a player: duel resets, bonuses, bikes lent for a time and
 * the pause between interstitials. The clock is simulated and moves only when a test sets it or
 * runs time on, so exact dates and seconds can be expected. Without a date of its own, a test
 * starts at noon on 1 March 2026, which is 1772366400 as a timestamp.
 */
#include "app/synced_data.h"
#include "player_data_fixture.h"

namespace {

using namespace app;

using PlayerDataDates = PlayerDataTest;

TEST_F(PlayerDataDates, OnlineDuelsResetEveryThirdDayFrom2018) {
    const struct {
        int day;
        const char* reset;
    } cases[] = {{1, "2018-01-04"}, {2, "2018-01-04"}, {3, "2018-01-04"}, {4, "2018-01-07"}};
    for (const auto& c : cases) {
        // The hour is well into the day because only the date may count: days 1 to 3 share the
        // reset on the 4th, and the 4th already points to the 7th.
        Calendar::simulate(DateTime::of(2018, 1, c.day, 17, 45));
        EXPECT_EQ(DataController::GetMultiplayerStartDay(), c.reset) << c.day;
        EXPECT_EQ(DataController::multiplayerResetDate(), *DateTime::parse(c.reset));
    }
    // 2981 is 3 * 993 + 2, so the next multiple of three is one day away.
    Calendar::simulate(DateTime::of(2026, 3, 1));  // 2981 days after, a cycle's third day
    EXPECT_EQ(DataController::GetMultiplayerStartDay(), "2026-03-02");
}

TEST_F(PlayerDataDates, ADateIsFixedAtItsFirstReading) {
    EXPECT_EQ(DataController::nextBonusDate(), DateTime::of(2026, 3, 1));
    EXPECT_EQ(Prefs::getString("nextBonusDate"), "2026-03-01");
    EXPECT_EQ(DataController::nextFreePremiumCaseDate(), DateTime::of(2026, 3, 1, 12));
    EXPECT_EQ(Prefs::getString("nextFreePremiumCaseDate"), "2026-03-01T12:00:00");
    EXPECT_EQ(DataController::multiplayerLastParticipateDate(), DateTime::of(2026, 3, 2));
    // Two seconds later the first reading still stands; a date worked out afresh would have moved
    // with the clock.
    run(2);
    EXPECT_EQ(DataController::nextFreePremiumCaseDate(), DateTime::of(2026, 3, 1, 12));
    // The bonus keeps only its day: 9:30 is dropped when it is stored.
    DataController::nextBonusDate(DateTime::of(2026, 3, 2, 9, 30));
    EXPECT_EQ(Prefs::getString("nextBonusDate"), "2026-03-02");
}

TEST_F(PlayerDataDates, TheInstallTimeIsStoredAtTheFirstStart) {
    Scene::create("data").add<DataController>();
    EXPECT_EQ(Prefs::getInt("installTimeStamp"), 1772366400);
    run(5);
    EXPECT_EQ(DataController::installTimeStamp(), 1772366400);
}

TEST_F(PlayerDataDates, AFreeBikeIsOwnedForTheHoursLeft) {
    const int now = 1772366400;
    // Ninety minutes count as 2 hours, rounded up. A time that has passed gives 0 and its key is
    // gone afterwards, while a stored 0 also gives 0 but keeps its key.
    DataController::setCarFreeUntil("a", now + 90 * 60);
    DataController::setCarFreeUntil("b", now - 1);
    DataController::setCarFreeUntil("c", 0);
    EXPECT_EQ(DataController::hoursLeftForFreeCar("a"), 2);
    EXPECT_TRUE(DataController::isCarPurchased("a"));
    EXPECT_EQ(DataController::hoursLeftForFreeCar("b"), 0);
    EXPECT_FALSE(Prefs::hasKey("carFree_b"));
    EXPECT_EQ(DataController::hoursLeftForFreeCar("c"), 0);
    EXPECT_TRUE(Prefs::hasKey("carFree_c"));
    EXPECT_FALSE(DataController::isCarPurchased("c"));
}

TEST_F(PlayerDataDates, InterstitialsWaitTheirIntervalAndTheFirstRaces) {
    SyncedData settings;
    settings.ABinterstitialsMinInterval_2 = 120;
    settings.interstitialsMinInterval = 60;
    settings.interstitialsMinPlay = 3;
    const int now = 100'000;
    const struct {
        int group, shownAgo, races;
        bool allowed;
    } cases[] = {
        {2, 100, 4, false}, {2, 130, 4, true}, {2, 130, 3, false}, {-1, 100, 4, true},
        {0, 50, 4, false},  {5, 61, 4, true},  {2, -10, 0, true},  // the clock went back
    };
    for (const auto& c : cases) {
        EXPECT_EQ(interstitialsAllowed(settings, c.group, now - c.shownAgo, now, c.races),
                  c.allowed)
            << c.group << ", " << c.shownAgo << " s ago, " << c.races << " races";
    }
}

TEST_F(PlayerDataDates, AnInterstitialIsCountedAndTimed) {
    // The device falls in one of the four groups of the interval's test, each with its own wait.
    auto& settings = application().syncedData;
    // All four get the same 30 s, so the result does not depend on the device's group.
    settings.ABinterstitialsMinInterval_1 = settings.ABinterstitialsMinInterval_2 = 30;
    settings.ABinterstitialsMinInterval_3 = settings.ABinterstitialsMinInterval_4 = 30;
    DataController::playCount(1);
    DataController::recordInterstitialDisplay();
    EXPECT_EQ(DataController::adImpressions(), 1);
    EXPECT_EQ(DataController::lastInterstitialDisplayTime(), 1772366400);
    // At exactly 30 s it is still refused: the interval has to be passed, not just reached.
    run(30);
    EXPECT_FALSE(DataController::shouldDisplayInterstitials());
    run(1.1f);
    EXPECT_TRUE(DataController::shouldDisplayInterstitials());
}

}  // namespace
