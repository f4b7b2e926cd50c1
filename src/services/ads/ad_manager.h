#pragma once

#include "engine/prelude.h"
#include "services/callback.h"

namespace services {

/// The game's older ad facade. Screens still ask it whether a video is ready, but in this edition
/// it requests and shows nothing, and no ad network calls its `Handle...` callbacks.
class AdManager : public SceneSingleton<AdManager> {
public:
    static bool isRewardBasedVideoLoaded() { return true; }
    static bool isInterstitialLoaded() { return false; }

    /// One handler of each kind at a time.
    static void SetRewardedVideoHandler(Callback<bool> handler) { rewardedVideoFinished = handler; }
    static void RemoveRewardedVideoHandler() { SetRewardedVideoHandler({}); }
    static void SetRewardedVideoLoadedHandler(Callback<bool> handler) {
        rewardedVideoLoaded = handler;
    }
    static void RemoveRewardedVideoLoadedHandler() { SetRewardedVideoLoadedHandler({}); }

    void RequestBanner() {}
    void DestroyBanner() {}
    void RequestInterstitial() {}
    void ShowInterstitial() {}
    void RequestRewardBasedVideo() {}
    void ShowRewardBasedVideo() {}

    void HandleOnBannerAdLoaded() { note("HandleAdLoaded"); }
    void HandleOnBannerAdOpened() { note("HandleAdOpened"); }
    void HandleOnBannerAdClosed() { note("HandleAdClosed"); }
    void HandleOnBannerAdLeavingApplication() { note("HandleAdLeavingApplication"); }
    void HandleOnInterstitialAdLoaded() { note("HandleAdLoaded"); }
    void HandleOnInterstitialAdOpened() { note("HandleAdOpened"); }
    void HandleOnInterstitialAdClosed() { note("HandleAdClosed"); }
    void HandleOnInterstitialAdLeavingApplication() { note("HandleAdLeavingApplication"); }
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoOpened() { note("HandleRewardBasedVideoOpened"); }
    void HandleRewardBasedVideoStarted() { note("HandleRewardBasedVideoStarted"); }
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication() { note("HandleRewardBasedVideoLeftApplication"); }

private:
    void awake() override;
    static void note(std::string_view callback);

    static inline Static<Callback<bool>> rewardedVideoFinished, rewardedVideoLoaded;
};

}  // namespace services
