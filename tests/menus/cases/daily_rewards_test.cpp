/*
 * Checks the two daily rewards: the login calendar of 28 days and the streak of daily races. Table
 * tests feed dates to the two functions that decide the next day, whether it can be claimed and
 * whether one was missed. The screen tests then move the simulated clock, relaunch the game or let
 * midnight pass on an open panel, and read the saved day numbers, balances and cells. Both rewards
 * keep a last claimed day; the calendar's tests also set its next due date, which has to agree
 * with the clock.
 */
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/daily/daily_bonus_controller.h"
#include "menus/daily/daily_login_bonus_controller.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/highlight_controller.h"
#include "modes/racing/racing_controller.h"

namespace {

using app::DataController;
using menus::DailyBonusController, menus::DailyLoginBonusController, menus::MiniGameController;

// A fixed due date at midnight, so the table tests do not depend on the day they run.
const DateTime march1 = DateTime::of(2026, 3, 1);

TEST(DailyStreak, ConsecutiveDaysClimbAMissedOneStartsAgainAndAnEarlierClockWaits) {
    const struct {
        int daysFromDue, lastWon, next;
        bool canClaim, missed;
    } cases[] = {
        {0, 0, 1, true, false},  // first use: the due date reads as today
        {0, 4, 5, true, false},   {-1, 5, 6, false, false},  // won today
        {-3, 5, 6, false, false},                            // the clock set back after a win
        {1, 5, 1, true, true},                               // a day without a win
        {0, 7, 6, true, false},  // past the daily races, the sixth again
    };
    for (const auto& each : cases) {
        // The hour is 15:00 while the due date is midnight, so the rows also show that whole days
        // count: 15 hours late on the due day is not a miss. One day later, a streak of 5 falls
        // back to day 1. With 7 as the last argument, a last win of 7 gives day 6 and not 8.
        const menus::DailyStreak streak = menus::dailyStreak(
            march1.addDays(each.daysFromDue).addHours(15), march1, each.lastWon, 7);
        EXPECT_EQ(streak.nextBonusDayNumber, each.next) << each.daysFromDue << " " << each.lastWon;
        EXPECT_EQ(streak.canClaim, each.canClaim) << each.daysFromDue << " " << each.lastWon;
        EXPECT_EQ(streak.missedADay, each.missed) << each.daysFromDue << " " << each.lastWon;
    }
    const int tickets[] = {1, 1, 1, 1, 2, 3, 3, 3};
    // Days count from 1 and the array from 0. Days 1 to 4 pay one ticket, day 5 two, and from day
    // 6 the pay stays at three.
    for (int day = 1; day <= 8; ++day)
        EXPECT_EQ(DailyBonusController::ticketsForDay(day), tickets[day - 1]);
}

// A miss goes back to the first day of the week in progress: with 13 collected and a last day of
// 13 the next is 8, and with 27 and 27 it is 22. A last day of 0, 28 or 29 sends a miss to day 1.
TEST(LoginCalendar, AMissedDayGoesBackToItsWeekAndNeverPastTheLastDay) {
    const struct {
        int daysFromDue, lastCollected, lastDay, next;
        bool canClaim;
    } cases[] = {
        {0, 0, 0, 1, true},      {0, 6, 7, 7, true},   {0, 28, 29, 1, true},  // starts over
        {-1, 28, 29, 29, false},  // day 28 collected, waiting for tomorrow
        {-2, 3, 4, 4, false},     // the clock set back
        {1, 12, 0, 1, true},      // missed, found as the menu loads
        {1, 6, 6, 1, true},      {1, 7, 7, 8, true},   {1, 13, 13, 8, true},
        {1, 27, 27, 22, true},   {1, 27, 28, 1, true}, {1, 28, 29, 1, true},
    };
    for (const auto& each : cases) {
        const menus::LoginCalendarDay day = menus::loginCalendarDay(
            march1.addDays(each.daysFromDue).addHours(9), march1, each.lastCollected, each.lastDay);
        EXPECT_EQ(day.nextBonusDayNumber, each.next) << each.daysFromDue << " " << each.lastDay;
        EXPECT_EQ(day.canClaim, each.canClaim) << each.daysFromDue << " " << each.lastDay;
        // Being early is never a miss; a date after the due day always is.
        EXPECT_EQ(day.missedADay, each.daysFromDue > 0);
    }
    // bonusForDay counts from 0, so 27 is day 28, the gold case. Index 28 lies past the calendar
    // and must give an empty reward.
    EXPECT_EQ(menus::bonusForDay(27).rewardType, menus::DailyRewardType::DT_GOLDCASE);
    EXPECT_EQ(menus::bonusForDay(28).rewardAmount, 0);
}

/// A player with a bike, whose home start has the start-up popups.
class DailyRewardsTest : public MenuTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the bike and the saved values below are changed on top
        // of what it prepares.
        MenuTest::SetUp();
        firstBike().isPurchased(true);
        DataController::lastSelectedCarModel(firstBike().model);
        DataController::level(12);  // the daily race is open
    }

    /// The next day at noon, in a new process.
    void nextDay(int days = 1) {
        relaunch(86400.0 * days);
        boot();
        step(2.5);  // the logo's splash
        // Every ten days the quests' spotlight opens beside the calendar.
        if (menus::HighlightController::isOpen()) menus::HighlightController::instance()->hide();
    }

    /// Lets the case run out, a won bike's card closed, and leaves its screen.
    void spinToTheEnd() {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // its next line.
        ASSERT_TRUE(stepUntil(
            [] {
                menus::MiniGamePiece* piece = *MiniGameController::activePiece;
                if (piece && piece->button && piece->button->activeInHierarchy()) {
                    piece->closeClicked();
                }
                return !MiniGameController::instance()->isBusy;
            },
            40));
        // Comes after the wait because the back key does nothing while a case runs.
        escape();
    }

    // Days count from 1, the container's children from 0.
    static Node& cell(int day) {
        return DailyLoginBonusController::instance()->container->child(day - 1);
    }
    static bool shown(int day, const char* part) { return cell(day).at(part).activeSelf(); }
};

