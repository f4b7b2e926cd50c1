/*
 * Pins down the arithmetic of a run's pay by calling plain functions with literal inputs, with no
 * scene or saved data set up. A gain factor comes from mode, weather and custom traffic, a prize
 * share comes from the map's races, and totalCoins joins them into one whole amount. The other
 * checks cover the texts that show these figures.
 */
#include <gtest/gtest.h>

#include "race/end/end_rewards.h"

namespace {

using app::GameType, app::RacingType, app::WeatherType;
using namespace race::end;

TEST(EndRewards, EveningAndNightPayMoreAwayFromRacesAndDuels) {
    const struct {
        GameType mode;
        WeatherType weather;
        float gain;
    } cases[] = {
        {GameType::FreeRide, WeatherType::Day, 1.0f},
        {GameType::FreeRide, WeatherType::Evening, 1.1f},
        {GameType::Police, WeatherType::Night, 1.2f},
        {GameType::Racing, WeatherType::Night, 1.0f},
        {GameType::Multiplayer, WeatherType::Evening, 1.0f},
    };
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(gainMultiplier(each.mode, each.weather, nullptr), each.gain)
            << engine::enumName(each.mode) << " " << engine::enumName(each.weather);
    }
}

TEST(EndRewards, CustomTrafficSetsTheGain) {
    const CustomTraffic middling{.rate = 0.5f, .speed = 0.5f, .mobility = 0.5f};
    // 0.75 x 1.125 x 1.125
    EXPECT_FLOAT_EQ(gainMultiplier(GameType::FreeRide, WeatherType::Day, &middling), 0.94921875f);
    // The factor is about 5.08% below 1, shown as a signed whole percentage padded to two digits.
    EXPECT_EQ(multiplierText(0.94921875f), "-05%");

    // 1.5 x 1 x 1.25, x 1.1 on two-way lanes, + 0.3 police, + 0.2 snow, then x 1.2 at night
    const CustomTraffic heavy{.rate = 1,
                              .speed = 1,
                              .mobility = 1,
                              .policeRate = 0.3f,
                              .twoWay = true,
                              .weather = "snow"};
    // The order matters: the two-way factor applies before police and snow are added, and night
    // multiplies the sum, (2.0625 + 0.5) x 1.2 = 3.075.
    EXPECT_NEAR(gainMultiplier(GameType::Police, WeatherType::Night, &heavy),
                (1.875f * 1.1f + 0.5f) * 1.2f, 1e-5f);
    const CustomTraffic rain{.rate = 1, .speed = 1, .mobility = 0, .weather = "rain"};
    EXPECT_NEAR(gainMultiplier(GameType::FreeRide, WeatherType::Day, &rain), 1.6f, 1e-5f);
}

TEST(EndRewards, BadgesAndCoinTexts) {
    EXPECT_EQ(multiplierText(1.2f), "+20%");
    EXPECT_EQ(multiplierText(1.1f), "+10%");
    EXPECT_EQ(multiplierText(2.5f), "+150%");
    EXPECT_EQ(multiplierText(0), "×0") << "nothing paid, not a loss of 100%";
    EXPECT_EQ(coinText(1234), "1,234©");
    EXPECT_EQ(coinText(0), "0©");
    EXPECT_EQ(coinText(99.6f), "100©");
}

// The id is held between 1 and count - 1, so -1 gives race 1 and 10 of 10 gives race 9.
TEST(EndRewards, RidesShareThePrizeOfTheMapsFurthestRace) {
    const struct {
        int lastRaceId, count, race;
    } cases[] = {{-1, 10, 1}, {0, 10, 1}, {1, 10, 1}, {2, 10, 2}, {9, 10, 9}, {10, 10, 9}};
    for (const auto& each : cases) {
        EXPECT_EQ(sharedPrizeRace(each.lastRaceId, each.count), each.race) << each.lastRaceId;
    }
    EXPECT_EQ(sharedPrizeCoins(1000), 100);
    EXPECT_EQ(sharedPrizeXP(200), 60);
    // A tenth of 19 is 1.9, and the fraction is dropped.
    EXPECT_EQ(sharedPrizeCoins(19), 1);
}

// A normal race pays when the two numbers match, as 3 and 3 do, while 2 against 3 pays nothing.
// Daily and customized races pay even at 0 against 5.
TEST(EndRewards, ARaceWonAgainPaysNoPrizeUnlessDailyOrCustom) {
    EXPECT_TRUE(racePaysPrize(RacingType::NormalRacing, 3, 3));
    EXPECT_FALSE(racePaysPrize(RacingType::NormalRacing, 2, 3));
    EXPECT_TRUE(racePaysPrize(RacingType::DailyRacing, 0, 5));
    EXPECT_TRUE(racePaysPrize(RacingType::Customized, 0, 5));
}

TEST(EndRewards, OnlyTheTotalCarriesTheGain) {
    // A ride of 12,345 points sharing a prize of 1,000: 123 + 100 score coins, and 450 more.
    EXPECT_EQ(totalCoins(1, 450, 223, 0), 673);
    // 673 x 1.2 is 807.6, which is cut to 807 and not rounded up.
    EXPECT_EQ(totalCoins(1.2f, 450, 223, 0), 807);
    EXPECT_EQ(totalCoins(1, 0, 500, 250), 750);
}

}  // namespace
