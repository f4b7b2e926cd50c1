#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Text;
}

namespace menus {

NAMED_ENUM(DailyRewardType, DT_SMALLCOIN, DT_MEDIUMCOIN, DT_BIGCOIN, DT_SMALLGOLD, DT_MEDIUMGOLD,
           DT_BIGGOLD, DT_SILVERCASE, DT_GOLDCASE)

/// A reward of the login calendar.
struct DailyLoginBonus {
    DailyRewardType rewardType = DailyRewardType::DT_SMALLCOIN;
    int rewardAmount = 0;
};

/// How a kind of reward is drawn in its cell.
struct DailyBonusSprites {
    ui::Sprite icon;
    float scale = 1;
};

inline constexpr int calendarDays = 28;

/// The reward of calendar day `daynumber` + 1; none (0 coins) outside the calendar.
DailyLoginBonus bonusForDay(int daynumber);

/// Where the calendar stands on a day.
struct LoginCalendarDay {
    int nextBonusDayNumber = 1;  // to collect, or collected next; 29 while waiting after day 28
    bool canClaim = true;
    bool missedADay = false;  // the calendar has moved back to `nextBonusDayNumber`
    int resetFrom = 0;        // the day the move back was counted from
};
/// Dates only. A missed day moves back to the start of the week of `lastDayNumber` (the day the
/// calendar stood on when last worked out, 0 when it has not been yet); past day 28 it starts over.
LoginCalendarDay loginCalendarDay(DateTime today, DateTime dueDate, int lastCollected,
                                  int lastDayNumber);

/// The 28-day login calendar: a reward a day, coins, tickets and cases; a missed day moves it
/// back to the start of its week.
class DailyLoginBonusController : public SceneSingleton<DailyLoginBonusController> {
public:
    Ref<Node> containerBonus;  // the panel
    Ref<Node> container;       // the 28 cells, in day order
    Ref<Node> collectButton;
    Ref<ui::Text> collectDescription, waitTimeLeftLabel;
    std::array<DailyBonusSprites, 8> bonusRewardSprites;  // by `DailyRewardType`
    Ref<Node> backdrop;

    static bool canClaimBonus();
    static void display();
    static bool isOpen();
    /// Also lets the next start-up popup open.
    void hide();
    void buttonClaimNowClicked();
    void buttonCloseClicked();

private:
    void update() override;

    void calculateBonus();
    void updateDays();
    void pay(const DailyLoginBonus& reward);
    void refreshCountdown();
    Routine showNextFrame();

    int nextBonusDayNumber = 0;
    bool canClaim = false;
    float lastUpdate = 0;
};

}  // namespace menus
