/*
 * Checks what a custom race or free ride pays, by calling the prize functions directly with a
 * choice and a weather. Races give a whole number of coins and rides a multiplier, and the text
 * function formats either one.
 */
#include <gmock/gmock.h>

#include "menus/custom/custom_prize.h"

namespace {

using app::RaceMode, app::WeatherType;
using menus::CustomChoice;

// The other fields keep their defaults, so each case below changes just what it is about.
CustomChoice race(RaceMode mode) {
    return {.isRacing = true, .raceMode = mode};
}

TEST(CustomPrize, EachRuleSetPaysByItsOwnFormula) {
    CustomChoice timed = race(RaceMode::Timed);
    timed.racerCount = 0, timed.raceDifficulty = 0;
    CustomChoice nightSnow = race(RaceMode::Normal);
    // Snow and night together give 10260, which is 1.44 times the 7125 of the same race by day.
    nightSnow.weatherMode = "snow";
    CustomChoice emptyRoad = race(RaceMode::NoTraffic);
    // High traffic values must not move the prize of a race without traffic from 9000.
    emptyRoad.trafficRate = emptyRoad.trafficSpeed = emptyRoad.trafficMobility = 0.9f;
    const struct {
        const char* name;
        CustomChoice choice;
        WeatherType weather;
        int prize;
    } cases[] = {
        {"street race", race(RaceMode::Normal), WeatherType::Day, 7125},
        {"no nitro", race(RaceMode::NoNitro), WeatherType::Day, 9000},
        {"no crash", race(RaceMode::NoCrash), WeatherType::Day, 10875},
        // 30 s x 0.01 x 6000 falls just short of 1800 in single precision.
        {"elimination", race(RaceMode::Elimination), WeatherType::Day, 4874},
        {"time trial", timed, WeatherType::Day, 11645},
        {"open road, whatever the traffic", emptyRoad, WeatherType::Day, 9000},
        {"street race at night in snow", nightSnow, WeatherType::Night, 10260},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(menus::customRacePrize(each.choice, each.weather), each.prize) << each.name;
    }
}

TEST(CustomPrize, ShowsCoinsWithSeparatorsAndARideAsAMultiplier) {
    EXPECT_EQ(menus::customPrizeText(race(RaceMode::Normal), WeatherType::Day), "7,125©");
    const CustomChoice ride;
    EXPECT_FLOAT_EQ(menus::customRideGain(ride, WeatherType::Day), 0.94921875f);
    // The gain of 0.94921875 is rounded to two decimals for display.
    EXPECT_EQ(menus::customPrizeText(ride, WeatherType::Day), "×0.95");
    CustomChoice busy = ride;
    busy.laneType = app::LaneType::Twoway;
    busy.policeRate = 0.3f;
    busy.weatherMode = "rain";
    // (0.94921875 x 1.1 + 0.3 + 0.1) x 1.1 for the evening
    EXPECT_NEAR(menus::customRideGain(busy, WeatherType::Evening), 1.5885547f, 1e-5);
}

}  // namespace
