/*
 * Puts each request through its gates and passes what is left to the one agent that `chooseAgent`
 * picked for the platform. The gates ask whether the SDK is initialised, whether ads were bought
 * away, whether enough time has passed since launch and, for interstitials, since the last one.
 * The manager also keeps the rewarded video's record until `rewardVideoAdCallBack` brings a
 * result. `chooseAgent` must come before `initAdConfig`, which uses the agent unchecked.
 */
#include "services/publisher/qv_ad_manager.h"

#include <fmt/format.h>

#include "app/utilities.h"
#include "engine/platform/prefs.h"
#include "services/publisher/ad_agents.h"
#include "services/publisher/qv_timer.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

using app::PlatUtils;

// Whole seconds, the rest cut off: 1999 ms count as 1.
std::int64_t secondsSince(std::int64_t unixMillis) {
    return (QvUtils::ConvertDateTimeToLong() - unixMillis) / 1000;
}

}  // namespace

QvAdManager::QvAdManager() = default;
// Defined here because the header only declares `AdAgent`, and the `unique_ptr` needs the full
// type to delete it.
QvAdManager::~QvAdManager() = default;

void QvAdManager::chooseAgent() {
    QvUtils::showLog("QvAdManager init!");
    if (PlatUtils::isAndroid()) {
        adAgent = std::make_unique<QvAdAgentNativeAndroid>();
    } else if (*PlatUtils::isWechat) {
        adAgent = std::make_unique<QvAdAgentWechat>();
    } else {
        adAgent = std::make_unique<QvAdAgentDebug>();
    }
    adAgent->init();
}

AdAgent* QvAdManager::agent() const {
    return adAgent.get();
}

bool QvAdManager::checkIsRemoveAd(std::string_view adType) const {
    // A missing key reads as "false"; any other stored text counts as bought.
    if (engine::Prefs::getString(QvConstant::removeAdKey, "false") == "false") return false;
    QvUtils::showLog(fmt::format("已经购买了去除广告功能，不显示{}广告！", adType));
    return true;
}

bool QvAdManager::checkShowAdTime() const {
    if (!QvUtils::checkCommonIsInit()) return false;
    // A negative setting counts as 0. With 30 configured, 29.9 s after launch is an elapsed 29 and
    // refused, while 30 s passes.
    const float wanted = std::max(QvUtils::getConfigFloatValue("first_show_ad_time", 0), 0.f);
    const std::int64_t elapsed = secondsSince(QvUtils::luanch_time);
    QvUtils::showLog(
        fmt::format("验证当前广告显示时间：#showAdTime={} #interval={}", wanted, elapsed));
    return wanted <= float(elapsed);
}

bool QvAdManager::checkInsertAdTime() {
    if (!QvUtils::checkCommonIsInit()) return false;
    float least = QvUtils::getConfigFloatValue("interstitial_show_interval_time", 0);
    // An interval of 0 or less becomes -1, which an elapsed time of 0 or more passes.
    if (least <= 0) least = -1;
    const std::int64_t elapsed = secondsSince(insertLastShowTime);
    QvUtils::showLog(
        fmt::format("验证当前插屏广告显示时间：#showAdTime={} #interval={}", least, elapsed));
    if (least > float(elapsed)) return false;
    // Only a pass moves the start. With an interval of 60, a pass at 0 s leads to a refusal at 45
    // s, which changes nothing, and to the next pass at 60 s. The time is taken before the agent
    // asks the placement's switch, so an interstitial refused there still uses up the interval.
    insertLastShowTime = QvUtils::ConvertDateTimeToLong();
    return true;
}

void QvAdManager::showBannerAd(int location) {
    QvUtils::showLog(fmt::format("展示Banner广告 #location={}", location));
    // The initialised check stands first, so the agent is not touched until it passes.
    if (QvUtils::checkCommonIsInit() && !checkIsRemoveAd("Banner") && checkShowAdTime())
        adAgent->showBannerAd(QvAdParame{location, false});
}

void QvAdManager::hideBannerAd() {
    if (!QvUtils::checkCommonIsInit()) return;
    QvUtils::showLog("隐藏Banner广告");
    adAgent->hideBannerAd();
}

