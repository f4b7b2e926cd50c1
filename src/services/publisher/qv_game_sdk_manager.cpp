/*
 * Carries requests for ads, reports and menus to a native Android class, and brings the outcome of
 * a video back to whoever asked. QVGameSdkManager settles debug mode and the ControlKey, the
 * proxy's Instance yields null unless the class is bound, and callNative makes the call. A video's
 * outcome returns through receiveMessage and videoAdCallBack, which spend the pendingVideo pair
 * that ShowVideoAD stored. The class name and its bound flag are shared in ProxyState; PoxyInit
 * fills them, and the manager runs it when it is first made.
 */
#include "services/publisher/qv_game_sdk_manager.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/platform/native.h"
#include "services/publisher/qv_utils.h"

namespace services {
namespace {

/// Both locks guard only the making of the two objects, and may be taken again on the same thread.
std::recursive_mutex creating;
std::recursive_mutex creatingProxy;

// Shared by the static and the member functions of the proxy. The flag is the answer found by the
// last PoxyInit; it is not asked again for each call.
struct ProxyState {
    std::unique_ptr<QVSdkAndroidPoxy> instance;
    std::string nativeAndroidJNIClass;
    bool bound = false;
};
Static<ProxyState> state;

// Both fields are strings, so isTimeRefresh reaches the native side as a JSON string and not as a
// boolean.
std::string jsonOf(const BannerEvent& event) {
    engine::Json json = engine::Json::object();
    json["location"] = event.location;
    json["isTimeRefresh"] = event.isTimeRefresh;
    return engine::dumpJson(json);
}

std::string jsonOf(const NativeIconEvent& event) {
    engine::Json json = engine::Json::object();
    json["left"] = event.left;
    json["top"] = event.top;
    json["right"] = event.right;
    json["bottom"] = event.bottom;
    return engine::dumpJson(json);
}

std::string jsonOf(const GameEvent& event) {
    engine::Json json = engine::Json::object();
    json["game_level"] = event.game_level;
    json["game_states"] = event.game_states;
    return engine::dumpJson(json);
}

}  // namespace

QVGameSdkManager& QVGameSdkManager::Instance() {
    const std::lock_guard hold{creating};
    if (!*instance) {
        Node& node = Scene::create("QVGameSdkManager");
        QVGameSdkManager& made = node.add<QVGameSdkManager>();
        // The reference is stored before BuildInit because PoxyInit calls Instance again when the
        // class is not bound. That inner call runs on the same thread, so it needs the recursive
        // lock, and it must find the object here or it would make a second one.
        instance = made;
        made.BuildInit();
        Scene::keep(node);
    }
    return **instance;
}

void QVGameSdkManager::BuildInit() {
    // Cleared before the binding, since PoxyInit may set it to true; the other order would lose
    // that.
    DebugMode = false;
    QVSdkAndroidPoxy::PoxyInit(QvConstant::JniClassName);
}

// Returns DebugMode itself, so a caller can write the line and decide to stop in one condition.
// The line is built by the caller even when it is not logged.
bool QVGameSdkManager::onlyLogs(const std::string& line) const {
    if (DebugMode) Log::info("{}", line);
    return DebugMode;
}

void QVGameSdkManager::HideBannerAd(const std::string& Location) {
    if (onlyLogs("隐藏banner广告,key：" + Location)) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->HideBannerAd(Location);
}

void QVGameSdkManager::ShowVideoAD(Callback<> completeEvent, Callback<std::string> faileEvent,
                                   const std::string& ControlKey) {
    // Stored before the native call, so that the pair is already in place whenever the outcome
    // arrives.
    pendingVideo = {std::move(completeEvent), std::move(faileEvent)};
    if (DebugMode) {
        Log::info("请求视频广告,默认状态：完成");
        // The pair is taken out before it runs, so a callback that asks for the next video stores
        // a new pair without losing it.
        std::exchange(pendingVideo, {}).onSuccess();  // paid once, and not again by a message
        return;
    }
    if (!ControlKey.empty()) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->ShowVideoAD();
}

void QVGameSdkManager::OpenMoreGame() {
    if (onlyLogs("请求更多精彩")) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->OpenMoreGame();
}

void QVGameSdkManager::GamePrivacyAgreement() {
    if (onlyLogs("请求隐私协议")) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->GamePrivacyAgreement();
}

void QVGameSdkManager::GameExit() {
    if (onlyLogs("请求退出游戏")) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->GameExit();
}

// The event is turned into JSON before the debug check because the log line shows the same text
// that would be sent.
void QVGameSdkManager::GameAnalyseReport(const GameEvent& parmes, const std::string& eventType,
                                         const std::string& eventId) {
    const std::string json = jsonOf(parmes);
    if (onlyLogs("数据上报：" + json)) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance())
        proxy->GameAnalyseReport(json, eventType, eventId);
}

