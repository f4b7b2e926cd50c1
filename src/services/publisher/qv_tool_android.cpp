/*
 * Implements the tool twice: once over the native Android class, and once for debugging with the
 * local section and log lines alone. In both, init fills config and then signals that the server
 * data is ready. The menu and vibration calls of the native tool run the base method first, so the
 * request is logged before the native call is made.
 */
#include <fmt/format.h>

#include "app/utilities.h"
#include "engine/platform/native.h"
#include "services/publisher/qv_tools.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

template <class... Args>
engine::Json callSdk(std::string_view method, const Args&... args) {
    return engine::Native::call(QvConstant::JniClassName, method, args...);
}

}  // namespace

void QvToolNativeAndroid::init(const engine::Json& /*section*/) {
    // A failure anywhere in here is logged and not passed on; if it comes before the signal, the
    // game is never told that the configuration is ready.
    try {
        const engine::Json answer = callSdk("getLocalConfig");
        const std::string text = answer.is_string() ? answer.get<std::string>() : "";
        QvUtils::showLog("获取到原生端服务器配置:" + text);
        const engine::JsonReader read = engine::JsonReader::parse(text, "getLocalConfig");
        read.check(read.json().is_object(), "expected an object");
        const auto required = [&](std::string_view key) {
            if (!read[key].present()) read[key].fail("missing");
            return QvUtils::textOf(read[key].json());
        };
        appId = required("app_id");
        version = required("version");
        channel = required("channel");
        // Assigned only after the three members were found, so an incomplete answer does not
        // replace config.
        config = read.json();
        // Set before the signal, so that whoever answers it already sees the channel.
        app::PlatUtils::native_channel = channel;
        QvUtils::emitServerInit();
    } catch (const std::exception& failure) {
        QvUtils::showLog(fmt::format("erro 初始化安卓端工具类异常！ #msg={}", failure.what()));
    }
}

void QvToolNativeAndroid::ReportLevel(const std::string& levelStatus, int level) {
    QvUtils::showLog(fmt::format("关卡上报：#levelStatus={} #level={}", levelStatus, level));
    // The native method takes the level first, the reverse of this method's order.
    callSdk("eventLevel", level, levelStatus);
}

void QvToolNativeAndroid::jumpMoreGame() {
    QvTool::jumpMoreGame();
    callSdk("showNativeMoreGame");
}

void QvToolNativeAndroid::jumpPravicy() {
    QvTool::jumpPravicy();
    callSdk("showPrivacyAgreement");
}

void QvToolNativeAndroid::exitGame() {
    QvTool::exitGame();
    callSdk("gameExit");
}

void QvToolNativeAndroid::vibrate(VibrateType type) {
    QvTool::vibrate(type);
    callSdk(type == VibrateType::Short ? "vibrateShort" : "vibrateLong");
}

void QvToolDebug::init(const engine::Json& section) {
    QvUtils::showLog("测试模式-本地配置文件：" + engine::dumpJson(section));
    config = section;
    // Signals from inside init, so a listener has to be in place before init is called.
    QvUtils::emitServerInit();
}

void QvToolDebug::ReportLevel(const std::string& levelStatus, int level) {
    QvUtils::showLog(
        fmt::format("关卡上报：#levelStatus={} #level={}，成功！", levelStatus, level));
}

}  // namespace services