void QvAdManager::showIntersititialAd(int location) {
    QvUtils::showLog(fmt::format("展示插屏广告 #location={}", location));
    // The test switch skips all four gates and leaves the interval alone. `checkInsertAdTime` has
    // to stay last, since it restarts the interval as it passes and an earlier refusal must not do
    // that.
    if (!*app::MyGameManager::test_DirectOpen_IntersititialAd &&
        !(QvUtils::checkCommonIsInit() && !checkIsRemoveAd("插屏") && checkShowAdTime() &&
          checkInsertAdTime())) {
        return;
    }
    const QvAdParame parame{location, false};
    const float delay = QvUtils::getConfigFloatValue("interstitial_delay_show_time", 0);
    if (delay <= 0) {
        adAgent->showIntersititialAd(parame);
        return;
    }
    QvUtils::showLog(fmt::format("延迟：{}秒，展示插屏广告 #location={}", delay, location));
    // The gates are not asked again when the delay ends; the agent asks the placement's switch
    // then. The record is copied, but `this` must outlive the timer.
    QvTimer::SetTimeout(delay, [this, parame] { adAgent->showIntersititialAd(parame); });
}

void QvAdManager::showReardVideoAd(const RewardVideoCallBack& callBack) {
    QvUtils::showLog("展示激励视频广告");
    if (!QvUtils::checkCommonIsInit()) {
        callBack.onFail("激励视频加载失败！");
        return;
    }
    // Stored before the agent is called, so a result that arrives during the call finds it.
    if (callBack.onSuccess || callBack.onFail) rewardVideoCallBackObj = callBack;
    adAgent->showReardVideo(callBack);
}

void QvAdManager::rewardVideoAdCallBack(const std::string& result) {
    const engine::JsonReader json = engine::JsonReader::parse(result, "rewardVideoAdCallBack");
    // A code of 1 pays the reward; any other goes to `onFail` with the message, so
    // {"code":0,"msg":"x"} fails with "x".
    const int code = QvUtils::integerOf(QvUtils::member(json, "code"));
    const std::string msg = QvUtils::textOf(QvUtils::member(json, "msg"));
    QvUtils::showLog(fmt::format("rewardVideoAdCallBack #code={} #msg={}", code, msg));
    // Emptied before the callback runs, so a new request made inside it keeps its own record.
    const RewardVideoCallBack waiting = std::exchange(rewardVideoCallBackObj, {});
    if (code == 1) {
        waiting.onSuccess();
    } else {
        waiting.onFail(msg);
    }
}

void QvAdManager::showIntersitialVideoAd() {
    QvUtils::showLog("展示插屏视频广告");
    // The interval gate is left out: this ad neither waits for the interstitials' interval nor
    // restarts it.
    if (QvUtils::checkCommonIsInit() && checkShowAdTime() && !checkIsRemoveAd("插屏视频"))
        adAgent->showIntersititialVideoAd();
}

void QvAdManager::showNativeIconAd(const QvAdParame& parame) {
    QvUtils::showLog("展示原生悬浮ICON广告");
    if (!QvUtils::checkCommonIsInit() || !checkShowAdTime()) return;
    // The refresh time doubles as the icon's switch: 0, a negative or a missing value turns it
    // off.
    if (QvUtils::getConfigIntValue("native_icon_refresh_time", -1) <= 0) {
        QvUtils::showLog("服务器未开启原生悬浮ICON");
        return;
    }
    adAgent->showNativeIcon(parame);
}

void QvAdManager::hideNativeIcon() {
    // Hiding asks only for an initialised SDK, so the gates for showing cannot hold back a hide.
    if (!QvUtils::checkCommonIsInit()) return;
    QvUtils::showLog("隐藏原生悬浮ICON广告");
    adAgent->hideNativeIcon();
}

void QvAdManager::showCustomAd(const QvAdParame& parame) {
    if (!QvUtils::checkCommonIsInit() || !checkShowAdTime()) return;
    QvUtils::showLog("显示原生模版广告");
    adAgent->showCustomAd(parame);
}

void QvAdManager::hideCustomAd(int location) {
    if (!QvUtils::checkCommonIsInit()) return;
    QvUtils::showLog("隐藏原生模版广告");
    adAgent->hideCustomAd(location);
}

void QvAdManager::initAdConfig() {
    adAgent->initAdConfig();
}

}  // namespace services
