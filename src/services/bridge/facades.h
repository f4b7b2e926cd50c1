#pragma once

// The maker's other native services. This edition leaves ads to the publisher's SDK and binds none
// of them, so a request does nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "services/bridge/records.h"

namespace services {

struct Mediation {
    static void Init() {}
    static void InitWithRewarded(std::string_view /*appID*/, std::string_view /*placementID*/) {}
    static void CreateBanner(AdPlacement /*placement*/) {}
    static void CreateBanner(int /*placement*/) {}
    static void DestroyBanner() {}
    static void RequestInterstitial() {}
    static void RequestRewarded() {}
};

struct Push {
    static void init() {}
};

struct Sharing {
    static void TwitterShare(std::string_view /*text*/, std::string_view /*url*/) {}
    static void WhatsappShare(std::string_view /*text*/) {}
    static void Others(std::string_view /*text*/) {}
    static void LaunchApp(std::string_view /*package*/) {}
};

struct Vibration {
    static void Vibrate(std::int64_t /*pulses*/) {}
};

struct General {};
struct Tools {};

namespace VantorelTools {

/// The plug-in's own analytics channel; its calls go out only where its native class is bound.
struct Analytics {
    static constexpr std::string_view nativeClass = "mobi.vantorel.Analytics";

    static void LogScreen(const std::string& screenName);
    static void LogEvent(std::string_view /*category*/, std::string_view /*action*/,
                         std::string_view /*label*/) {}
    static void CompletedLevel10();
    static void CompletedLevel25();
    static void LogItem(const std::string& orderID, const std::string& storeName, double revenue,
                        const std::string& currencyCode, const std::string& itemName,
                        const std::string& sku);
    static void SetDimension(const std::map<int, std::string>& dimensions);
    static void SetDimension(int dimensionID, const std::string& dimensionValue);
    static std::optional<std::string> AdvertisingID() { return std::nullopt; }
};

}  // namespace VantorelTools

/// A kept object that notes the graphics version at its first frame.
class VTAnalytics : public SceneSingleton<VTAnalytics> {
public:
    void SetDimension1(std::string_view /*value*/) {}
    void SetDimension2(std::string_view /*value*/) {}
    void SetDimension3(std::string_view /*value*/) {}

private:
    void awake() override { keepFirstCopy(); }
    void start() override;
};

/// A kept object that knows whether the app is in the background.
class ImmersiveModeEnabler : public SceneSingleton<ImmersiveModeEnabler> {
public:
    static inline Static<bool> paused;

    void HideNavigationBar() {}
    void PinThisApp() {}
    void UnPinThisApp() {}

private:
    void awake() override { keepFirstCopy(); }
    void onApplicationPause(bool isPaused) override { paused = isPaused; }
};

}  // namespace services