// Plays 29 days in a row, so that day 29 shows the return to the first: (29 - 1) % 28 + 1 = 1. On
// each day the calendar opens by itself, pays once, and shows the cell as completed when reopened.
TEST_F(DailyRewardsTest, TheCalendarPaysEachDayOnceForFourWeeksAndStartsOver) {
    int casesOpened = 0;
    for (int day = 1; day <= 29; ++day) {
        SCOPED_TRACE(day);
        nextDay();
        ASSERT_TRUE(DailyLoginBonusController::isOpen()) << "day " << day << " greets the player";
        // Read before the claim, to compare with the balances after it.
        const int coins = DataController::coins(), tickets = DataController::tickets();
        const int calendarDay = (day - 1) % 28 + 1;
        EXPECT_TRUE(shown(calendarDay, "current_day"));
        EXPECT_TRUE(shown(calendarDay, "reward") && shown(calendarDay, "rewardIcon"));
        press("DailyLoginBonusController.buttonClaimNowClicked");
        frames(2);
        const menus::DailyLoginBonus reward = menus::bonusForDay(calendarDay - 1);
        const int amount = reward.rewardAmount;
        switch (reward.rewardType) {
            case menus::DailyRewardType::DT_SILVERCASE:
            case menus::DailyRewardType::DT_GOLDCASE:
                ++casesOpened;
                ASSERT_TRUE(MiniGameController::isOpen());
                // Four cases come in one round, and the one on day 28 is the premium one. What a
                // case pays is drawn, so on these days the balances are not compared.
                EXPECT_EQ(MiniGameController::instance()->isPremiumCase, calendarDay == 28);
                spinToTheEnd();
                break;
            case menus::DailyRewardType::DT_SMALLGOLD:
            case menus::DailyRewardType::DT_MEDIUMGOLD:
            case menus::DailyRewardType::DT_BIGGOLD:
                // The three gold types pay tickets, not coins; the types left to the default
                // branch pay coins.
                EXPECT_EQ(DataController::tickets(), tickets + amount) << day;
                break;
            default: EXPECT_EQ(DataController::coins(), coins + amount) << day;
        }
        EXPECT_FALSE(DailyLoginBonusController::isOpen());
        // The claim has closed the panel, so it is opened again from the menu to see that nothing
        // more can be claimed.
        press("MenuController.buttonDailyLoginRewardsClicked");
        frames(2);
        EXPECT_FALSE(canPress("DailyLoginBonusController.buttonClaimNowClicked")) << "once a day";
        EXPECT_TRUE(shown(calendarDay, "completedIcon"));
    }
    EXPECT_EQ(casesOpened, 4);
    EXPECT_EQ(DataController::lastClaimedDailyLoginBonusDayNumber(), 1);
}

