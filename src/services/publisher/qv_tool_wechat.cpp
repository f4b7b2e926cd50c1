/*
 * Serves the publisher's tool on WeChat: it starts the platform, finds the player's uid, loads the
 * configuration from the server and sends reports as GET requests. The path is init, then login
 * and reportLogin if no uid is stored, then loadConfig and declareReady. Failures after the
 * platform has started are mostly steps on that path and not its end: a failed login still loads
 * the configuration, and a failed load falls back on the local one. The members uid, appId and
 * version go into each address.
 */
#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/native.h"
#include "engine/platform/prefs.h"
#include "services/publisher/mini_game_platform.h"
#include "services/publisher/qv_http_request.h"
#include "services/publisher/qv_tools.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

using engine::urlEncode;

// A stored 0 means that no login has given a uid yet.
const engine::Pref<int> storedUid{std::string{QvConstant::ST_KEY_UID}, 0};

template <class... Args>
engine::Json callPlatform(std::string_view method, const Args&... args) {
    return engine::Native::call(MiniGamePlatform::className, method, args...);
}

/// The publisher's server, from the settings; the requests add "gss?" and their query.
std::string serverBase() {
    return engine::Assets::settings().get<std::string>("publisherServer", "");
}

// Throws for a missing member, which init lets through to its caller.
std::string requiredText(const engine::Json& section, const char* key) {
    if (!section.is_object() || !section.contains(key))
        throw engine::DataError(fmt::format("the local configuration has no {}", key));
    return QvUtils::textOf(section[key]);
}

}  // namespace

// The query must already hold its question mark and encoded values, because the common fields are
// appended with "&". For "gss?m=gconfig" the result is the base, then
// gss?m=gconfig&qv=true&app_id= and so on. Until a login has succeeded, uid goes out as it was
// read from the store.
std::string QvToolWechat::buildHttpUrl(const std::string& query) const {
    return fmt::format("{}{}&qv=true&app_id={}&channel=wechat&device_uid=0&uid={}&game_version={}",
                       serverBase(), query, urlEncode(appId), uid, urlEncode(version));
}

void QvToolWechat::init(const engine::Json& section) {
    // The local section is in place first, so there is something to fall back on if the download
    // fails.
    config = section;
    appId = requiredText(section, "app_id");
    version = requiredText(section, "version");
    try {
        callPlatform("init");
    } catch (const std::exception& failure) {
        QvUtils::showLog(fmt::format("erro 初始化安卓端工具类异常！ #msg={}", failure.what()));
        // Without the platform there is no login and no download, and the ready signal is not
        // sent.
        return;
    }
    // Read before login, because reportLogin sends it as device_data.
    systemInfo = callPlatform("getSystemInfoSync");
    QvUtils::showLog("微信SDK初始化成功！");
    uid = storedUid.get();
    // A known uid skips the login; both branches lead on to loadConfig.
    if (uid <= 0) {
        login();
    } else {
        loadConfig();
    }
    QvUtils::showLog("打印设备信息:" + engine::dumpJson(systemInfo));
}

void QvToolWechat::login() {
    QvUtils::showLog("开始微信登录");
    const engine::Json answer = callPlatform("login");
    // Only a code that is a string counts as a login. Otherwise the configuration is loaded
    // without a new uid.
    if (answer.is_object() && answer.contains("code") && answer["code"].is_string()) {
        QvUtils::showLog("微信登录成功：***");
        reportLogin(answer["code"].get<std::string>());
    } else {
        const bool told = answer.is_object() && answer.contains("errMsg");
        QvUtils::showLog("微信登录失败：" + (told ? QvUtils::textOf(answer["errMsg"]) : "?"));
        loadConfig();
    }
}

