/*
 * Draws one stored number per test name and derives the device's group from it.
 */
#include "services/analytics/ab_test.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/platform/prefs.h"

namespace services {

float ABTest::RandomNumber() {
    if (randomNumberCache >= 0) return randomNumberCache;
    const std::string key = "abr_" + Name;
    randomNumberCache = engine::Prefs::getFloat(key, -1);
    if (randomNumberCache >= 0) return randomNumberCache;
    randomNumberCache = engine::Random::value();
    engine::Prefs::setFloat(key, randomNumberCache);
    return randomNumberCache;
}

int ABTest::GroupID() {
    const float drawn = RandomNumber();
    // A `Percent` of 0 returns here, before the division.
    if (!(drawn < Percent)) return 0;
    const float share = drawn / Percent;
    // Percent 0.5, 2 groups: 0.2 gives 0.8, group 1; 0.3 gives 1.2, group 2.
    return int(std::ceil(share * float(GroupCount)));
}

}  // namespace services
