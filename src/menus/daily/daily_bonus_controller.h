#pragma once

#include <array>
#include <vector>

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

namespace menus {

/// Where the daily races' streak stands on a day: which day of it can be won or comes next,
/// and whether today's can still be won.
struct DailyStreak {
    int nextBonusDayNumber = 1;
    bool canClaim = true;
    bool missedADay = false;  // the streak starts again at day 1, from today
};
/// Dates only: today, the date on which the next bonus can be won, the streak's day last won and
/// how many daily races there are.
DailyStreak dailyStreak(DateTime today, DateTime nextBonusDate, int lastWonDay, int dailyRaces);

/// The streak of daily races: one a day, with bonus tickets that grow with the streak, and the
/// panel that shows the six days of it and starts today's race.
class DailyBonusController : public SceneSingleton<DailyBonusController> {
public:
    /// One day of the panel.
    struct DailyBonus {
        Ref<Node> selection;  // shown on the current day
        Ref<ui::Text> dayLabel, coinLabel, ticketLabel;
    };

    // Bonus tickets by the streak's day, the sixth and later paying the last; read by the end of
    // a won daily race.
    static inline Static<std::array<int, 6>> dailyBonusTickets{std::array{1, 1, 1, 1, 2, 3}};

    Ref<Node> container;
    Ref<ui::Text> dailyBonusLabel;  // the title, or the time left while today's is won
    Ref<Node> raceButton, waitObj;
    Ref<ui::Text> timerLabel;
    std::vector<DailyBonus> dailyBonuses;

    static int ticketsForDay(int day) {
        return (*dailyBonusTickets)[std::size_t(std::clamp(day - 1, 0, 5))];
    }
    /// What a won daily race of that day of the streak pays and stores: its bonus tickets, and
    /// the day won, so that the next can be won tomorrow.
    static void dailyRaceWon(int bonusDay);
    /// Works out the streak afresh.
    static bool canClaimBonus();
    static void display();
    static bool isOpen();
    /// Also lets the next start-up popup open.
    void hide();

private:
    void start() override;
    void onEnable() override;
    void update() override;

    void calculateBonus();
    void updateDays();
    void updateWaitTimeLeft();
    Routine showNextFrame();

    int nextBonusDayNumber = 1;
    bool canClaim = true;
    float lastUpdate = 0;
};

}  // namespace menus
