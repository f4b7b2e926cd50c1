#pragma once

#include <memory>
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

    void videoAdCallBack(const std::string& result);

private:
    void BuildInit();
    /// In debug mode it writes the line, and the caller does nothing else.
    bool onlyLogs(const std::string& line) const;

    static inline Static<Ref<QVGameSdkManager>> instance;
    RewardVideoCallBack pendingVideo;
};

/// The native calls of `QVGameSdkManager`, which go out only while the native class is bound.
class QVSdkAndroidPoxy {
public:
    /// None, with an error line, when the class is not bound.
    static QVSdkAndroidPoxy* Instance();
    /// Binds the class; where it cannot, the bridge goes into debug mode.
    static void PoxyInit(std::string_view jniCalss);
    bool CheckPoxy() const;

    void ShowBannerAd(const std::string& Location);
    void HideBannerAd(const std::string& Location);
    void ShowInsertAD();
    void ShowVideoAD();
    void ShowNativeIconAD(const std::string& parmes);
    void HideNativeIconAD();
    void OpenMoreGame();
    void GameExit();
    void GamePrivacyAgreement();
    void GameAnalyseReport(const std::string& parmes, const std::string& eventType,
                           const std::string& eventId);
    engine::Json GetCloudAdConfig();
    std::string GetSdkJniCalssName();

private:
    template <class... Args>
    engine::Json callNative(std::string_view method, const Args&... args);
};

}  // namespace services
