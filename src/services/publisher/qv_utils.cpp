/*
 * Runs the publisher SDK from start-up to the views it shows. `init` reads the platform's
 * configuration section, picks a tool for the platform and hands the section to it;
 * `emitServerInit` then opens the gate and runs the actions that `registerServerInitEvent` held
 * back, the ads' set-up among them. The configuration getters go through `lookUp` to the chosen
 * tool and turn JSON into plain values, with the caller's default when the tool or the key is
 * missing. Widgets and editor ads are built from looks held by the kept instance, with one
 * reference for each kind of view, so that a new one replaces the old.
 */
#include "services/publisher/qv_utils.h"

#include <fmt/format.h>

#include <charconv>

#include "app/utilities.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "services/publisher/ad_agents.h"
#include "services/publisher/mini_game_platform.h"
#include "services/publisher/qv_http_request.h"
#include "services/publisher/qv_timer.h"
#include "services/publisher/qv_tools.h"

namespace services {
namespace {

using app::PlatUtils;
using engine::DataError;
using engine::Json;

/// Where the SDK's views go when no parent is named.
Node& canvas() {
    // A canvas made here bears the name that is searched for, so the next call finds it and does
    // not make a second one.
    if (Node* found = Scene::find("Canvas")) return *found;
    return ui::Canvas::create(Scene::root(), "Canvas", 900).node();
}

// Null only for an empty look, so callers that have tested the look dereference the result at
// once. A null `parent` means the canvas.
Node* make(const engine::TemplateBuilder& look, Node* parent, std::string name) {
    if (!look) return nullptr;
    return &Scene::build(std::move(name), parent ? parent : &canvas(), look);
}

// Clears the caller's own reference, so a second call finds nothing to destroy. An empty one is
// let through: hiding a widget that was not shown does nothing.
void destroyView(Ref<Node>& view) {
    if (view) destroy(*view);
    view = nullptr;
}

}  // namespace

// Start-up

void QvUtils::init() {
    luanch_time = ConvertDateTimeToLong();
    // Later copies stop here, so the tool and the ad agent are chosen once and a running SDK is
    // not replaced.
    if (*instance) return;
    showLog(fmt::format("Quenmar广告组件， 版本：{} init", version));
    instance = this;
    Log::info("Android");
    const Json section = loadConfig();
    adManager->chooseAgent();
    chooseTool(section);
    // Queued before the tool's `init`, since a tool may be ready within that call. From the queue,
    // a bad value met by `startAds` is logged by `emitServerInit`; registered after the gate had
    // opened, it would throw out of this method.
    registerServerInitEvent({this, [] { startAds(); }});
    (*qvTool)->init(section);
    Scene::keep(node());
}

Json QvUtils::loadConfig() {
    const engine::JsonReader resource = engine::Assets::json("QvConfig/configs.json");
    const engine::JsonReader wechat = resource["wechat"], test = resource["test"];
    // Both sections are demanded whatever the platform, so a file that lacks one shows up in the
    // editor too.
    resource.check(wechat.present() && test.present(), "needs the sections wechat and test");
    // Android gets the "test" section here, as the editor does.
    return (*PlatUtils::isWechat ? wechat : test).json();
}

void QvUtils::chooseTool(const Json& section) {
    if (PlatUtils::isAndroid()) {
        showLog("当前平台为：Android");
        qvTool = std::make_unique<QvToolNativeAndroid>();
        // An unbound class is only logged; the tool stays chosen and start-up goes on.
        if (!engine::Native::isBound(QvConstant::JniClassName))
            showLog(fmt::format("erro JNI类没有找到！ #msg=no class {}", QvConstant::JniClassName));
    } else if (*PlatUtils::isWechat) {
        showLog("当前平台为：微信小游戏");
        qvTool = std::make_unique<QvToolWechat>();
        showLog("本地配置文件：" + engine::dumpJson(section));
    } else {
        showLog("当前平台为：编辑器");
        qvTool = std::make_unique<QvToolDebug>();
    }
}

void QvUtils::startAds() {
    showLog("组件配置初始化完成，执行广告配置初始化！");
    // Read here because the configuration is complete only once the tool is ready. A value of the
    // wrong form throws, and then `initAdConfig` is not reached.
    show_log_to_console = getConfigBooleanValue("show_log_to_console", false);
    adManager->initAdConfig();
}

// The gate

void QvUtils::registerServerInitEvent(Callback<> action) {
    // Once the gate is open the action runs inside this call, and a `DataError` from it reaches
    // the caller; a queued action has its `DataError` caught in `emitServerInit`.
    if (*commonIsInit) {
        action();
    } else {
        serverInitEvents->push_back(std::move(action));
    }
}

void QvUtils::showInterstitialIfEnabled(Component* owner, std::string configKey, int location) {
    // The key and the location are captured by value, since the action may run long after this
    // call. The switch is read when the action runs, for the configuration may not have arrived
    // earlier.
    registerServerInitEvent({owner, [configKey, location] {
                                 Log::info("组件初始化成功：开始展示广告！");
                                 if (getConfigBooleanValue(configKey, false))
                                     adManager->showIntersititialAd(location);
                             }});
}

void QvUtils::emitServerInit() {
    // Logged before the flag is set, since `showLog` may be mute from then on.
    showLog("组件初始化成功！");
    // Set before the loop, so an action that registers another has it run at once; otherwise it
    // would land in a queue that has already been taken.
    commonIsInit = true;
    // The queue is emptied before the first action runs: a second call has nothing to repeat, and
    // the loop walks a vector that no action can change.
    for (const Callback<>& action : std::exchange(*serverInitEvents, {})) {
        // One action's bad configuration value must not keep the later ones from running. Other
        // exceptions pass through and end the loop.
        try {
            action();
        } catch (const DataError& badConfiguration) {
            Log::warning("[QvCommon]:{}", badConfiguration.what());
        }
    }
}

bool QvUtils::checkCommonIsInit() {
    if (!*commonIsInit) showLog("组件未初始化成功！");
    return *commonIsInit;
}

// The configuration

std::string QvUtils::textOf(const Json& value) {
    // A string gives its characters without the quotes, other values their JSON text, so true and
    // "true" read alike, as do 12 and "12".
    return value.is_string() ? value.get<std::string>() : engine::dumpJson(value);
}

const Json& QvUtils::member(const engine::JsonReader& object, std::string_view key) {
    const engine::JsonReader value = object[key];
    if (!value.present()) value.fail("missing");
    return value.json();
}

// Case is ignored, so "True" passes; 1, "yes" and null throw instead of counting as false.
bool QvUtils::booleanOf(const Json& value) {
    std::string word = textOf(value);
    // The cast is needed because `tolower` is undefined for negative values, which the bytes of
    // non-ASCII text have where `char` is signed.
    for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (word == "true") return true;
    if (word == "false") return false;
    throw DataError("the configuration has " + textOf(value) + " where a bool belongs");
}

int QvUtils::integerOf(const Json& value) {
    const std::string text = textOf(value);
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The second test demands that the whole text was used: "12px" stops at "p" and "12.5" at ".",
    // so both throw. An empty text, or 3000000000, which does not fit a 32-bit int, sets the error
    // itself.
    if (error != std::errc{} || end != text.data() + text.size())
        throw DataError("the configuration has " + text + " where a whole number belongs");
    return result;
}

float QvUtils::decimalOf(const Json& value) {
    const std::string text = textOf(value);
    float result = 0;
    // `from_chars` ignores the locale: "0.5" gives 0.5 everywhere, while "0,5" stops at the comma
    // and throws.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc{} || end != text.data() + text.size())
        throw DataError("the configuration has " + text + " where a number belongs");
    return result;
}

namespace {

/// None, after the line that says why, when the value is not there.
const Json* lookUp(std::string_view key) {
    // Without a tool there is no configuration to ask, so before start-up each getter gives its
    // default.
    if (!*QvUtils::qvTool) {
        QvUtils::showLog("组件未初始化！");
        return nullptr;
    }
    const Json* value = (*QvUtils::qvTool)->getConfig(key);
    if (!value) QvUtils::showLog(fmt::format("配置中没有{}参数！", key));
    return value;
}

}  // namespace

bool QvUtils::getConfigBooleanValue(std::string_view key, bool defaultValue) {
    const Json* value = lookUp(key);
    return value ? booleanOf(*value) : defaultValue;
}

int QvUtils::getConfigIntValue(std::string_view key, int defaultValue) {
    const Json* value = lookUp(key);
    return value ? integerOf(*value) : defaultValue;
}

float QvUtils::getConfigFloatValue(std::string_view key, float defaultValue) {
    const Json* value = lookUp(key);
    return value ? decimalOf(*value) : defaultValue;
}

// Does not throw over the value's form: a number or an object comes back as its JSON text.
std::string QvUtils::getConfigStrValue(std::string_view key, std::string defaultValue) {
    const Json* value = lookUp(key);
    return value ? textOf(*value) : defaultValue;
}

Json QvUtils::getConfigJsonArryValue(std::string_view key) {
    const Json* value = lookUp(key);
    // A copy of whatever stands under the key; a caller that needs an array must test for one.
    return value ? *value : Json{};
}

// Log, time and the platform's services

void QvUtils::showLog(std::string_view message) {
    // Lines before initialisation go out in any case, since the switch is not known yet.
    // Afterwards, outside debug, a line needs the switch to be on.
    if (!PlatUtils::isDebug() && *commonIsInit && !*show_log_to_console) return;
    Log::info("[QvCommon]:{}", message);
}

std::int64_t QvUtils::ConvertDateTimeToLong() {
    return Calendar::utcMilliseconds();
}

void QvUtils::vibrate(VibrateType vibrateType) {
    if (*qvTool) (*qvTool)->vibrate(vibrateType);
}

void QvUtils::exitGame() {
    if (*qvTool) (*qvTool)->exitGame();
}

void QvUtils::sendGetRequest(std::string url, HttpRequestCallBack callBack) {
    // The kept instance carries the routine. Without one no request is made, and `callBack` hears
    // nothing.
    if (*instance) (*instance)->startRoutine(QvHttpRequest::GetRequest(std::move(url), callBack));
}

// Native messages

bool QvUtils::receiveMessage(std::string_view method, const std::string& payload) {
    // The result tells whether the method is known, not whether the payload was good: an
    // unreadable payload is logged and dropped, and still gives true.
    try {
        if (method == "rewardVideoAdCallBack") {
            adManager->rewardVideoAdCallBack(payload);
        } else if (method == "payCallBack") {
            payCallBack(payload);
        } else if (method == MiniGamePlatform::videoClosedMethod ||
                   method == MiniGamePlatform::videoErrorMethod) {
            // The video messages concern the WeChat agent alone; with another agent they count as
            // handled and are ignored.
            auto* agent = dynamic_cast<QvAdAgentWechat*>(adManager->agent());
            if (!agent) return true;
            if (method == MiniGamePlatform::videoErrorMethod) {
                agent->onVideoError(payload);
            } else {
                const auto json = engine::JsonReader::parse(payload, std::string{method});
                agent->onVideoClose(json.get<bool>("isEnded"));
            }
        } else {
            return false;
        }
    } catch (const DataError& unreadable) {
        Log::warning("QvUtils.{} dropped: {}", method, unreadable.what());
    }
    return true;
}

void QvUtils::payCallBack(const std::string& result) {
    const engine::JsonReader json = engine::JsonReader::parse(result, "payCallBack");
    // Both members are read before the code is judged, so a message without "msg" throws and
    // records no purchase, even with code 1. The code may come as 1 or "1".
    const int code = integerOf(member(json, "code"));
    const std::string msg = textOf(member(json, "msg"));
    showLog(fmt::format("payCallBack #code={} #msg={}", code, msg));
    if (code != 1) return;
    adManager->hideBannerAd();
    // `isShowRemoveAdWidget` compares with exactly this text, so the two must change together.
    engine::Prefs::setString(QvConstant::removeAdKey, "true");
}

// Widgets and the toast

bool QvUtils::isShowPrivacyWidget() {
    // Asked too early, the answer is no, and nothing here asks again later; the caller has to wait
    // for initialisation.
    if (!checkCommonIsInit()) return false;
    if (getConfigBooleanValue("is_privacy", false)) return true;
    showLog("warn:用户协议挂件组件不显示！");
    return false;
}

bool QvUtils::isShowMoreGamesWidget() {
    if (!checkCommonIsInit()) return false;
    if (getConfigBooleanValue("is_more_game", false)) return true;
    showLog("warn:更多游戏挂件组件不显示！");
    return false;
}

bool QvUtils::isShowRemoveAdWidget() {
    if (!checkCommonIsInit()) return false;
    // The purchase is tested first, so a buyer does not see the widget even in debug, where it
    // otherwise shows with the switch off.
    if (engine::Prefs::getString(QvConstant::removeAdKey, "false") == "true") {
        showLog("已经购买了去除广告功能，去除广告挂件组件不显示！");
        return false;
    }
    if (getConfigBooleanValue("is_remove_ad", false) || PlatUtils::isDebug()) return true;
    showLog("warn:去除广告挂件组件不显示！");
    return false;
}

namespace {

/// The common steps of showing a widget; false when it is not to be shown.
bool mayShow(std::string_view line, const QvAdParame* parame, bool (*gate)()) {
    QvUtils::showLog(std::string{line} + (parame ? parame->toString() : "null"));
    if (!parame) {
        QvUtils::showLog("erro , 传入节点的参数异常");
        return false;
    }
    return gate();
}

// The look is tested before the old widget goes, so an empty look leaves the shown one in place.
// Past that test `make` cannot give null, which is why `made` is not checked.
void showWidget(const engine::TemplateBuilder& look, Ref<Node>& shown, const QvAdParame& parame,
                std::string_view missing, std::string name) {
    if (!look) {
        QvUtils::showLog(missing);
        return;
    }
    destroyView(shown);
    Node* made = make(look, parame.parent, std::move(name));
    QvUtils::setNodeTransform(*made, parame);
    shown = made;
}

}  // namespace

void QvUtils::showPrivacyWidget(const QvAdParame& parame) {
    if (!mayShow("ShowPrivacyWidget #adParame=", &parame, isShowPrivacyWidget) || !*instance)
        return;
    showWidget((*instance)->privacyWidget, privacyShown, parame,
               "erro , 隐私协议挂件预制体不存在！", "privacyWidget");
}

void QvUtils::showMoreGamesWidget(const QvAdParame& parame) {
    if (!mayShow("showMoreGamesWidget #adParame=", &parame, isShowMoreGamesWidget) || !*instance)
        return;
    showWidget((*instance)->moreGamesWidget, moreGamesShown, parame,
               "erro , 更多游戏挂件预制体不存在！", "moreGamesWidget");
}

void QvUtils::showRemoveAdWidget(const QvAdParame& parame) {
    if (!mayShow("showRemoveAdWidget #adParame=", &parame, isShowRemoveAdWidget)) return;
    // The native side shows this widget on Android, so neither a look nor an instance is needed
    // there.
    if (PlatUtils::isAndroid()) {
        // The parent is cleared on a copy, so the JSON is made without a node and the caller's
        // parameters stay as they were.
        QvAdParame sent = parame;
        sent.parent = nullptr;
        engine::Native::call(QvConstant::JniClassName, "showRemoveAdWiget", sent.toJson());
        return;
    }
    if (!*instance) return;
    showWidget((*instance)->removeAdWidget, removeAdShown, parame,
               "erro , 去除广告挂件预制体不存在！", "removeAdWidget");
}

void QvUtils::hidePrivacyWidget() {
    showLog("warn:隐藏用户协议挂件！");
    destroyView(privacyShown);
}

void QvUtils::hideMoreGamesWidget() {
    showLog("warn:隐藏更多游戏挂件！");
    destroyView(moreGamesShown);
}

void QvUtils::hideRemoveAdWidget() {
    showLog("隐藏去除广告挂件！");
    // Must branch as `showRemoveAdWidget` does, since on Android `removeAdShown` is not set.
    if (PlatUtils::isAndroid()) {
        engine::Native::call(QvConstant::JniClassName, "hideRemoveAdWiget");
    } else {
        destroyView(removeAdShown);
    }
}

void QvUtils::setNodeTransform(Node& view, const QvAdParame& parame) {
    Node& parent = parame.parent ? *parame.parent : canvas();
    // The parent is set first, because the position below is local to it and worked out from its
    // size.
    view.setParent(&parent, false);
    ui::RectTransform& rect = ui::rectOf(view);
    const Vec2 centre = parame.placeIn(ui::rectOf(parent).size(), rect.size());
    view.localScale(Vec3{parame.scale});
    view.localPosition({centre.x, centre.y, 0});
}

void QvUtils::showMsg(const std::string& msg) {
    const float width = float(engine::Screen::width()), high = float(engine::Screen::height());
    auto& box = ui::add<ui::Image>(canvas(), "toast", ui::Sprite{}, colors::black);
    // In landscape the box takes 70% of the width, 1344 of 1920; in portrait, or on a square
    // screen, all of it.
    box.rect().place(ui::anchor::center, {0, 0}, {high < width ? width * 0.7f : width, 80});
    ui::TextStyle style{.size = 45};
    auto& text = ui::add<ui::Text>(box.node(), "message", msg, style, colors::white);
    text.rect().place(ui::anchor::center, {0, 0}, {width, 60});
    Ref<Node> made = box.node();
    // The box may be gone before the 3 s are up, hence the test. The message is its child and goes
    // with it.
    QvTimer::SetTimeout(3, [made] {
        if (made) destroy(*made);
    });
}

// The ads drawn in the editor

namespace {

/// Whole steps of a phone's screen width; 0 below one.
float sizeRatio() {
    // The divisions are between integers and drop the fraction: 2560x1440 gives 1 * 0.7 = 0.7,
    // 3840x2160 gives 2 * 0.7 = 1.4, 1440x2560 gives 1, and 1280x720 gives 0.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    return height < width ? float(width / 1920) * 0.7f : float(width / 1080);
}

// Replaces a ratio of 0 with 1, since a view scaled by 0 would vanish.
float viewScale() {
    const float ratio = sizeRatio();
    return ratio > 0 ? ratio : 1;
}

}  // namespace

void QvUtils::createNativeBanner() {
    showLog("[createNativeBanner]");
    if (!*instance || !(*instance)->nativeBanner) {
        showLog("原生Banner预制体不存在！");
        return;
    }
    QvUtils& self = **instance;
    destroyView(self.bannerView);
    Node& view = *make(self.nativeBanner, nullptr, "nativeBanner");
    const float ratio = sizeRatio();
    showLog(fmt::format("ratio={} width={} height={}", ratio, engine::Screen::width(),
                        engine::Screen::height()));
    // The height before scaling, which is why the position below multiplies it by the ratio. A
    // view 200 high at ratio 0.7 is drawn 140 high, so its middle goes 70 above the canvas's lower
    // edge.
    const float viewHeight = ui::rectOf(view).height();
    view.localScale(Vec3{viewScale()});
    view.localPosition({0, -(ui::Canvas::height / 2 - ratio * viewHeight / 2), 0});
    self.bannerView = view;
}

void QvUtils::createNativeIntersitial() {
    showLog("[createNativeIntersitial]");
    if (!*instance || !(*instance)->nativeIntersitial) {
        showLog("原生插屏预制体不存在！");
        return;
    }
    QvUtils& self = **instance;
    destroyView(self.intersitialView);
    Node& view = *make(self.nativeIntersitial, nullptr, "nativeIntersitial");
    view.localScale(Vec3{viewScale()});
    view.localPosition({0, 0, 0});
    self.intersitialView = view;
}

void QvUtils::createNativeIcon(const QvAdParame& parame) {
    if (!*instance || !(*instance)->nativeIcon) {
        showLog("原生悬浮ICON预制体不存在！");
        return;
    }
    QvUtils& self = **instance;
    destroyView(self.iconView);
    // A null parent leads to the canvas both here and in `setNodeTransform`, so the two agree on
    // where the icon hangs.
    Node& view = *make(self.nativeIcon, parame.parent, "nativeIcon");
    setNodeTransform(view, parame);
    self.iconView = view;
}

void QvUtils::destroyBanner() {
    if (*instance) destroyView((*instance)->bannerView);
}

void QvUtils::destroyNativeIcon() {
    if (*instance) destroyView((*instance)->iconView);
}

}  // namespace services
