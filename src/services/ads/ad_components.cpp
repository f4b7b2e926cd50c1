/*
 * Ties banners and interstitials to nodes being enabled and disabled; `QvUtils::adManager` must be
 * set before that.
 */
#include "services/ads/ad_components.h"

#include "services/publisher/qv_utils.h"

namespace services {

void ShowBanner::onEnable() {
    // Hides a banner of another placement before the default one is requested.
    QvUtils::adManager->hideBannerAd();
    QvUtils::adManager->showBannerAd(QvAdLocation::DefaultBanner);
}

void ShowBanner::onDisable() {
    QvUtils::adManager->hideBannerAd();
}

void bannerad::onEnable() {
    QvUtils::adManager->showBannerAd(pos);
}

void bannerad::onDisable() {
    QvUtils::adManager->hideBannerAd();
}

void insterad::onEnable() {
    QvUtils::adManager->showIntersititialAd(pos);
}

}  // namespace services