void QvToolWechat::reportLogin(const std::string& code) {
    // The device data is JSON, whose quotes and braces have to be encoded to fit in a query.
    const std::string query = "gss?m=login&device_data=" + urlEncode(engine::dumpJson(systemInfo)) +
                              "&code=" + urlEncode(code);
    auto failed = [this](const std::string& error) {
        QvUtils::showLog("上报登录失败 result:" + error);
        loadConfig();
    };
    HttpRequestCallBack answer;
    // failed is captured by value, since the local one is gone once this function returns.
    answer.onSuccess = {this, [this, failed](const std::string& reply) {
                            QvUtils::showLog("上报登录成功 result:" + reply);
                            int known = 0;
                            try {
                                const auto json = engine::JsonReader::parse(reply, "the login");
                                // Read into a local first: an unreadable reply leaves both uid and
                                // the stored value untouched.
                                known = QvUtils::integerOf(json["uid"].json());
                            } catch (const engine::DataError& unreadable) {
                                failed(unreadable.what());
                                return;
                            }
                            uid = known;
                            // Kept for the next start, which then goes straight to loadConfig. A
                            // uid of 0 or less would be stored too, but makes that start log in
                            // again.
                            storedUid.set(uid);
                            loadConfig();
                        }};
    answer.onFail = {this, failed};
    QvUtils::sendGetRequest(buildHttpUrl(query), answer);
}

void QvToolWechat::loadConfig() {
    // Leaves config as it stands, which is the local section if no download has replaced it, and
    // still declares the tool ready.
    auto failed = [this](const std::string& error) {
        QvUtils::showLog("获取配置失败,使用本地配置！result:" + error);
        declareReady();
    };
    HttpRequestCallBack answer;
    answer.onSuccess = {this, [this, failed](const std::string& reply) {
                            QvUtils::showLog("获取配置成功！result:" + reply);
                            const auto json = engine::parseJson(reply);
                            // Valid JSON is not enough: an array such as [] would leave getConfig
                            // without members, so it counts as a failure.
                            if (!json || !json->is_object()) {
                                failed("the configuration is not a JSON object");
                                return;
                            }
                            // The download replaces the local section and is not merged with it,
                            // so members found only locally are gone. appId and version keep the
                            // values that init read.
                            config = *json;
                            declareReady();
                        }};
    answer.onFail = {this, failed};
    QvUtils::sendGetRequest(buildHttpUrl("gss?m=gconfig"), answer);
}

void QvToolWechat::declareReady() {
    // Lets the signal out once: exchange returns the old value, so a second load updates config
    // silently.
    if (std::exchange(ready, true)) return;
    QvUtils::emitServerInit();
}

// The outcome is only logged, and a lost report is not sent again. For "complete" at level 12 the
// query is gss?m=rlevel&level_id=12&status=complete.
void QvToolWechat::ReportLevel(const std::string& levelStatus, int level) {
    QvUtils::showLog(
        fmt::format("关卡上报：#levelStatus={} #level={}，成功！", levelStatus, level));
    HttpRequestCallBack answer;
    answer.onSuccess = {
        this, [](const std::string& reply) { QvUtils::showLog("上报关卡成功 result:" + reply); }};
    answer.onFail = {this, [](const std::string& error) { QvUtils::showLog(error); }};
    QvUtils::sendGetRequest(buildHttpUrl(fmt::format("gss?m=rlevel&level_id={}&status={}", level,
                                                     urlEncode(levelStatus))),
                            answer);
}

void QvToolWechat::sendEvent(const std::string& key) {
    HttpRequestCallBack answer;
    answer.onSuccess = {this, [](const std::string& reply) {
                            QvUtils::showLog("上报自定义事件成功 result:" + reply);
                        }};
    answer.onFail = {this, [](const std::string& error) {
                         QvUtils::showLog("上报自定义事件失败 result:" + error);
                     }};
    // The key is free text from the caller and is encoded so that an "&" in it cannot start a new
    // field.
    QvUtils::sendGetRequest(buildHttpUrl("gss?m=revent&event=" + urlEncode(key)), answer);
}

// The platform is called before the log line, so the line appears only if that call returns.
void QvToolWechat::vibrate(VibrateType type) {
    callPlatform(type == VibrateType::Short ? "vibrateShort" : "vibrateLong");
    QvTool::vibrate(type);
}

}  // namespace services
