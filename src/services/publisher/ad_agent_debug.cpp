/*
 * Draws the banner, interstitial and icon through `QvUtils`, under the same placement switches and
 * refresh timers that the shared base offers. No SDK takes part, so a rewarded video is answered
 * inside the request itself.
 */
#include <fmt/format.h>

#include "services/publisher/ad_agents.h"
#include "services/publisher/qv_utils.h"

namespace services {

void QvAdAgentDebug::initAdConfig() {
    // With no placement configuration the timed interstitial stays off too, whatever its period
    // says.
    if (!readAdConfigs()) return;
    const float every = QvUtils::getConfigFloatValue("interval_time_show_cp", -1);
    if (every > 0) startTimedInterstitial(every);
}

void QvAdAgentDebug::showBannerAd(const QvAdParame& parame) {
    if (!bannerAllowed(parame)) return;
    QvUtils::createNativeBanner();
    refreshBannerEvery([] { QvUtils::createNativeBanner(); },
                       "服务器Banner 配置：#refreshBannerTime:");
}

void QvAdAgentDebug::hideBannerAd() {
    stopBannerTimer();
    QvUtils::destroyBanner();
}

void QvAdAgentDebug::showIntersititialAd(const QvAdParame& parame) {
    if (interstitialAllowed(parame)) QvUtils::createNativeIntersitial();
}

void QvAdAgentDebug::showReardVideo(const RewardVideoCallBack& callBack) {
    // Runs before the request returns, so the caller must be ready for its reward by then.
    callBack.onSuccess();
}

void QvAdAgentDebug::showNativeIcon(QvAdParame parame) {
    QvUtils::createNativeIcon(parame);
    refreshIconEvery([parame] { QvUtils::createNativeIcon(parame); },
                     "服务器原生悬浮ICON 配置：#icon_jump_native=");
}

void QvAdAgentDebug::hideNativeIcon() {
    stopIconTimer();
    QvUtils::destroyNativeIcon();
}

}  // namespace services
