/*
 * Builds each analytics event as one JSON text and keeps the texts in memory until a pause or quit
 * writes them to a file. An event is layered from shared default fields, A/B groups, user
 * properties and its own parameters, and a later layer overwrites an equal key. Settings pass from
 * the builder through `Build` to `Init`, which has to run before the first event, because the
 * defaults are built once from what they find then. User properties have their own file, written
 * whenever one is set.
 */
#include "services/analytics/analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace services {
namespace {

using engine::Json;

const engine::Pref<std::string> udidKey{"analytics_udid", ""};
// Becomes 1 with the first install event, which keeps later starts from recording another.
const engine::Pref<int> installLogged{"INSTALL_LOGGED", 0};

struct State {
    std::optional<Json> defaultParameters;  // fixed at the first event but for type and time
    AnalyticsParameters userProperties, initProperties;
    std::vector<ABTest> abTests;
    std::vector<std::string> reservedKeywords;
    float pushInterval = 3, lastPush = 0;
    // Applies until `Init` copies the builder's level, whose own default is the quieter WARNING.
    LogLevel logLevel = LogLevel::DEBUG;
    std::string sessionId, deviceIdentifier;
    std::optional<std::string> bundleIdentifier, bundleVersion;
};
Static<State> state;

// With WARNING set, messages of WARNING and ERROR show and those of DEBUG do not.
bool shows(LogLevel level) {
    return state->logLevel <= level;
}

// Made at first use and kept out of the preferences, so a new process gets a new one.
const std::string& sessionId() {
    if (state->sessionId.empty()) state->sessionId = engine::newGuid();
    return state->sessionId;
}

/// A JSON number as the general decimal form writes it: whole values without a fraction.
Json number(double value) {
    // 120.0 becomes 120 and 0.99 stays as it is. The bound keeps the cast within 64 bits and
    // leaves infinities as doubles.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) return std::int64_t(value);
    return value;
}

/// Null for a value that an event leaves out.
Json convert(const AnalyticsParameter& entry) {
    if (const auto* text = std::get_if<std::string>(&entry.value.held)) return *text;
    if (const auto* figure = std::get_if<double>(&entry.value.held)) return number(*figure);
    // Only a bool gets this far; the null returned below makes `put` skip its key.
    if (shows(LogLevel::WARNING))
        Log::warning("Analytics property : {} has invalid type of: bool", entry.key);
    return nullptr;
}

void put(Json& object, const AnalyticsParameters& table) {
    for (const AnalyticsParameter& entry : table) {
        // An equal key is overwritten, so the order of the `put` calls decides which table wins.
        if (Json value = convert(entry); !value.is_null()) object[entry.key] = std::move(value);
    }
}

// Keeps keys unique: a known key takes the new value in its old place, and a new key goes to the
// end.
void replace(AnalyticsParameters& table, AnalyticsParameter entry) {
    for (AnalyticsParameter& held : table) {
        if (held.key == entry.key) {
            held.value = std::move(entry.value);
            return;
        }
    }
    table.push_back(std::move(entry));
}

Json& defaultParameters(std::string_view eventName) {
    if (!state->defaultParameters) {
        Json fresh = Json::object();
        fresh["type"] = eventName;
        fresh["time"] = 0;
        fresh["sid"] = sessionId();
        // An identifier that the builder was not given is sent as an empty text, so the field is
        // present in every event.
        fresh["app_id"] = state->bundleIdentifier.value_or("");
        fresh["version"] = state->bundleVersion.value_or("");
        fresh["os"] = "android";
        fresh["udid"] = state->deviceIdentifier;
        state->defaultParameters = std::move(fresh);
    }
    Json& defaults = *state->defaultParameters;
    defaults["type"] = eventName;
    defaults["time"] = engine::Calendar::utcMilliseconds();
    return defaults;
}

AnalyticsParameters abParameters() {
    AnalyticsParameters table;
    for (ABTest& test : state->abTests) {
        // A test without this device adds no key. The first check may draw and store the device's
        // number. Callers' keys with the prefix `ab_` are refused by `isReserved`.
        if (test.IsInTest()) table.push_back({"ab_" + test.Name, test.GroupID()});
    }
    return table;
}

// Does not filter reserved keys, since the methods below pass some themselves, such as the screen
// name. A table that comes from a caller must go through `RemoveReservedKeys` first.
void record(std::string_view eventName, const AnalyticsParameters& parameters) {
    Json event = Json::object();
    // Copied key by key, because the defaults are shared and this event's additions must not leak
    // into the next one.
    for (const auto& [key, value] : defaultParameters(eventName).items()) event[key] = value;
    put(event, abParameters());
    put(event, state->userProperties);
    // Comes last: with a user property `level` of 3 and a parameter `level` of 5, the event holds
    // 5.
    put(event, parameters);
    std::string text = engine::dumpJson(event);
    if (shows(LogLevel::DEBUG)) Log::info("{}", text);
    Analytics::eventLog->push_back(std::move(text));
}

bool isReserved(const std::string& key) {
    const char* reason = nullptr;
    // The list is empty until `SetReservedKeywords` has run; before that, only the `ab_` prefix is
    // refused.
    if (std::ranges::find(state->reservedKeywords, key) != state->reservedKeywords.end()) {
        reason = ", RESERVED FOR SYSTEM USAGE";
    } else if (key.starts_with("ab_")) {
        reason = ", RESERVED FOR AB TESTS";
    }
    if (reason && shows(LogLevel::ERROR)) Log::error("PROHIBITED ANALYTICS KEY: {}{}", key, reason);
    return reason != nullptr;
}

std::filesystem::path fileOf(std::string_view name) {
    return engine::DataFolder::file(name);
}

// A file of ours that cannot be written or read back is an error at every level; only a file
// not written yet is a line for the debug level alone.

void save(std::string_view what, std::string_view name, const Json& content) {
    if (!engine::writeFile(fileOf(name), engine::dumpJson(content)))
        Log::error("{}: the file {} could not be written", what, name);
}

/// None, with the reason logged, when the file is missing or damaged.
std::optional<engine::JsonReader> load(std::string_view what, std::string_view name) {
    const auto bytes = engine::readFile(fileOf(name));
    if (!bytes) {
        if (!std::filesystem::exists(fileOf(name))) {
            if (shows(LogLevel::DEBUG)) Log::info("{}: there is no file {}", what, name);
        } else {
            Log::error("{}: the file {} could not be read", what, name);
        }
        return std::nullopt;
    }
    try {
        // A parse error becomes an empty result here, so the load methods only have to catch
        // content of the wrong shape.
        return engine::JsonReader::parse(*bytes, std::string{name});
    } catch (const engine::DataError& damaged) {
        Log::error("{}: {}", what, damaged.what());
        return std::nullopt;
    }
}

}  // namespace

