#include <cmath>

#include "race/duel/duel_traffic.h"
#include "support/game_test.h"

namespace {

using race::DuelPattern, race::DuelSlot, race::DuelVehicleShape;

const DuelVehicleShape vehicles[] = {{2.1f, 1}, {2.4f, 1}, {6, 1}, {2.2f, 3}, {5.5f, 1}, {2, 3}};

TEST(DuelTraffic, TheSameMatchGivesTheSamePatternAndOthersDiffer) {
    const DuelPattern first = race::duelPattern(4242, 1.25f, vehicles);
    const DuelPattern again = race::duelPattern(4242, 1.25f, vehicles);
    ASSERT_EQ(first.slots.size(), std::size(vehicles));
    for (std::size_t i = 0; i < first.slots.size(); ++i) {
        EXPECT_EQ(first.slots[i].min, again.slots[i].min);
        EXPECT_EQ(first.slots[i].max, again.slots[i].max);
        EXPECT_EQ(first.slots[i].phase, again.slots[i].phase);
        EXPECT_EQ(first.slots[i].xOffset, again.slots[i].xOffset);
    }
    EXPECT_NE(race::duelPattern(4243, 1.25f, vehicles).slots[0].max, first.slots[0].max);
}

TEST(DuelTraffic, SlotsFillTheShortestLaneAndKeepTheirBounds) {
    const DuelPattern pattern = race::duelPattern(7, 0, vehicles);
    // The first four go one to a lane, in order; then the shortest lane takes the next.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pattern.slots[std::size_t(i)].lane, i);
    float longest = 0;
    for (std::size_t i = 0; i < pattern.slots.size(); ++i) {
        const DuelSlot& slot = pattern.slots[i];
        const float h = vehicles[i].halfLength;
        // At no speed a slot is 2h + 40 to 2h + 80 long.
        const float length = slot.max - slot.min + 2 * h;
        EXPECT_GE(length, 2 * h + 40 - 1e-3f);
        EXPECT_LE(length, 2 * h + 80 + 1e-3f);
        EXPECT_GE(slot.phase, 0);
        EXPECT_LE(slot.phase, 40);
        if (vehicles[i].level < 3) {
            EXPECT_EQ(slot.xOffset, 0);
        }
        EXPECT_LE(std::abs(slot.xOffset), 0.4f);
        longest = std::max(longest, slot.max + h);
    }
    EXPECT_FLOAT_EQ(pattern.totalLength, longest);
}

TEST(DuelTraffic, AVehicleShowsInTheRepetitionNearestBehindTheRiderOneLaneOnEachTime) {
    const DuelSlot slot{.lane = 3, .min = 100, .max = 100, .phase = 0};
    const float period = 1000;
    // At the start it stands ahead of the rider in its own lane.
    race::DuelPlace place = race::duelPlace(slot, period, 0, 50, 0, 0);
    EXPECT_EQ(place.repetition, 0);
    EXPECT_EQ(place.lane, 3);
    EXPECT_FLOAT_EQ(place.z, 100);
    // Once the rider is more than 120 past it, the next repetition shows it a lane on.
    place = race::duelPlace(slot, period, 0, 50, 0, 221);
    EXPECT_EQ(place.repetition, 1);
    EXPECT_EQ(place.lane, 0);
    EXPECT_FLOAT_EQ(place.z, 1100);
    // It moves with the clock at the match's speed, and back with the road's loops.
    EXPECT_FLOAT_EQ(race::duelPlace(slot, period, 2, 50, -300, 0).z, 100 + 100 - 300);
    // Behind the rider's start, the lanes wrap the other way.
    EXPECT_EQ(race::duelPlace(slot, period, 0, 50, 0, -2000).lane, 1);
}

}  // namespace
