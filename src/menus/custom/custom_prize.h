#pragma once

#include <string>

#include "app/enums.h"

namespace menus {

/// What the player composes on the custom race screen.
struct CustomChoice {
    bool isRacing = false;
    std::string weatherMode = "open";  // "open", "rain" or "snow"
    float trafficRate = 0.5f, trafficSpeed = 0.5f, trafficMobility = 0.5f;
    float policeRate = 0;  // 0 to 1
    app::RaceMode raceMode = app::RaceMode::Normal;
    float raceDifficulty = 0.5f;
    float raceDistance = 5;  // in the speed unit: km or miles
    float racerCount = 1;
    float raceTime = 30;  // seconds
    app::LaneType laneType = app::LaneType::Oneway;
};

/// The coins that a won custom race pays, at the time of day `weather`.
int customRacePrize(const CustomChoice& choice, app::WeatherType weather);
/// The multiplier of a custom free ride's coins.
float customRideGain(const CustomChoice& choice, app::WeatherType weather);
/// The prize as the screen shows it: "7,125©" for a race, "×0.95" for a ride.
std::string customPrizeText(const CustomChoice& choice, app::WeatherType weather);

}  // namespace menus