// Widening 0.1f directly would give about 0.1000000015. The formatter writes the shortest text
// that reads back as the same float, "0.1", and that text is parsed as a double.
AnalyticsValue::AnalyticsValue(float number) : held(std::stod(fmt::format("{}", number))) {}

// Each setter returns the builder itself, so calls can be chained; nothing takes effect before
// `Build`.
AnalyticsBuilder& AnalyticsBuilder::SetAbTests(std::vector<ABTest> tests) {
    abTests = std::move(tests);
    return *this;
}
AnalyticsBuilder& AnalyticsBuilder::SetInitProperties(AnalyticsParameters properties) {
    initProperties = std::move(properties);
    return *this;
}
AnalyticsBuilder& AnalyticsBuilder::SetPushInterval(float interval) {
    pushInterval = interval;
    return *this;
}
AnalyticsBuilder& AnalyticsBuilder::SetBundleIdentifier(std::string identifier) {
    bundleIdentifier = std::move(identifier);
    return *this;
}
AnalyticsBuilder& AnalyticsBuilder::SetBundleVersion(std::string version) {
    bundleVersion = std::move(version);
    return *this;
}
AnalyticsBuilder& AnalyticsBuilder::SetLogLevel(LogLevel level) {
    logLevel = level;
    return *this;
}

void AnalyticsBuilder::Build() const {
    // Tests the builder's own level, as the shared one is not set until `Init`. The start goes on
    // without the identifiers.
    if ((!bundleIdentifier || !bundleVersion) && logLevel <= LogLevel::WARNING)
        Log::warning("Analytics: the app identifier and version must be provided");
    Analytics::Init(*this);
}

void Analytics::Init(const AnalyticsBuilder& settings) {
    state->abTests = settings.abTests;
    // Only held here; they enter events once `AddInitProperties` is called.
    state->initProperties = settings.initProperties;
    state->pushInterval = settings.pushInterval;
    state->logLevel = settings.logLevel;
    state->bundleIdentifier = settings.bundleIdentifier;
    state->bundleVersion = settings.bundleVersion;
    std::string udid = udidKey.get();
    // A stored identifier is used again, so the device keeps the same one from run to run.
    if (udid.empty()) {
        udid = engine::newGuid();
        udidKey.set(udid);
    }
    state->deviceIdentifier = udid;
}

void Analytics::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    record(eventName, RemoveReservedKeys(parameters));
}

void Analytics::LogScreen(std::string_view screenName) {
    record(AnalyticsEvents::SCREEN, {{AnalyticsReservedFields::SCREEN_NAME, screenName}});
}

void Analytics::LogButton(std::string_view screenName, std::string_view buttonName) {
    record(AnalyticsEvents::BUTTON, {{AnalyticsReservedFields::SCREEN_NAME, screenName},
                                     {AnalyticsReservedFields::BUTTON_NAME, buttonName}});
}

void Analytics::LogPurchase(std::string_view sku, double price, std::string_view currency,
                            const AnalyticsParameters& parameters) {
    AnalyticsParameters table{{AnalyticsReservedFields::SKU, sku},
                              {AnalyticsReservedFields::PRICE, price},
                              {AnalyticsReservedFields::CURRENCY, currency}};
    // Filtering comes first, so once the keywords are set, an extra parameter cannot replace the
    // sku, price or currency. Of extras with the same key, the last one counts.
    for (AnalyticsParameter& entry : RemoveReservedKeys(parameters)) replace(table, entry);
    record(AnalyticsEvents::PURCHASE, table);
}