TEST_F(DailyRewardsTest, AMissedDayAtStartRestartsTheCalendarAndAnEarlierClockKeepsItsPlace) {
    DataController::lastClaimedDailyLoginBonusDayNumber(12);
    DataController::nextLoginBonusDate(Calendar::today().addDays(1));
    // A miss found at start-up clears the saved day from 12 to 0. On an open panel the fall is
    // softer, to the start of the week, as the test on passing midnights shows.
    nextDay(2);  // tomorrow was due, and it has gone by
    ASSERT_TRUE(DailyLoginBonusController::isOpen());
    EXPECT_EQ(DataController::lastClaimedDailyLoginBonusDayNumber(), 0);
    EXPECT_TRUE(shown(1, "current_day"));
    press("DailyLoginBonusController.buttonClaimNowClicked");

    // The claim made tomorrow the due date, so this clock is four days early. That must neither
    // pay nor count as a miss, and the saved day stays at 1.
    Calendar::simulate(Calendar::now().addDays(-3));  // the device's clock set back
    nextDay(0);
    EXPECT_FALSE(DailyLoginBonusController::isOpen()) << "nothing to collect";
    EXPECT_EQ(DataController::lastClaimedDailyLoginBonusDayNumber(), 1);
}

TEST_F(DailyRewardsTest, MidnightsPassingOnTheOpenCalendarOpenTheNextDayThenMoveBack) {
    DataController::lastClaimedDailyLoginBonusDayNumber(8);
    DataController::nextLoginBonusDate(Calendar::today().addDays(1));
    // Day 8 is collected and the next is due tomorrow, so the calendar does not greet the player
    // and is opened from the menu below.
    nextDay(0);
    press("MenuController.buttonDailyLoginRewardsClicked");
    frames(2);
    ASSERT_TRUE(DailyLoginBonusController::isOpen());
    EXPECT_FALSE(canPress("DailyLoginBonusController.buttonClaimNowClicked"));
    // Three seconds before midnight; the five second step carries the open panel into the next
    // day.
    Calendar::simulate(Calendar::today().addDays(1).addSeconds(-3));
    step(5);
    EXPECT_TRUE(canPress("DailyLoginBonusController.buttonClaimNowClicked")) << "day 9 is due";
    EXPECT_TRUE(shown(9, "current_day"));
    // today() is now day 9's date, so this jumps past a second midnight with day 9 unclaimed. The
    // saved day falls from 8 to 7, the end of the first week, and day 8 becomes the next one
    // again.
    Calendar::simulate(Calendar::today().addDays(1).addSeconds(5));
    step(2);
    EXPECT_EQ(DataController::lastClaimedDailyLoginBonusDayNumber(), 7) << "back to the week";
    EXPECT_TRUE(shown(8, "current_day"));
    EXPECT_TRUE(shown(8, "reward"));
}

TEST_F(DailyRewardsTest, TheDayTurnsAtLocalMidnightInAZoneFarFromUtc) {
    constexpr int aheadOfUtc = 13 * 3600;  // local midnight is 11:00 UTC the day before
    DataController::lastClaimedDailyLoginBonusDayNumber(8);
    DataController::nextLoginBonusDate(Calendar::today().addDays(1));
    nextDay(0);
    press("MenuController.buttonDailyLoginRewardsClicked");
    frames(2);
    ASSERT_TRUE(DailyLoginBonusController::isOpen());
    // The time given is local and the second argument is the zone's offset in seconds. One second
    // on, midnight is still two seconds away; after four more it has passed.
    Calendar::simulate(Calendar::today().addDays(1).addSeconds(-3), aheadOfUtc);
    step(1);
    EXPECT_FALSE(canPress("DailyLoginBonusController.buttonClaimNowClicked")) << "not yet";
    step(4);
    EXPECT_TRUE(canPress("DailyLoginBonusController.buttonClaimNowClicked")) << "day 9 is due";
    // In UTC the date has not changed at this moment, so a panel that turned the day by UTC would
    // have failed the check above.
    EXPECT_EQ(Calendar::utcNow().format("%H:%M"), "11:00");
}

TEST_F(DailyRewardsTest, WhenTheCalendarStartsOverOnTheOpenPanelEveryRewardShowsAgain) {
    DataController::lastClaimedDailyLoginBonusDayNumber(27);
    DataController::nextLoginBonusDate(Calendar::today().addDays(1));
    // Tomorrow was the due date, so one day on day 28 can be claimed and the calendar opens by
    // itself.
    nextDay();
    ASSERT_TRUE(shown(28, "current_day"));
    press("DailyLoginBonusController.buttonClaimNowClicked");
    spinToTheEnd();  // the premium case of the last day
    press("MenuController.buttonDailyLoginRewardsClicked");
    frames(2);
    // With day 28 collected the whole round is done, and no cell shows a reward any more.
    for (int day = 1; day <= 28; ++day) ASSERT_FALSE(shown(day, "reward")) << day;
    // Midnight passes two seconds into the step. The panel must then restore the parts it hid in
    // all 28 cells, not just in the one for day 1.
    Calendar::simulate(Calendar::today().addDays(1).addSeconds(-2));
    step(4);
    EXPECT_TRUE(shown(1, "current_day"));
    for (int day = 1; day <= 28; ++day) {
        EXPECT_TRUE(shown(day, "day") && shown(day, "reward") && shown(day, "rewardIcon")) << day;
        EXPECT_FALSE(shown(day, "completedIcon")) << day;
    }
}

