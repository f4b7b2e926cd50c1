#pragma once

#include <string_view>

namespace services {

/// The mini-game platform's SDK, reached as a native class. Its synchronous calls answer at once:
/// "init", "getSystemInfoSync", "login" ({"code"} or {"errMsg"}), "vibrateShort", "vibrateLong",
/// "createRewardedVideoAd" (the ad unit), "showRewardedVideoAd" ({"errMsg"} when it cannot),
/// "loadRewardedVideoAd" and "createInterstitialAd". A rewarded video's end comes later, as the
/// message `videoClosedMethod` to the node "QvUtils" with {"isEnded": bool}, or
/// `videoErrorMethod` with the platform's error text.
struct MiniGamePlatform {
    static constexpr std::string_view className = "minigame.platform";
    static constexpr std::string_view videoClosedMethod = "onRewardedVideoClose";
    static constexpr std::string_view videoErrorMethod = "onRewardedVideoError";
};

}  // namespace services
