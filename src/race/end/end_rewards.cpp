/*
 * Plain arithmetic on the values passed in, with no state kept between calls. Each amount is
 * worked out as a float and then cut or rounded to whole coins, XP or per cent.
 */
#include "race/end/end_rewards.h"

#include <cmath>
#include <cstdlib>

#include "engine/prelude.h"

namespace race::end {

using app::GameType, app::WeatherType;

float gainMultiplier(GameType mode, WeatherType weather, const CustomTraffic* custom) {
    float gain = 1;
    if (custom) {
        gain =
            custom->rate * 1.5f * (1.25f - custom->speed * 0.25f) * (custom->mobility * 0.25f + 1);
        if (custom->twoWay) gain *= 1.1f;
        // Added after the two-way factor, so that factor does not scale police or weather.
        gain += custom->policeRate;
        if (custom->weather == "rain") gain += 0.1f;
        if (custom->weather == "snow") gain += 0.2f;
    }
    if (mode != GameType::Racing && mode != GameType::Multiplayer) {
        if (weather == WeatherType::Evening) gain *= 1.1f;
        if (weather == WeatherType::Night) gain *= 1.2f;
    }
    return gain;
}

std::string multiplierText(float gain) {
    if (gain <= 0) return "\u00d70";  // "-100%" would read as a loss, not as nothing paid
    const float percent = gain * 100 - 100;
    // 1.2 gives "+20%" and 0.95 gives "-05%". The plus goes by the unrounded figure, so 1.004
    // reads "+00%" while 0.996 reads "00%".
    const int whole = truncateToInt(std::round(percent));  // halves away from zero
    std::string digits = std::to_string(std::abs(whole));
    if (digits.size() < 2) digits.insert(0, "0");
    return (percent > 0 ? "+" : whole < 0 ? "-" : "") + digits + "%";
}

std::string coinText(float amount) {
    return formatThousands(std::nearbyint(amount)) + coinSign;
}

int sharedPrizeRace(int lastRaceId, int raceCount) {
    // With ten races, 12 gives 9 and 0 gives 1. A map of one race can still get 1, past its end,
    // so the caller clamps.
    if (lastRaceId >= raceCount) return raceCount - 1;
    return lastRaceId < 2 ? 1 : lastRaceId;
}

int sharedPrizeCoins(int prizeCoin) {
    return truncateToInt(float(prizeCoin) * 0.1f);
}

int sharedPrizeXP(int prizeXP) {
    return truncateToInt(float(prizeXP) * 0.3f);
}

bool racePaysPrize(app::RacingType type, int raceId, int lastPlayedRaceId) {
    return type == app::RacingType::DailyRacing || type == app::RacingType::Customized ||
           raceId == lastPlayedRaceId;
}

int totalCoins(float gain, int categoryCoins, int scoreCoins, int raceBonusCoins) {
    return truncateToInt(gain * float(categoryCoins + scoreCoins + raceBonusCoins));
}

}  // namespace race::end
