/*
 * Forwards ad requests to the platform's native class as a method name with plain or JSON
 * arguments, after asking the shared placement switches for banners and interstitials. The
 * refreshes are driven from this side: a shown banner or icon leaves a timer that repeats the
 * native call until the matching hide stops it.
 */
#include "engine/platform/native.h"
#include "services/publisher/ad_agents.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

template <class... Args>
void callSdk(std::string_view method, const Args&... args) {
    engine::Native::call(QvConstant::JniClassName, method, args...);
}

}  // namespace

void QvAdAgentNativeAndroid::init() {
    if (!engine::Native::isBound(QvConstant::JniClassName))
        QvUtils::showLog("erro JNI类没有找到！ #msg=no class " +
                         std::string{QvConstant::JniClassName});
}

void QvAdAgentNativeAndroid::initAdConfig() {
    Log::info("ad_location_configs:{}",
              QvUtils::getConfigStrValue("ad_location_configs", "no value"));
    readAdConfigs();
    // A missing entry reads as -1 and, like 0, starts no timed interstitial.
    const int every = QvUtils::getConfigIntValue("interval_time_show_cp", -1);
    if (every > 0) startTimedInterstitial(float(every));
}

void QvAdAgentNativeAndroid::showBannerAd(const QvAdParame& parame) {
    if (!bannerAllowed(parame)) return;
    callSdk("showBanner", QvAdParame{parame.location, false}.toJson());
    const int location = parame.location;
    // The timer outlives `parame`, so only the number is captured. Its calls carry `isTimeRefresh`
    // true, which sets them apart from the first one.
    refreshBannerEvery([location] { callSdk("showBanner", QvAdParame{location, true}.toJson()); });
}

void QvAdAgentNativeAndroid::hideBannerAd() {
    // Without this the next refresh would call "showBanner" again after the hide.
    stopBannerTimer();
    callSdk("hideBanner", std::string{});
}

void QvAdAgentNativeAndroid::showIntersititialAd(const QvAdParame& parame) {
    if (interstitialAllowed(parame)) callSdk("showInterstitial");
}

void QvAdAgentNativeAndroid::showReardVideo(const RewardVideoCallBack& /*callBack*/) {
    callSdk("showVideo");
}

void QvAdAgentNativeAndroid::showNativeIcon(QvAdParame parame) {
    parame.takeScreenSize();
    parame.parent = nullptr;
    // Built once and captured by value, so each refresh repeats the same place and screen size.
    const std::string json = parame.toJson();
    callSdk("showNativeIcon", json);
    refreshIconEvery([json] { callSdk("showNativeIcon", json); });
}

void QvAdAgentNativeAndroid::hideNativeIcon() {
    stopIconTimer();
    callSdk("hideNativeIcon");
}

void QvAdAgentNativeAndroid::showIntersititialVideoAd() {
    callSdk("showFullScreenVideo");
}

}  // namespace services
