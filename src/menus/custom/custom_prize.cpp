/*
 * Works out what a custom game pays. A race starts from a base for its mode, multiplied and topped
 * up by its settings, then cut to whole coins; a ride gets a multiplier instead. Both end with the
 * time of day, and customPrizeText() picks between them by `isRacing`.
 */
#include "menus/custom/custom_prize.h"

#include "engine/prelude.h"

namespace menus {
namespace {

using app::RaceMode, app::WeatherType;

float timeOfDay(WeatherType weather) {
    return weather == WeatherType::Evening ? 1.1f : weather == WeatherType::Night ? 1.2f : 1.f;
}

float base(const CustomChoice& c) {
    switch (c.raceMode) {
        case RaceMode::Normal: return 3000;
        case RaceMode::NoNitro: return 4000;
        case RaceMode::NoCrash: return 5000;
        case RaceMode::Elimination: return c.raceTime * 0.01f * 6000;
        case RaceMode::Timed:
            // A longer time limit pays less: the last factor is 1.43 at 30 s, 1 at 225 s and 0.17
            // at 600 s.
            return (c.raceDistance / 10 * 1000 + 6000) * (c.raceTime / -450 + 1.5f);
        case RaceMode::NoTraffic: return 5000 + c.racerCount * 500 + c.raceDistance / 10 * 1000;
        default: return 0;
    }
}

}  // namespace

int customRacePrize(const CustomChoice& c, WeatherType weather) {
    float p = base(c);
    if (c.raceMode != RaceMode::NoTraffic) {
        p = p * (c.trafficRate + 0.5f) * (c.trafficMobility * 0.1f + 0.95f) *
            (1.5f - c.trafficSpeed * 0.5f);
        // Added after the traffic factors, so traffic does not scale it. The default choice by day
        // gives 3000 × 1.25 + 500 + 500 = 4750, and difficulty 0.5 makes that 7125.
        if (c.raceMode != RaceMode::Timed) p = p + c.racerCount * 500 + c.raceDistance / 10 * 1000;
    }
    p = p * (c.raceDifficulty + 1) * (c.policeRate * 0.1f + 1);
    p = p * timeOfDay(weather);
    if (c.weatherMode == "rain") p = p * 1.1f;
    if (c.weatherMode == "snow") p = p * 1.2f;
    return int(p);
}

float customRideGain(const CustomChoice& c, WeatherType weather) {
    float m =
        c.trafficRate * 1.5f * (1.25f - c.trafficSpeed * 0.25f) * (c.trafficMobility * 0.25f + 1);
    if (c.laneType == app::LaneType::Twoway) m = m * 1.1f;
    m = m + c.policeRate;
    if (c.weatherMode == "rain") m = m + 0.1f;
    if (c.weatherMode == "snow") m = m + 0.2f;
    return m * timeOfDay(weather);
}

std::string customPrizeText(const CustomChoice& c, WeatherType weather) {
    if (c.isRacing) return formatThousands(customRacePrize(c, weather)) + "©";
    return "×" + formatFixed(customRideGain(c, weather), 2);
}

}  // namespace menus
