#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prelude.h"
#include "services/analytics/ab_test.h"

namespace services {

/// A lower level shows more.
enum class LogLevel { DEBUG, WARNING, ERROR, FATAL };

/// A text or a number. Give an enum as `enumName(member)`; a bool is left out of the event.
struct AnalyticsValue {
    std::variant<std::string, double, bool> held;

    AnalyticsValue(const char* text) : held(std::string{text}) {}
    AnalyticsValue(std::string_view text) : held(std::string{text}) {}
    AnalyticsValue(std::string text) : held(std::move(text)) {}
    AnalyticsValue(bool flag) : held(flag) {}
    AnalyticsValue(double number) : held(number) {}
    /// By way of its decimal text, so that 0.1f is recorded as 0.1.
    AnalyticsValue(float number);
    AnalyticsValue(std::integral auto number) : held(double(number)) {}
};

struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

namespace AnalyticsEvents {
inline constexpr const char *INSTALL = "install", *SESSION_START = "session_start",
                            *SCREEN = "screen", *BUTTON = "button", *PURCHASE = "purchase";
}

namespace AnalyticsReservedFields {
inline constexpr const char *USERID = "user_id", *TIME = "time", *TYPE = "type",
                            *SESSION_ID = "sid", *APP_IDENTIFIER = "app_id",
                            *OPERATING_SYSTEM = "os", *APP_VERSION = "version",
                            *OS_VERSION = "os_version", *SCREEN_NAME = "screen_name",
                            *UDID = "udid", *BUTTON_NAME = "button", *COUNTRY = "country",
                            *PRICE = "price", *CURRENCY = "currency", *SKU = "sku";
}

/// Collects the settings with which `Analytics` starts.
struct AnalyticsBuilder {
    std::vector<ABTest> abTests;
    AnalyticsParameters initProperties;
    float pushInterval = 3;  // seconds
    LogLevel logLevel = LogLevel::WARNING;
    std::optional<std::string> bundleIdentifier, bundleVersion;

    AnalyticsBuilder& SetAbTests(std::vector<ABTest> tests);
    AnalyticsBuilder& SetInitProperties(AnalyticsParameters properties);
    AnalyticsBuilder& SetPushInterval(float interval);
    AnalyticsBuilder& SetBundleIdentifier(std::string identifier);
    AnalyticsBuilder& SetBundleVersion(std::string version);
    AnalyticsBuilder& SetLogLevel(LogLevel level);
    void Build() const;
};

/// The maker's log of what the player does. It never leaves the device; as a component it writes
/// the log to its file when the app pauses or quits.
class Analytics : public SceneSingleton<Analytics> {
public:
    static constexpr std::string_view USER_PROPERTIES_FILE = "vt_an_us";
    static constexpr std::string_view EVENT_LOG_FILE = "vt_an_el";

    static inline Static<AnalyticsBuilder> Builder;
    /// One JSON text for each event of this process, oldest first.
    static inline Static<std::vector<std::string>> eventLog;

    static void Init(const AnalyticsBuilder& settings);

    /// `LogEvent("levelQuit", {{"level_id", id}, {"coins", 120}})`; reserved keys are dropped.
    static void LogEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
    static void LogScreen(std::string_view screenName);
    static void LogButton(std::string_view screenName, std::string_view buttonName);
    static void LogPurchase(std::string_view sku, double price, std::string_view currency,
                            const AnalyticsParameters& parameters = {});
    static void LogInitialEvents();

    /// 0 outside the test's share of the devices, -1 for an unknown name.
    static int GetGroupForABTest(std::string_view abTestName);

    /// User properties go into every later event.
    static void SetUserID(std::string_view userID);
    static void SetUserProperty(const std::string& key, AnalyticsValue value);
    static void AddInitProperties();
    static void SetReservedKeywords();
    static AnalyticsParameters RemoveReservedKeys(AnalyticsParameters parameters);

    /// A failed load leaves what is in memory as it was.
    static void LoadUserProperties();
    static void LoadEventLog();
    static void SaveUserProperties();
    static void SaveEventLog();

private:
    void awake() override { keepFirstCopy(); }
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { SaveEventLog(); }
};

}  // namespace services
