#pragma once

#include <string>
#include <string_view>

#include "engine/platform/native.h"
#include "engine/prelude.h"
#include "services/ads/reward_video_call_back.h"
#include "services/publisher/game_event.h"

namespace services {

struct BannerEvent {
    std::string location, isTimeRefresh;
};

struct NativeIconEvent {
    std::string left, top, right, bottom;
};

/// The screens' own path to the publisher's native SDK, apart from `QvUtils` and its ad gates.
/// A `ControlKey` other than the empty one holds its ad back.
class QVGameSdkManager : public Component, public engine::MessageReceiver {
public:
    /// The native class could not be bound: calls are only logged, videos pay at once, and the
    /// screens open their locks.
    bool DebugMode = false;

    /// Made on first use, and kept.
    static QVGameSdkManager& Instance();

    void HideBannerAd(const std::string& Location = "");
    /// One of the two runs, once; a later request replaces a pair that still waits.
    void ShowVideoAD(Callback<> completeEvent, Callback<std::string> faileEvent,
                     const std::string& ControlKey = "");
    void OpenMoreGame();
    void GamePrivacyAgreement();
    void GameExit();
    void GameAnalyseReport(const GameEvent& parmes, const std::string& eventType = "level",
                           const std::string& eventId = "um_plus_game_level");

    void ShowBannerAd(const BannerEvent& parmes, const std::string& ControlKey = "");
    void ShowInsertAD(const std::string& ControlKey = "");
    void ShowNativeIconAD(const NativeIconEvent& parmes, const std::string& ControlKey = "");
    void HideNativeIconAD();
    bool GetCloudADConfig(std::string_view /*key*/) const { return false; }

    bool receiveMessage(std::string_view method, const std::string& payload) override;

private:
    void BuildInit();
    void videoAdCallBack(const std::string& result);
    /// In debug mode it writes the line, and the caller does nothing else.
    bool onlyLogs(const std::string& line) const;

    static inline Static<Ref<QVGameSdkManager>> instance;
    RewardVideoCallBack pendingVideo;
};

}  // namespace services