void QVGameSdkManager::ShowBannerAd(const BannerEvent& parmes, const std::string& ControlKey) {
    const std::string json = jsonOf(parmes);
    if (onlyLogs("请求banner广告,parmes:" + json + "key：" + ControlKey)) return;
    // A ControlKey here does more than hold the banner back: it turns the request into a hide.
    if (!ControlKey.empty()) {
        HideBannerAd(json);
    } else if (auto* proxy = QVSdkAndroidPoxy::Instance()) {
        proxy->ShowBannerAd(json);
    }
}

void QVGameSdkManager::ShowInsertAD(const std::string& ControlKey) {
    // onlyLogs stands first so that debug mode logs the request even when a ControlKey holds the
    // ad back. Outside debug mode it is false, and the key alone decides.
    if (onlyLogs("请求插屏广告,key：" + ControlKey) || !ControlKey.empty()) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->ShowInsertAD();
}

void QVGameSdkManager::ShowNativeIconAD(const NativeIconEvent& parmes,
                                        const std::string& ControlKey) {
    const std::string json = jsonOf(parmes);
    if (onlyLogs("原生icon坐标：" + json) || !ControlKey.empty()) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->ShowNativeIconAD(json);
}

void QVGameSdkManager::HideNativeIconAD() {
    if (onlyLogs("隐藏原生icon")) return;
    if (auto* proxy = QVSdkAndroidPoxy::Instance()) proxy->HideNativeIconAD();
}

// True means that the method name was known, not that the payload was good: an unreadable payload
// is logged and dropped, yet still counts as handled. Other names are left to the caller with
// false.
bool QVGameSdkManager::receiveMessage(std::string_view method, const std::string& payload) {
    if (method != "videoAdCallBack") return false;
    try {
        videoAdCallBack(payload);
    } catch (const engine::DataError& unreadable) {
        Log::warning("QVGameSdkManager.videoAdCallBack dropped: {}", unreadable.what());
    }
    return true;
}

void QVGameSdkManager::videoAdCallBack(const std::string& result) {
    Log::info("{}", result);
    const engine::JsonReader json = engine::JsonReader::parse(result, "videoAdCallBack");
    const auto outcome = json["result"];
    // Both checks and both readings come before the pair is taken. A message that is rejected here
    // leaves pendingVideo waiting, so a later readable one can still settle it.
    if (!outcome.present()) outcome.fail("missing");
    // Only a result whose text is exactly "1" pays. With anything else msg becomes required, as it
    // is the text handed to onFail.
    const bool watched = QvUtils::textOf(outcome.json()) == "1";
    std::string message;
    if (!watched) {
        const auto msg = json["msg"];
        if (!msg.present()) msg.fail("missing");
        message = QvUtils::textOf(msg.json());
    }
    // Emptying the member before either callback runs keeps a repeated message from paying again,
    // and leaves room for a request made inside the callback.
    const RewardVideoCallBack waiting = std::exchange(pendingVideo, {});
    if (watched) {
        Log::info("ad play complete！！！");
        waiting.onSuccess();
    } else {
        waiting.onFail(message);
    }
}

// The proxy