void Analytics::LogInitialEvents() {
    // On a first start the install event precedes the session start; later calls record the
    // session start alone.
    if (installLogged.get() == 0) {
        record(AnalyticsEvents::INSTALL, {});
        installLogged.set(1);
    }
    record(AnalyticsEvents::SESSION_START, {});
}

int Analytics::GetGroupForABTest(std::string_view abTestName) {
    for (ABTest& test : state->abTests) {
        if (test.Name == abTestName) return test.GroupID();
    }
    if (shows(LogLevel::ERROR)) Log::error("AB Test not found: {}", abTestName);
    return -1;
}

void Analytics::SetUserID(std::string_view userID) {
    SetUserProperty(AnalyticsReservedFields::USERID, userID);
}

void Analytics::SetUserProperty(const std::string& key, AnalyticsValue value) {
    if (isReserved(key)) return;
    replace(state->userProperties, {key, std::move(value)});
    // Written at once, because pausing and quitting save only the event log.
    SaveUserProperties();
}

void Analytics::AddInitProperties() {
    if (state->initProperties.empty()) return;
    // These win over properties already held under the same key. Loading the properties afterwards
    // would replace the whole table, these included.
    for (const AnalyticsParameter& entry : state->initProperties)
        replace(state->userProperties, entry);
    SaveUserProperties();
}

void Analytics::SetReservedKeywords() {
    using namespace AnalyticsReservedFields;
    for (const char* key :
         {USERID, TIME, TYPE, SESSION_ID, APP_IDENTIFIER, OPERATING_SYSTEM, APP_VERSION, OS_VERSION,
          SCREEN_NAME, UDID, BUTTON_NAME, COUNTRY, PRICE, CURRENCY, SKU}) {
        // Appends without a check; a second call only repeats entries, which does not change what
        // is refused.
        state->reservedKeywords.emplace_back(key);
    }
}

// Works on its own copy, so the caller's table stays whole. `isReserved` logs each dropped key if
// the level allows it.
AnalyticsParameters Analytics::RemoveReservedKeys(AnalyticsParameters parameters) {
    std::erase_if(parameters,
                  [](const AnalyticsParameter& entry) { return isReserved(entry.key); });
    return parameters;
}

void Analytics::SaveUserProperties() {
    Json table = Json::object();
    for (const AnalyticsParameter& entry : state->userProperties) {
        if (const auto* text = std::get_if<std::string>(&entry.value.held)) {
            table[entry.key] = *text;
        } else if (const auto* figure = std::get_if<double>(&entry.value.held)) {
            table[entry.key] = *figure;
        } else {
            // Unlike in events, a bool is kept here, so it survives saving and loading.
            table[entry.key] = std::get<bool>(entry.value.held);
        }
    }
    save("SaveUserProperties", USER_PROPERTIES_FILE, table);
}

void Analytics::SaveEventLog() {
    save("SaveEventLog", EVENT_LOG_FILE, Json(*eventLog));
}

void Analytics::LoadUserProperties() {
    const auto file = load("LoadUserProperties", USER_PROPERTIES_FILE);
    if (!file) return;
    try {
        // Filled apart and moved in only after the last member has converted, so a bad value
        // cannot leave half a table behind.
        AnalyticsParameters table;
        for (const auto& [key, value] : file->members()) {
            const Json& held = value.json();
            if (held.is_string()) {
                table.push_back({key, held.get<std::string>()});
            } else if (held.is_number()) {
                table.push_back({key, held.get<double>()});
            } else if (held.is_boolean()) {
                table.push_back({key, held.get<bool>()});
            } else {
                value.fail("expected a text, a number or a bool");
            }
        }
        state->userProperties = std::move(table);
    } catch (const engine::DataError& damaged) {
        Log::error("LoadUserProperties: {}", damaged.what());
    }
}

void Analytics::LoadEventLog() {
    const auto file = load("LoadEventLog", EVENT_LOG_FILE);
    if (!file) return;
    try {
        // Replaces the list rather than adding to it, so events recorded before the load are no
        // longer in it.
        eventLog = file->as<std::vector<std::string>>();
    } catch (const engine::DataError& damaged) {
        Log::error("LoadEventLog: {}", damaged.what());
    }
}

void Analytics::update() {
    // With an interval of 3 and a last push at 10, this holds once the time is past 13. Only the
    // mark moves; the log keeps its entries.
    if (!eventLog->empty() && state->lastPush < Time::time() - state->pushInterval)
        state->lastPush = Time::time();  // where an upload would start
}

void Analytics::onApplicationPause(bool paused) {
    // Android may end a paused app without another callback, so waiting for the quit could lose
    // the log.
    if (paused) SaveEventLog();
}

}  // namespace services
