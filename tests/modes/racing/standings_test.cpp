#include <gtest/gtest.h>

#include "modes/racing/racing_ui_controller.h"

namespace {

using modes::Standing;

TEST(RaceStandings, PlacesCountThoseAheadSkipTheOutAndNeverRepeatAFinish) {
    const struct {
        std::vector<Standing> field;
        std::vector<int> places;
    } cases[] = {
        {{{1.0f}, {2.0f}, {0.5f}}, {2, 1, 3}},
        // One racer out ahead no longer pushes anybody back.
        {{{1.0f}, {2.0f, 0, true}, {0.5f}}, {1, 1, 2}},
        // The leader has finished first: the next one over the line takes second.
        {{{3.0f}, {3.2f, 1}, {1.0f}}, {2, 1, 3}},
        // Equal distances share a place until the finish separates them.
        {{{1.0f}, {1.0f}}, {1, 1}},
    };
    for (const auto& each : cases) {
        for (std::size_t k = 0; k < each.field.size(); ++k) {
            if (each.field[k].finalPos > 0) continue;
            EXPECT_EQ(modes::racePosition(each.field, k), each.places[k]) << k;
        }
    }
}

TEST(RaceStandings, TheOneFurthestBackGoesOutFirstOfEquals) {
    EXPECT_EQ(modes::lastInRace({{2.0f}, {0.5f}, {1.0f}}), 1u);
    EXPECT_EQ(modes::lastInRace({{2.0f}, {0.5f, 0, true}, {1.0f}}), 2u);
    EXPECT_EQ(modes::lastInRace({{1.0f}, {1.0f}}), 0u);
}

TEST(RaceStandings, TimesReadMinutesSecondsAndHundredths) {
    EXPECT_EQ(modes::raceTimeText(0), "00:00:00");
    EXPECT_EQ(modes::raceTimeText(90.456f), "01:30:45");
    EXPECT_EQ(modes::raceTimeText(61.999f), "01:01:99");
}

}  // namespace
