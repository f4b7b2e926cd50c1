#pragma once

#include "engine/core/json.h"
#include "services/publisher/ad_agent.h"

namespace services {

/// Ads from the publisher's native SDK, which draws them all.
class QvAdAgentNativeAndroid final : public PlacementAgent {
public:
    void init() override;
    void showBannerAd(const QvAdParame& parame) override;
    void hideBannerAd() override;
    void showIntersititialAd(const QvAdParame& parame) override;
    /// The record waits in the ad manager for the native SDK's answer.
    void showReardVideo(const RewardVideoCallBack& callBack) override;
    void showNativeIcon(QvAdParame parame) override;
    void hideNativeIcon() override;
    void showIntersititialVideoAd() override;
    void initAdConfig() override;
};

/// Ads that the game draws itself, off the phone; a rewarded video pays at once.
class QvAdAgentDebug final : public PlacementAgent {
public:
    void showBannerAd(const QvAdParame& parame) override;
    void hideBannerAd() override;
    void showIntersititialAd(const QvAdParame& parame) override;
    void showReardVideo(const RewardVideoCallBack& callBack) override;
    void showNativeIcon(QvAdParame parame) override;
    void hideNativeIcon() override;
    void initAdConfig() override;
};

/// The mini-game platform's rewarded videos; its other ads are only checked and logged.
class QvAdAgentWechat final : public PlacementAgent {
public:
    void showBannerAd(const QvAdParame& parame) override;
    void hideBannerAd() override;
    void showIntersititialAd(const QvAdParame& parame) override;
    void showReardVideo(const RewardVideoCallBack& callBack) override;
    void showNativeIcon(QvAdParame parame) override;
    void hideNativeIcon() override;
    void initAdConfig() override;
    void showCustomAd(const QvAdParame& parame) override;

    /// The platform's notices about its rewarded video.
    void onVideoError(const std::string& message);
    void onVideoClose(bool isEnded);

private:
    void initRewardVideoAd();
    void showBannerTimerTask(int location, bool isTimerRefresh);

    bool hasRewardVideo = false;
    RewardVideoCallBack rewardVideoCallBack;
    engine::Json sysInfo;
};

}  // namespace services
