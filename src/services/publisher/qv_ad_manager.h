#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/reward_video_call_back.h"
#include "services/publisher/qv_ad_parame.h"

namespace services {

class AdAgent;

/// Decides whether an ad may be shown, and hands those that may to the platform's agent. A refusal
/// is only logged. There is one: `QvUtils::adManager`.
class QvAdManager {
public:
    QvAdManager();
    ~QvAdManager();

    /// `location` is a `QvAdLocation`.
    void showBannerAd(int location);
    void hideBannerAd();
    void showIntersititialAd(int location);
    /// The record is answered at most once: the first result clears it, and a later request
    /// replaces one that still waits. An empty record leaves a waiting one in place.
    void showReardVideoAd(const RewardVideoCallBack& callBack = {});
    void showIntersitialVideoAd();
    void showNativeIconAd(const QvAdParame& parame);
    void hideNativeIcon();
    void showCustomAd(const QvAdParame& parame);
    void hideCustomAd(int location);

    bool checkIsRemoveAd(std::string_view adType) const;
    bool checkShowAdTime() const;
    /// Passing it starts the next interval.
    bool checkInsertAdTime();

    // For `QvUtils`.
    void chooseAgent();
    /// None before start-up.
    AdAgent* agent() const;
    void initAdConfig();
    void rewardVideoAdCallBack(const std::string& result);

private:
    std::unique_ptr<AdAgent> adAgent;
    RewardVideoCallBack rewardVideoCallBackObj;
    std::int64_t insertLastShowTime = 0;  // Unix milliseconds
};

}  // namespace services
