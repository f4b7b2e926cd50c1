#pragma once

#include <string>

#include "app/enums.h"

// What a finished run earns, worked out from plain values so that it needs no scene.

namespace race::end {

/// The traffic that the player set up for a custom game.
struct CustomTraffic {
    float rate = 0, speed = 0, mobility = 0, policeRate = 0;  // the set-up's sliders, 0 to 1
    bool twoWay = false;
    std::string weather = "open";  // "open", "rain" or "snow"
};

/// The factor on a run's total: denser and faster custom traffic, police and bad weather pay
/// more, and so do evening and night rides outside races and duels. `custom` is none outside a
/// custom game, and in a custom race against rivals.
float gainMultiplier(app::GameType mode, app::WeatherType weather, const CustomTraffic* custom);

/// The multiplier's badge: "+20%", "-05%"; whole per cent. A ride that pays nothing says "×0".
std::string multiplierText(float gain);

/// "1,234C": whole coins with separators and the coin sign.
/// The coin in a text: the font draws it as the coin picture.
inline constexpr const char* coinSign = "\u00a9";

std::string coinText(float amount);

/// The race of the current map whose prize a ride away from the races shares in, by the map's
/// furthest open race `lastRaceId` and its count of races.
int sharedPrizeRace(int lastRaceId, int raceCount);

/// A share of that race's prize: a tenth of its coins and three tenths of its XP.
int sharedPrizeCoins(int prizeCoin);
int sharedPrizeXP(int prizeXP);

/// A won race pays its prize the first time it is won, and always as a daily or custom race.
bool racePaysPrize(app::RacingType type, int raceId, int lastPlayedRaceId);

/// The run's coins in all; the categories and the score's coins before the gain, cut to whole.
int totalCoins(float gain, int categoryCoins, int scoreCoins, int raceBonusCoins);

}  // namespace race::end
