#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/ads/reward_video_call_back.h"
#include "services/publisher/qv_ad_parame.h"

namespace services {

/// Whether a placement may show banners and interstitials. A placement with none may.
struct QvAdConfig {
    int location = -1;
    bool show_banner_ad = true, show_intersitial_ad = true;

    std::string toString() const;
};

/// Shows the ads that the ad manager lets through, on one platform.
class AdAgent {
public:
    virtual ~AdAgent() = default;

    /// Before the SDK is initialised.
    virtual void init() {}
    /// Hides the banner instead where the placement's switch is off.
    virtual void showBannerAd(const QvAdParame& parame) = 0;
    virtual void hideBannerAd() = 0;
    /// The manager's gates have passed; the placement's switch is still to be asked.
    virtual void showIntersititialAd(const QvAdParame& parame) = 0;
    /// The result reaches the record, or comes back through `QvAdManager::rewardVideoAdCallBack`.
    virtual void showReardVideo(const RewardVideoCallBack& callBack) = 0;
    virtual void showNativeIcon(QvAdParame parame) = 0;
    virtual void hideNativeIcon() = 0;
    virtual void showIntersititialVideoAd() {}
    /// Once, when the SDK is initialised. A bad entry of the configuration throws a `DataError`,
    /// and the entries before it stay.
    virtual void initAdConfig() = 0;
    virtual void showCustomAd(const QvAdParame& /*parame*/) {}
    virtual void hideCustomAd(int /*location*/) {}
};

/// What the three agents share: the placements' switches, the timed interstitial and the
/// refresh timers of the banner and the floating icon.
class PlacementAgent : public AdAgent {
protected:
    /// Reads "ad_location_configs"; false when the configuration has none.
    bool readAdConfigs();
    /// Every `seconds`, an interstitial at the timed placement, through all of the manager's gates.
    static void startTimedInterstitial(float seconds);
    const QvAdConfig& configFor(int location) const;
    /// Logs the switches; false, after hiding the banner, where banners are off.
    bool bannerAllowed(const QvAdParame& parame);
    bool interstitialAllowed(const QvAdParame& parame) const;

    /// Sets the banner's refresh going again, by "banner_refresh_time", when that is above 0. The
    /// line that gives the period begins with `periodLine`.
    void refreshBannerEvery(std::function<void()> refresh,
                            std::string_view periodLine = "服务器Banner 配置：#refreshBannerTime");
    void stopBannerTimer();
    /// The icon always refreshes, at least every 4 s.
    void refreshIconEvery(
        std::function<void()> refresh,
        std::string_view periodLine = "服务器原生悬浮ICON 配置：#native_icon_refresh_time=");
    void stopIconTimer();

private:
    std::map<int, QvAdConfig> adConfigs;
    int refreshBannerTimer = -1, refreshIconTimer = -1;
};

}  // namespace services
