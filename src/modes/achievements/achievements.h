#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"

namespace modes {

/// What a finished run is judged by.
struct RunFigures {
    float maxGasDuration = 0;  // seconds of the longest unbroken hold
    float distance = 0;        // km
    int score = 0;
    int highestMultiplier = 0;
    int nearPasses = 0;
    float timedRaceSeconds = 0;  // the game time; 0 unless the race's mode is Timed
};

/// The game-service achievements earned since the launch.
struct Achievements {
    /// Ids, each once, in the order earned. An id is the settings' "achievements" entry for its
    /// key, or the key itself where the settings name none.
    static inline engine::Static<std::vector<std::string>> pendingAchievements;

    static void prepareAchievementForUnlock(const std::string& id);
    /// The hand-over. This edition has no service to report to, so the ids stay pending.
    static void unlockPendingAchievements() {}

    /// Each queues every achievement that its figure earns, and then hands over.
    static void awardForWins(int wins);
    static void awardForBikes(int bikesOwned);
    static void awardForRun(const RunFigures& run);

    /// The id configured for a key such as "achievementWins3".
    static std::string idOf(const std::string& key);
};

}  // namespace modes
