/*
 * Runs the daily race bonus: which day of the streak is next, whether it can be claimed and how
 * long is left to wait. dailyStreak() decides from dates alone, calculateBonus() applies the
 * answer to the stored data and the racing controller, and updateDays() draws it. A win recorded
 * by dailyRaceWon() moves the next date to tomorrow, which closes the claim until then. While
 * waiting, update() refreshes the countdown, and its end leads back to updateDays().
 */
#include "menus/daily/daily_bonus_controller.h"

#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/localization.h"
#include "engine/ui/ui.h"
#include "menus/daily/countdown.h"
#include "menus/navigation/menu_controller.h"
#include "modes/racing/racing_controller.h"

namespace menus {
namespace {

using app::DataController;

constexpr int streakCells = 6;

}  // namespace

DailyStreak dailyStreak(DateTime today, DateTime nextBonusDate, int lastWonDay, int dailyRaces) {
    DailyStreak streak;
    // Times are dropped so that only calendar days count: a win late in the evening can be
    // followed by one just after midnight.
    today = today.date();
    nextBonusDate = nextBonusDate.date();
    if (today == nextBonusDate) {
        streak.nextBonusDayNumber = lastWonDay + 1;
        streak.canClaim = true;
    } else if (today < nextBonusDate) {
        streak.nextBonusDayNumber = lastWonDay + 1;
        streak.canClaim = false;
    } else {
        streak.nextBonusDayNumber = 1;
        streak.canClaim = true;
        streak.missedADay = true;
    }
    // Past the last race the streak returns to day 6, not day 1. With 10 races, day 10 is followed
    // by 6, then 7, and so on.
    if (streak.nextBonusDayNumber > dailyRaces) streak.nextBonusDayNumber = streakCells;
    return streak;
}

void DailyBonusController::dailyRaceWon(int bonusDay) {
    DataController::tickets(DataController::tickets() + ticketsForDay(bonusDay));
    DataController::lastClaimedDailyBonusDayNumber(bonusDay);
    DataController::nextBonusDate(Calendar::today().addDays(1));
}

bool DailyBonusController::canClaimBonus() {
    const auto panel = instance();
    if (!panel) return false;
    // Worked out afresh, since the day may have changed since the last call.
    panel->calculateBonus();
    return panel->canClaim;
}

void DailyBonusController::calculateBonus() {
    auto& racing = *modes::RacingController::instance();
    const DailyStreak streak = dailyStreak(Calendar::today(), DataController::nextBonusDate(),
                                           DataController::lastClaimedDailyBonusDayNumber(),
                                           int(racing.dailyRaces.size()));
    if (streak.missedADay) {
        // Storing today as the due date makes the reset stable: a later call on the same day finds
        // the dates equal and again gives day 1, claimable.
        DataController::nextBonusDate(Calendar::today());
        DataController::lastClaimedDailyBonusDayNumber(0);
    }
    nextBonusDayNumber = streak.nextBonusDayNumber;
    canClaim = streak.canClaim;
    racing.currentBonusDay = nextBonusDayNumber;
}

void DailyBonusController::start() {
    dailyBonusTickets = std::array{1, 1, 1, 1, 2, 3};
    updateDays();
}

void DailyBonusController::onEnable() {
    listen(engine::Localization::changed, [this] { updateDays(); });
}

bool DailyBonusController::isOpen() {
    const auto panel = instance();
    return panel && panel->container && panel->container->activeSelf();
}

void DailyBonusController::display() {
    if (const auto panel = instance()) panel->startRoutine(panel->showNextFrame());
}

Routine DailyBonusController::showNextFrame() {
    co_await endOfFrame();
    updateDays();  // the day may have turned since the panel was last drawn
    if (container) container->setActive(true);
}

void DailyBonusController::hide() {
    if (container) container->setActive(false);
    // Runs even without a container, so the queue of startup actions does not stall here.
    MenuController::executeNextStartupAction();
}

void DailyBonusController::updateDays() {
    calculateBonus();
    const auto& races = modes::RacingController::instance()->dailyRaces;
    const auto prizeOf = [&](int race) {
        return race < int(races.size()) ? races[std::size_t(race)].prizeCoin : 0;
    };
    for (int i = 0; i < int(dailyBonuses.size()); ++i) {
        const DailyBonus& cell = dailyBonuses[std::size_t(i)];
        const bool last = i == streakCells - 1;
        // The sixth cell stands for day 6 and every later day. On day 8 it shows the prize of race
        // index 7; up to day 6 it shows index 5.
        const int race = last ? std::max(nextBonusDayNumber - 1, streakCells - 1) : i;
        if (cell.coinLabel) cell.coinLabel->text(std::to_string(prizeOf(race)));
        if (cell.ticketLabel) cell.ticketLabel->text(std::to_string(ticketsForDay(i + 1)));
        if (cell.selection) cell.selection->setActive(i == std::min(nextBonusDayNumber - 1, 5));
        if (cell.dayLabel) cell.dayLabel->text(term("days", i + 1));
    }
    if (raceButton) raceButton->setActive(canClaim);
    if (waitObj) waitObj->setActive(!canClaim);
    updateWaitTimeLeft();
}

void DailyBonusController::updateWaitTimeLeft() {
    if (canClaim) {
        if (dailyBonusLabel) dailyBonusLabel->text(term("modedailyracetitle"));
        return;
    }
    const std::int64_t left = DataController::nextBonusDate().date() - Calendar::now();
    const std::string shown = countdownText(left);
    if (timerLabel) timerLabel->text(shown);
    if (dailyBonusLabel) dailyBonusLabel->text(shown);
    // Once the wait is over, updateDays() makes the bonus claimable and calls back here, where the
    // early return ends the loop.
    if (left <= 0) updateDays();
}

void DailyBonusController::update() {
    if (*MenuController::menuState != app::MenuState::PLAYNOWSCREEN) return;
    // The labels change by the second, so a refresh on every frame would be wasted.
    if (Time::time() - lastUpdate <= 1) return;
    lastUpdate = Time::time();
    updateWaitTimeLeft();
}

}  // namespace menus
