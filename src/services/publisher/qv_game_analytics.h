#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/static.h"

namespace services {

/// The words of a level report.
struct LevelStatus {
    static constexpr const char *GameStart = "start", *GameWin = "complete", *GameFail = "fail",
                                *GameSkip = "skip";
};

/// Level reports through the platform's tool, and the ad after a level by the configuration
/// ("auto_video_interval", "auto_video_show_type", "auto_video_type").
struct QvGameAnalytics {
    static void GameStart(int level);
    static void GameWin(int level);
    static void GameFail(int level);
    static void showGameOverAd(const std::string& levelStatus, int level);

    static void EventWithName(const std::string& name);
    static void EventWithNameAndStringValue(const std::string& name, const std::string& value);
    static void EventWithNameAndIntValue(const std::string& name, float value);
    static void EventWithNameAndJsonValue(const std::string& name, const engine::Json& value);

    static inline engine::Static<int> cur_level;
};

}  // namespace services
