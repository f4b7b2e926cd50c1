/*
 * Keeps the login calendar: works out which day may be collected, draws the cells, pays the reward
 * and counts down to the next one. The lasting state is the next collection date and the last
 * claimed day in DataController; nextBonusDayNumber and canClaim are derived from these by
 * calculateBonus, which has to run before updateDays draws from them. Opening the panel, claiming
 * and the one-second tick in update all go through that pair. Dates come from UnbiasedTime and are
 * compared as whole days.
 */
#include "menus/daily/daily_login_bonus_controller.h"

#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/daily/countdown.h"
#include "menus/navigation/menu_controller.h"
#include "services/analytics/analytics.h"

namespace menus {
namespace {

using app::DataController;
using enum DailyRewardType;

// Indexed from 0, so calendar day 1 is entry 0. Entries 6, 13 and 20 close their weeks with a
// silver case, and entry 27 closes the last week with the gold one.
constexpr DailyLoginBonus rewards[calendarDays] = {
    {DT_SMALLCOIN, 1000},  {DT_SMALLCOIN, 2000},  {DT_MEDIUMCOIN, 4000}, {DT_SMALLGOLD, 2},
    {DT_BIGCOIN, 8000},    {DT_SMALLGOLD, 3},     {DT_SILVERCASE, 1},    {DT_SMALLCOIN, 1000},
    {DT_SMALLCOIN, 2000},  {DT_MEDIUMCOIN, 4000}, {DT_SMALLGOLD, 2},     {DT_BIGCOIN, 8000},
    {DT_MEDIUMGOLD, 3},    {DT_SILVERCASE, 1},    {DT_SMALLCOIN, 1000},  {DT_SMALLCOIN, 2000},
    {DT_MEDIUMCOIN, 4000}, {DT_MEDIUMGOLD, 2},    {DT_BIGCOIN, 8000},    {DT_MEDIUMGOLD, 3},
    {DT_SILVERCASE, 1},    {DT_SMALLCOIN, 1000},  {DT_SMALLCOIN, 2000},  {DT_MEDIUMCOIN, 4000},
    {DT_BIGGOLD, 2},       {DT_BIGCOIN, 8000},    {DT_BIGGOLD, 3},       {DT_GOLDCASE, 1},
};

DateTime today() {
    return app::UnbiasedTime::Instance()->Now().date();
}

// Takes null, because cells are searched by child name and a part that isn't found is simply
// skipped.
void show(Node* node, bool on) {
    if (node) node->setActive(on);
}

}  // namespace

DailyLoginBonus bonusForDay(int daynumber) {
    if (daynumber < 0 || daynumber >= calendarDays) return {};
    return rewards[daynumber];
}

LoginCalendarDay loginCalendarDay(DateTime today, DateTime dueDate, int lastCollected,
                                  int lastDayNumber) {
    LoginCalendarDay day;
    today = today.date();
    dueDate = dueDate.date();
    if (today == dueDate) {
        // The remainder wraps a finished round: after day 5 comes 5 % 28 + 1 = 6, after day 28
        // comes 28 % 28 + 1 = 1.
        day.nextBonusDayNumber = lastCollected % calendarDays + 1;
    } else if (today < dueDate) {
        day.canClaim = false;
        // Not wrapped on purpose of the drawing: after day 28 this gives 29, so all 28 cells still
        // count as collected until the next date arrives.
        day.nextBonusDayNumber = lastCollected + 1;
    } else {
        day.missedADay = true;
        day.resetFrom = lastDayNumber;
        day.nextBonusDayNumber = lastDayNumber / 7 * 7 + 1;
        // Past the last week the calendar starts over rather than stand on a day it has not.
        if (day.nextBonusDayNumber > calendarDays) day.nextBonusDayNumber = 1;
    }
    return day;
}

// More than a query: it recalculates first, so on a missed day it also stores the reset and logs
// it. Without a calendar in the scene the answer is false.
bool DailyLoginBonusController::canClaimBonus() {
    const auto calendar = instance();
    if (!calendar) return false;
    calendar->calculateBonus();
    return calendar->canClaim;
}

void DailyLoginBonusController::calculateBonus() {
    // The field still holds the result of the previous calculation here, which a reset counts
    // from, so it must be passed in before it is overwritten below.
    const LoginCalendarDay day =
        loginCalendarDay(today(), DataController::nextLoginBonusDate(),
                         DataController::lastClaimedDailyLoginBonusDayNumber(), nextBonusDayNumber);
    if (day.missedADay) {
        services::Analytics::LogEvent("DailyLoginBonus", {{"Reseted", day.resetFrom}});
        // Storing today as the due date and the day before the new one as claimed makes the next
        // calculation take the due-today branch. With a new day of 8, 7 is stored and 7 % 28 + 1
        // gives 8 again, so one miss is reset and logged once.
        DataController::nextLoginBonusDate(today());
        DataController::lastClaimedDailyLoginBonusDayNumber(day.nextBonusDayNumber - 1);
    }
    nextBonusDayNumber = day.nextBonusDayNumber;
    canClaim = day.canClaim;
}

bool DailyLoginBonusController::isOpen() {
    const auto calendar = instance();
    return calendar && calendar->containerBonus && calendar->containerBonus->activeSelf();
}

void DailyLoginBonusController::display() {
    if (const auto calendar = instance()) calendar->startRoutine(calendar->showNextFrame());
}

// Runs at the end of the frame. The day is calculated before the cells and the countdown are
// written, and lastUpdate is set so that the first tick comes a second later.
Routine DailyLoginBonusController::showNextFrame() {
    co_await endOfFrame();
    show(containerBonus, true);
    calculateBonus();
    updateDays();
    refreshCountdown();
    lastUpdate = Time::time();
    show(backdrop, true);
}

void DailyLoginBonusController::refreshCountdown() {
    if (!waitTimeLeftLabel) return;
    const DateTime due = DataController::nextLoginBonusDate().date();
    // The due date is a midnight while Now keeps its time of day, so at 21:30 on the day before
    // the difference is 2 hours 30 minutes.
    waitTimeLeftLabel->text(countdownText(due - app::UnbiasedTime::Instance()->Now()));
}

void DailyLoginBonusController::hide() {
    show(backdrop, false);
    show(containerBonus, false);
    show(collectButton, false);
    MenuController::executeNextStartupAction();
}

void DailyLoginBonusController::buttonCloseClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    hide();
}

