#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/native.h"
#include "engine/prelude.h"
#include "services/callback.h"
#include "services/publisher/qv_ad_manager.h"
#include "services/publisher/qv_tool.h"

namespace services {

struct HttpRequestCallBack;

struct QvConstant {
    static constexpr std::string_view JniClassName = "aa.b.c.a";
    static constexpr std::string_view ST_KEY_UID = "st_key_uid";
    static constexpr std::string_view removeAdKey = "remove_ad";
};

/// The facade of the publisher's SDK: its start-up, configuration, log, ads and widgets. The first
/// copy starts the SDK, is kept, and takes the native SDK's messages as the node "QvUtils".
class QvUtils : public Component, public engine::MessageReceiver {
public:
    static constexpr std::string_view version = "1.0.4";

    static inline Static<Ref<QvUtils>> instance;
    /// Always there, and refuses every ad until the SDK is initialised.
    static inline Static<QvAdManager> adManager;
    /// None before start-up.
    static inline Static<std::unique_ptr<QvTool>> qvTool;
    static inline Static<std::int64_t> luanch_time;  // Unix milliseconds

    /// Runs the action now if the SDK is initialised, else when it is.
    static void registerServerInitEvent(Callback<> action);
    /// Once the SDK is initialised, asks for the placement's interstitial if the configuration's
    /// switch, such as "isShowInterstitial_Stop", is on. The request ends with `owner`.
    static void showInterstitialIfEnabled(Component* owner, std::string configKey, int location);
    /// For the platform's tool.
    static void emitServerInit();
    static bool checkCommonIsInit();

    /// A missing key gives the default; a value of the wrong form throws a `DataError`.
    static bool getConfigBooleanValue(std::string_view key, bool defaultValue);
    static int getConfigIntValue(std::string_view key, int defaultValue);
    static float getConfigFloatValue(std::string_view key, float defaultValue);
    static std::string getConfigStrValue(std::string_view key, std::string defaultValue);
    /// Null for a missing key.
    static engine::Json getConfigJsonArryValue(std::string_view key);
    /// The platform's section of assets/QvConfig/configs.json.
    static engine::Json loadConfig();

    /// Muted after initialisation, outside the editor, unless the configuration asks for it.
    static void showLog(std::string_view message);
    static std::int64_t ConvertDateTimeToLong();
    static void vibrate(VibrateType vibrateType);
    static void exitGame();
    static void sendGetRequest(std::string url, HttpRequestCallBack callBack);

    /// Text forms of configuration values; a form that does not fit throws a `DataError`.
    static std::string textOf(const engine::Json& value);
    static bool booleanOf(const engine::Json& value);
    static int integerOf(const engine::Json& value);
    static float decimalOf(const engine::Json& value);
    /// A member that a message must have; a missing one throws a `DataError`.
    static const engine::Json& member(const engine::JsonReader& object, std::string_view key);

    /// A toast in the middle of the screen for 3 s of scaled time; toasts in a row stack.
    static void showMsg(const std::string& msg);

    // Widgets; showing one again replaces it.
    static bool isShowPrivacyWidget();
    static bool isShowMoreGamesWidget();
    static bool isShowRemoveAdWidget();
    static void showPrivacyWidget(const QvAdParame& parame);
    static void showMoreGamesWidget(const QvAdParame& parame);
    static void showRemoveAdWidget(const QvAdParame& parame);
    static void hidePrivacyWidget();
    static void hideMoreGamesWidget();
    static void hideRemoveAdWidget();
    static void setNodeTransform(Node& view, const QvAdParame& parame);

    // The ads that the game draws itself in the editor.
    static void createNativeBanner();
    static void createNativeIntersitial();
    static void createNativeIcon(const QvAdParame& parame);
    static void destroyBanner();
    static void destroyNativeIcon();

    // Empty in this edition.
    static void showQvIntersititialAd(int /*location*/) {}
    static void showQvBannerAd(int /*location*/) {}
    static void hideQvBannerAd() {}
    static void showQvCustomAd(std::string_view /*parame*/) {}
    static void hideQvCustomAd(int /*location*/) {}

    bool receiveMessage(std::string_view method, const std::string& payload) override;

    /// The looks of the widgets and of the ads drawn in the editor; none shows nothing.
    engine::TemplateBuilder moreGamesWidget, privacyWidget, removeAdWidget;
    engine::TemplateBuilder nativeBanner, nativeIntersitial, nativeIcon;

private:
    void awake() override { init(); }
    void init();
    static void chooseTool(const engine::Json& section);
    static void startAds();
    static void payCallBack(const std::string& result);

    static inline Static<bool> commonIsInit, show_log_to_console;
    static inline Static<std::vector<Callback<>>> serverInitEvents;
    static inline Static<Ref<Node>> privacyShown, moreGamesShown, removeAdShown;
    Ref<Node> bannerView, intersitialView, iconView;
};

}  // namespace services