TEST_F(DailyRewardsTest, TheStreaksCellsShowThePrizesAsPlainNumbersAndTheLastFollowsTheDay) {
    // Takes a pointer to one of the cell's label members, so the same loop reads the coin labels
    // or the ticket labels.
    const auto figures = [](auto label) {
        std::vector<std::string> shown;
        for (const auto& cell : DailyBonusController::instance()->dailyBonuses)
            shown.push_back((cell.*label)->text());
        return shown;
    };
    using Cell = DailyBonusController::DailyBonus;
    // The login calendar may have opened at start-up; it is closed first so that the streak's
    // button can be pressed.
    if (DailyLoginBonusController::isOpen()) escape();
    press("MenuController.buttonDailyBonusClicked");
    frames(2);
    // The daily races pay 500 coins and 250 more each day.
    EXPECT_THAT(figures(&Cell::coinLabel),
                testing::ElementsAre("500", "750", "1000", "1250", "1500", "1750"));
    EXPECT_THAT(figures(&Cell::ticketLabel), testing::ElementsAre("1", "1", "1", "1", "2", "3"));

    // There are six cells, so the last one has to stand for day 7: 500 + 6 * 250 = 2000 coins and
    // 3 tickets.
    DataController::lastClaimedDailyBonusDayNumber(6);  // today is the seventh day
    DailyBonusController::display();                    // which draws the cells again
    frames(2);
    EXPECT_EQ(figures(&Cell::coinLabel).back(), "2000");
    EXPECT_EQ(figures(&Cell::ticketLabel).back(), "3");
}

TEST_F(DailyRewardsTest, TheStreakClimbsWithWinsOverAWeekRestartsWhenMissedAndWaitsForMidnight) {
    // Both lambdas fetch the instance at each call instead of keeping a pointer, since nextDay
    // relaunches the game between uses.
    const auto bonusDay = [] { return modes::RacingController::instance()->currentBonusDay; };
    const auto panel = [] { return DailyBonusController::instance(); };
    const int paid[] = {1, 1, 1, 1, 2, 3, 3, 3};
    for (int day = 1; day <= 8; ++day) {
        nextDay();
        if (DailyLoginBonusController::isOpen()) escape();
        press("MenuController.buttonDailyBonusClicked");
        frames(2);
        ASSERT_TRUE(DailyBonusController::isOpen());
        EXPECT_TRUE(panel()->raceButton->activeSelf()) << day;
        // Day 8 runs race 6 again and still pays three tickets.
        EXPECT_EQ(bonusDay(), day > 7 ? 6 : day);
        // Days 7 and 8 have no cell of their own and mark the sixth, at index 5.
        EXPECT_TRUE(
            panel()->dailyBonuses[std::size_t(std::min(day, 6) - 1)].selection->activeSelf());
        const int tickets = DataController::tickets();
        DailyBonusController::dailyRaceWon(bonusDay());  // as a won race does
        EXPECT_EQ(DataController::tickets(), tickets + paid[day - 1]) << day;
    }
    // Two days on, the day in between had no win. The streak must be cleared and day 1 open at
    // once, without a further wait.
    nextDay(2);
    EXPECT_TRUE(DailyBonusController::canClaimBonus());
    EXPECT_EQ(bonusDay(), 1) << "a day without a win starts again";
    EXPECT_EQ(DataController::lastClaimedDailyBonusDayNumber(), 0);

    DailyBonusController::dailyRaceWon(1);
    if (DailyLoginBonusController::isOpen()) escape();
    press("MenuController.buttonDailyBonusClicked");
    frames(2);
    EXPECT_FALSE(panel()->raceButton->activeSelf()) << "won for today";
    EXPECT_TRUE(panel()->waitObj->activeSelf());
    // After 1.5 seconds about as much is left, so the timer reads 00:00:0 and one more digit. The
    // next 3 seconds cross midnight, and the race button comes back with day 2.
    Calendar::simulate(Calendar::today().addDays(1).addSeconds(-3));
    step(1.5);
    EXPECT_THAT(panel()->timerLabel->text(), testing::StartsWith("00:00:0"));
    step(3);
    EXPECT_TRUE(panel()->raceButton->activeSelf()) << "the next day of the streak is open";
    EXPECT_EQ(bonusDay(), 2);
}

}  // namespace
