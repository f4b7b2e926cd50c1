/*
 * Turns the figures of a finished run, a win count or a bike count into achievement ids waiting in
 * one shared list. Each public award method compares its figure with fixed limits and passes the
 * results to a common helper, which translates the earned keys into ids, queues them and then
 * makes the hand-over. Nothing here removes an id from the list, so repeated calls with the same
 * figures leave it unchanged.
 */
#include "modes/achievements/achievements.h"

#include <algorithm>

#include "engine/platform/files.h"

namespace modes {
namespace {

/// An achievement's key and whether the figure earns it.
struct Threshold {
    // A bare pointer is enough, as the keys passed in are string literals, which live as long as
    // the program.
    const char* key;
    bool earned;
};

void award(std::initializer_list<Threshold> thresholds) {
    for (const Threshold& each : thresholds) {
        if (each.earned) Achievements::prepareAchievementForUnlock(Achievements::idOf(each.key));
    }
    Achievements::unlockPendingAchievements();
}

}  // namespace

// Falls back to the key twice over: when the settings have no "achievements" section, and when
// that section lacks this key.
std::string Achievements::idOf(const std::string& key) {
    const engine::JsonReader ids = engine::Assets::settings()["achievements"];
    return ids.present() ? ids.get<std::string>(key, key) : key;
}

// The search compares ids, not keys, so two keys configured with the same id take up one entry.
void Achievements::prepareAchievementForUnlock(const std::string& id) {
    if (std::ranges::find(*pendingAchievements, id) == pendingAchievements->end()) {
        pendingAchievements->push_back(id);
    }
}

void Achievements::awardForWins(int wins) {
    award({{"achievementWins3", wins > 2},
           {"achievementWins10", wins > 9},
           {"achievementWins30", wins >= 30}});
}

void Achievements::awardForBikes(int bikesOwned) {
    award({{"achievementBikes3", bikesOwned > 2},
           {"achievementBikes5", bikesOwned > 4},
           {"achievementBikes8", bikesOwned > 7}});
}

// Limits of one figure are tested independently, so a run can earn several at once: a distance of
// 16 queues the 5 and 15 entries but not the 20. The gas limits are strict, so a hold of exactly
// 20 seconds earns nothing.
void Achievements::awardForRun(const RunFigures& run) {
    const bool timed = run.timedRaceSeconds > 0;
    award({{"achievementGasHold20", run.maxGasDuration > 20},
           {"achievementGasHold50", run.maxGasDuration > 50},
           {"achievementGasHold90", run.maxGasDuration > 90},
           {"achievementDistance5", run.distance >= 5},
           {"achievementDistance15", run.distance >= 15},
           {"achievementDistance20", run.distance >= 20},
           {"achievementScore10000", run.score >= 10000},
           {"achievementScore50000", run.score >= 50000},
           {"achievementScore100000", run.score >= 100000},
           {"achievementMultiplier10", run.highestMultiplier > 9},
           {"achievementMultiplier30", run.highestMultiplier >= 30},
           {"achievementMultiplier50", run.highestMultiplier >= 50},
           {"achievementNearPass30", run.nearPasses >= 30},
           {"achievementNearPass50", run.nearPasses >= 50},
           {"achievementNearPass80", run.nearPasses >= 80},
           {"achievementTimed80", timed && run.timedRaceSeconds >= 80},
           {"achievementTimed120", timed && run.timedRaceSeconds >= 120},
           {"achievementTimed150", timed && run.timedRaceSeconds >= 150}});
}

}  // namespace modes