QVSdkAndroidPoxy* QVSdkAndroidPoxy::Instance() {
    // The object is made even when the class is not bound, but it is handed out only after
    // CheckPoxy agrees. Callers therefore test the pointer at each use and do not keep it.
    const std::lock_guard hold{creatingProxy};
    if (!state->instance) state->instance = std::make_unique<QVSdkAndroidPoxy>();
    if (state->instance->CheckPoxy()) return state->instance.get();
    Log::warning("Please Provide JNI Class Name or inited QVSdkAndroidPoxy");
    return nullptr;
}

// May be called again with another name: the name and the flag are replaced together under the
// lock. A successful binding does not clear DebugMode; BuildInit does that beforehand.
void QVSdkAndroidPoxy::PoxyInit(std::string_view jniCalss) {
    const std::lock_guard hold{creatingProxy};
    state->nativeAndroidJNIClass = jniCalss;
    state->bound = engine::Native::isBound(jniCalss);
    if (state->bound) return;
    Log::info("no native class {}", jniCalss);
    Log::info("ERROR ！！Game Enter Debug Mode,please check Sdk or {}exists", jniCalss);
    QVGameSdkManager::Instance().DebugMode = true;
}

bool QVSdkAndroidPoxy::CheckPoxy() const {
    return !state->nativeAndroidJNIClass.empty() && state->bound;
}

// Checks the state again although Instance has done so, because DebugMode is a public member and
// can be on while the class is bound. A skipped call gives a JSON null, which is why the methods
// that want text test is_string first.
template <class... Args>
engine::Json QVSdkAndroidPoxy::callNative(std::string_view method, const Args&... args) {
    if (QVGameSdkManager::Instance().DebugMode || !state->bound) {
        Log::info("the native class is missing: {} is not called", method);
        return nullptr;
    }
    return engine::Native::call(state->nativeAndroidJNIClass, method, args...);
}

void QVSdkAndroidPoxy::ShowBannerAd(const std::string& Location) {
    callNative("showBanner", Location);
}
void QVSdkAndroidPoxy::HideBannerAd(const std::string& Location) {
    callNative("hideBanner", Location);
}
void QVSdkAndroidPoxy::ShowInsertAD() {
    callNative("showInterstitial");
}
void QVSdkAndroidPoxy::ShowVideoAD() {
    callNative("showVideo");
}
void QVSdkAndroidPoxy::ShowNativeIconAD(const std::string& parmes) {
    callNative("showNativeIcon", parmes);
}
void QVSdkAndroidPoxy::HideNativeIconAD() {
    callNative("hideNativeIcon");
}
void QVSdkAndroidPoxy::OpenMoreGame() {
    callNative("showNativeMoreGame");
}
void QVSdkAndroidPoxy::GameExit() {
    callNative("gameExit");
}
void QVSdkAndroidPoxy::GamePrivacyAgreement() {
    callNative("showPrivacyAgreement");
}
void QVSdkAndroidPoxy::GameAnalyseReport(const std::string& parmes, const std::string& eventType,
                                         const std::string& eventId) {
    // The native method takes the type and the id before the JSON, unlike this method's own
    // parameters.
    callNative("umaTrackEvent", eventType, eventId, parmes);
}

// Gives a JSON null when the answer does not parse, so a caller has to check the kind of value
// before looking up members.
engine::Json QVSdkAndroidPoxy::GetCloudAdConfig() {
    const engine::Json answer = callNative("getLocalConfig");
    const std::string text = answer.is_string() ? answer.get<std::string>() : "";
    Log::info("{}", text);
    if (text.empty()) Log::warning("Cloud parmes is null");
    auto parsed = engine::parseJson(text);
    Log::info("{}", parsed ? engine::dumpJson(*parsed) : "null");
    return parsed.value_or(nullptr);
}

std::string QVSdkAndroidPoxy::GetSdkJniCalssName() {
    const engine::Json answer = callNative("jniClassName");
    const std::string text = answer.is_string() ? answer.get<std::string>() : "";
    Log::info("Get Jni Class Name: {}", text);
    return text;
}

}  // namespace services
