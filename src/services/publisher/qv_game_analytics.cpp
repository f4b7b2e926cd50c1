/*
 * Reports the start and end of levels, picks the ad that follows an ended level, and passes custom
 * events to the native SDK. Level reports go through QvUtils::qvTool, while custom events call the
 * native class directly. A win or a fail is reported first and then handed to showGameOverAd.
 */
#include "services/publisher/qv_game_analytics.h"

#include <fmt/format.h>

#include "app/utilities.h"
#include "engine/platform/native.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

// Before a tool has been set the report is dropped; only the caller's log line remains of it.
void report(const char* status, int level) {
    if (*QvUtils::qvTool) (*QvUtils::qvTool)->ReportLevel(status, level);
}

// Off Android, or without the bound class, the event ends with the log line its caller wrote.
template <class... Args>
void callSdk(std::string_view method, const Args&... args) {
    if (app::PlatUtils::isAndroid() && engine::Native::isBound(QvConstant::JniClassName))
        engine::Native::call(QvConstant::JniClassName, method, args...);
}

}  // namespace

void QvGameAnalytics::GameStart(int level) {
    // Only a start moves cur_level; a win or a fail leaves it as it was.
    cur_level = level;
    QvUtils::showLog(fmt::format("GameStart #level={}", level));
    report(LevelStatus::GameStart, level);
}

void QvGameAnalytics::GameWin(int level) {
    QvUtils::showLog(fmt::format("GameWin #level={}", level));
    report(LevelStatus::GameWin, level);
    showGameOverAd(LevelStatus::GameWin, level);
}

void QvGameAnalytics::GameFail(int level) {
    QvUtils::showLog(fmt::format("GameFail #level={}", level));
    report(LevelStatus::GameFail, level);
    showGameOverAd(LevelStatus::GameFail, level);
}

void QvGameAnalytics::showGameOverAd(const std::string& levelStatus, int level) {
    const int every = QvUtils::getConfigIntValue("auto_video_interval", -1);
    const std::string showType = QvUtils::getConfigStrValue("auto_video_show_type", "all");
    const std::string videoType = QvUtils::getConfigStrValue("auto_video_type", "full_video");
    // Testing the interval first turns the video off for the default of -1 and keeps a 0 away from
    // the remainder. With an interval of 3 and "success", winning level 6 is due, but failing
    // level 6 or winning level 7 is not. A show type other than the three words is never due.
    const bool due = every >= 1 && level % every == 0 &&
                     (showType == "all" || (showType == "success" && levelStatus == "complete") ||
                      (showType == "fail" && levelStatus == "fail"));
    // A level that is not due still asks for an ad, the plain interstitial.
    if (!due) {
        QvUtils::showLog("结算显示插屏广告！");
        QvUtils::adManager->showIntersititialAd(QvAdLocation::Over);
    } else if (videoType == "reward_video") {
        QvUtils::showLog("结算显示激励视频广告！");
        QvUtils::adManager->showReardVideoAd();
    } else {
        QvUtils::showLog("结算显示插屏视频广告！");
        QvUtils::adManager->showIntersitialVideoAd();
    }
}

void QvGameAnalytics::EventWithName(const std::string& name) {
    QvUtils::showLog("上报自定义事件:" + name);
    callSdk("eventWithName", name);
}

void QvGameAnalytics::EventWithNameAndStringValue(const std::string& name,
                                                  const std::string& value) {
    QvUtils::showLog(fmt::format("上报带字符串参数自定义事件:#name={} #value={}", name, value));
    callSdk("eventWithNameAndStringValue", name, value);
}

// The value stays a float on its way out, whatever the name says: 2.5 is not rounded.
void QvGameAnalytics::EventWithNameAndIntValue(const std::string& name, float value) {
    QvUtils::showLog(fmt::format("上报带数字参数自定义事件:#name={} #value={}", name, value));
    callSdk("eventWithNameAndIntValue", name, value);
}

void QvGameAnalytics::EventWithNameAndJsonValue(const std::string& name,
                                                const engine::Json& value) {
    const std::string text = engine::dumpJson(value);
    QvUtils::showLog(fmt::format("上报带JSON对象参数自定义事件:#name={} #value={}", name, text));
    callSdk("eventWithNameAndJsonValue", name, text);
}

}  // namespace services
