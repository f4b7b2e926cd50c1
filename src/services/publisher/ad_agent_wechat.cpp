/*
 * Plays the platform's rewarded videos and holds the one record that waits for an answer.
 * `initAdConfig` has to run first, since it creates the video ad; `showReardVideo` then stores the
 * record and starts the video, and the end arrives later through `onVideoClose` or `onVideoError`.
 * The first answer takes the record out, so a further notice finds it empty and is only logged.
 * Banners and icons go through the shared timers without being drawn.
 */
#include <fmt/format.h>

#include "engine/platform/native.h"
#include "services/publisher/ad_agents.h"
#include "services/publisher/mini_game_platform.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

// Hands back the platform's answer, which `showReardVideo` searches for "errMsg".
template <class... Args>
engine::Json callPlatform(std::string_view method, const Args&... args) {
    return engine::Native::call(MiniGamePlatform::className, method, args...);
}

}  // namespace

void QvAdAgentWechat::initAdConfig() {
    QvUtils::showLog("ad_location_configs:" +
                     QvUtils::getConfigStrValue("ad_location_configs", "no value"));
    readAdConfigs();
    const int every = QvUtils::getConfigIntValue("interval_time_show_cp", -1);
    if (every > 0) startTimedInterstitial(float(every));
    sysInfo = callPlatform("getSystemInfoSync");
    // Comes last: if reading the configuration throws, this is not reached, `hasRewardVideo` stays
    // false and video requests are answered with a failure.
    initRewardVideoAd();
}

void QvAdAgentWechat::initRewardVideoAd() {
    const std::string unit = QvUtils::getConfigStrValue("video_pos_id", "");
    QvUtils::showLog("Wechat initRewardVideoAd id=" + unit);
    callPlatform("createRewardedVideoAd", unit);
    hasRewardVideo = true;
}

void QvAdAgentWechat::onVideoError(const std::string& message) {
    QvUtils::showLog("reward videoAd error:" + message);
    // The record is emptied before it is called, so a callback that asks for another video does
    // not have its new record wiped.
    if (const auto waiting = std::exchange(rewardVideoCallBack, {}); waiting.onFail)
        waiting.onFail("激励视频加载异常！");
}

void QvAdAgentWechat::onVideoClose(bool isEnded) {
    QvUtils::showLog(std::string{"reward videoAd close:"} + (isEnded ? "True" : "False"));
    const auto waiting = std::exchange(rewardVideoCallBack, {});
    // Nothing waits when an error or a refused show has already answered, or when the request came
    // with an empty record.
    if (!waiting.onSuccess && !waiting.onFail) return;
    if (isEnded) {
        waiting.onSuccess();
    } else {
        waiting.onFail("播放完整激励视频才能获取到奖励！");
    }
}

void QvAdAgentWechat::showReardVideo(const RewardVideoCallBack& callBack) {
    // Stored before the platform is asked, so that a notice arriving during the call would find
    // it. It replaces a record that still waits.
    rewardVideoCallBack = callBack;
    if (!hasRewardVideo) {
        callBack.onFail("激励视频加载失败！");
        return;
    }
    const engine::Json shown = callPlatform("showRewardedVideoAd");
    // Only an object with "errMsg" counts as a refusal. After any other answer, null included, the
    // record goes on waiting for the close or error notice.
    if (!shown.is_object() || !shown.contains("errMsg")) {
        QvUtils::showLog("激励视频展示成功！");
        return;
    }
    QvUtils::showLog("激励视频展示失败！");
    // The load is for a later request; this one is still answered with a failure.
    callPlatform("loadRewardedVideoAd");
    std::exchange(rewardVideoCallBack, {}).onFail("激励视频加载失败！");
}

void QvAdAgentWechat::showBannerAd(const QvAdParame& parame) {
    if (!bannerAllowed(parame)) return;
    const int location = parame.location;
    showBannerTimerTask(location, false);
    refreshBannerEvery([this, location] { showBannerTimerTask(location, true); });
}

void QvAdAgentWechat::showBannerTimerTask(int location, bool isTimerRefresh) {
    QvUtils::showLog("Wechat showBannerTimerTask id=" +
                     QvUtils::getConfigStrValue("banner_pos_id", ""));
    const QvAdParame banner{location, isTimerRefresh};
    (void)banner;  // the platform's banner is not shown in this edition
}

void QvAdAgentWechat::hideBannerAd() {
    stopBannerTimer();
}

void QvAdAgentWechat::showIntersititialAd(const QvAdParame& parame) {
    interstitialAllowed(parame);  // the platform's interstitial is not shown in this edition
}

void QvAdAgentWechat::showNativeIcon(QvAdParame parame) {
    parame.takeScreenSize();
    parame.parent = nullptr;
    refreshIconEvery([] {});
}

void QvAdAgentWechat::hideNativeIcon() {
    stopIconTimer();
}

void QvAdAgentWechat::showCustomAd(const QvAdParame& parame) {
    (void)parame.toJson();
}

}  // namespace services