// Stores the claim before paying. The recalculation then finds the due date in the future and
// clears canClaim, so a second press returns at once.
void DailyLoginBonusController::buttonClaimNowClicked() {
    if (!canClaim) return;
    // Counted from 0, so collecting day 1 is logged as "Day 0". The text is built here because
    // calculateBonus moves the number on.
    const std::string collected = "Day " + std::to_string(nextBonusDayNumber - 1);
    DataController::lastClaimedDailyLoginBonusDayNumber(nextBonusDayNumber);
    DataController::nextLoginBonusDate(today().addDays(1));
    // Also read before calculateBonus: for day 28 this takes entry 27, whereas afterwards the
    // number is 29 and the lookup would find nothing.
    const DailyLoginBonus reward = bonusForDay(nextBonusDayNumber - 1);
    calculateBonus();
    pay(reward);
    services::Analytics::LogEvent("DailyLoginBonus", {{"Collected", collected}});
    updateDays();
    hide();
}

// The gold kinds are paid as tickets. A case is opened straight away, without regard to
// rewardAmount.
void DailyLoginBonusController::pay(const DailyLoginBonus& reward) {
    switch (reward.rewardType) {
        case DT_SMALLCOIN:
        case DT_MEDIUMCOIN:
        case DT_BIGCOIN:
            DataController::addCoins(reward.rewardAmount, app::CoinTransactionType::DAILYBONUS);
            break;
        case DT_SMALLGOLD:
        case DT_MEDIUMGOLD:
        case DT_BIGGOLD:
            DataController::tickets(DataController::tickets() + reward.rewardAmount);
            break;
        case DT_SILVERCASE: MiniGameController::openCase(false); break;
        case DT_GOLDCASE: MiniGameController::openCase(true); break;
    }
}

void DailyLoginBonusController::updateDays() {
    if (!container) return;
    for (int d = 0; d < calendarDays && d < container->childCount(); ++d) {
        const Node& cell = container->child(d);
        const DailyLoginBonus reward = bonusForDay(d);
        if (auto* day = cell.find("day")) day->require<ui::Text>().text(std::to_string(d + 1));
        if (auto* amount = cell.find("reward")) {
            amount->require<ui::Text>().text("X" + std::to_string(reward.rewardAmount));
        }
        if (auto* icon = cell.find("rewardIcon")) {
            // The sprite array is indexed by the enum's value, so its order has to follow
            // DailyRewardType.
            const DailyBonusSprites& look = bonusRewardSprites[std::size_t(reward.rewardType)];
            auto& image = icon->require<ui::Image>();
            image.sprite(look.icon);
            image.setNativeSize();
            icon->localScale(Vec3{look.scale, look.scale, 1});
        }
        // A cell is today's, collected or still to come. With day 6 next and nothing to claim yet,
        // cells 1 to 5 are collected and cell 6 is marked as still to come.
        const bool today = d + 1 == nextBonusDayNumber && canClaim;
        const bool collected = d + 1 < nextBonusDayNumber;
        show(cell.find("next_day"), !today && !collected);
        show(cell.find("current_day"), today);
        show(cell.find("past_day"), collected);
        show(cell.find("completedIcon"), collected);
        // A new round of the calendar shows every reward again.
        for (const char* part : {"day", "reward", "rewardIcon"}) show(cell.find(part), !collected);
    }
    show(collectDescription ? &collectDescription->node() : nullptr, canClaim);
    show(collectButton, canClaim);
    show(waitTimeLeftLabel ? &waitTimeLeftLabel->node() : nullptr, !canClaim);
}

// Works about once a second while the panel is open. When midnight passes, the recalculation sets
// canClaim and the cells and button are redrawn; until then just the countdown changes.
void DailyLoginBonusController::update() {
    if (!isOpen() || Time::time() - lastUpdate <= 1) return;
    lastUpdate = Time::time();
    if (canClaimBonus()) {
        updateDays();
    } else {
        refreshCountdown();
    }
}

}  // namespace menus
