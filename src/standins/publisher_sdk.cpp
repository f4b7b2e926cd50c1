/*
 * Answers the native calls of the publisher's SDK on android, and picks which native classes are
 * bound for a platform. A call is matched by its method name: configuration is returned directly,
 * while videos, pages and the exit dialog open on screen and give null. A video's outcome follows
 * later as messages to the game.
 */
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/native.h"
#include "menus/exit/exit_controller.h"
#include "standins/cards.h"
#include "standins/standins.h"

namespace standins {
namespace {

using engine::Json;

constexpr const char* sdkClass = "aa.b.c.a";

/// Tells both of the game's video paths; only the one that asked has a video waiting.
void answerVideo(bool watched) {
    // The two receivers read different shapes: a finished video is the number 1 under "code" here,
    // but the string "1" under "result" below.
    const Json reward{{"code", watched ? 1 : 0}, {"msg", watched ? "" : "视频未播放完成"}};
    engine::Native::send("QvUtils", "rewardVideoAdCallBack", engine::dumpJson(reward));
    const Json menu{{"result", watched ? "1" : "0"}, {"msg", watched ? "" : "视频未播放完成"}};
    engine::Native::send("QVGameSdkManager", "videoAdCallBack", engine::dumpJson(menu));
}

void showPage(std::string_view page) {
    const engine::JsonReader pages = engine::Assets::json("publisher/pages.json");
    TextCard::open(pages[page].get<std::string>("title"), pages[page].get<std::string>("text"));
}

Json answer(std::string_view method, const Json& /*args*/) {
    if (method == "getLocalConfig") return engine::Assets::bytes("publisher/local_config.json");
    if (method == "jniClassName") return sdkClass;
    if (method == "showVideo") VideoCard::open(answerVideo);
    if (method == "showPrivacyAgreement") showPage("privacy");
    if (method == "showNativeMoreGame") showPage("moreGames");
    if (method == "gameExit") menus::ExitController::display();
    return nullptr;
}

}  // namespace

void installPublisherSdk() {
    engine::Native::defineClass(sdkClass, answer);
}

void install(engine::Platform platform) {
    // A platform that matches none of these tests, such as the editor, leaves native calls
    // unbound.
    if (platform == engine::Platform::android) installPublisherSdk();
    if (platform == engine::Platform::android) installShareSheet();
    if (platform == engine::Platform::minigame) installMiniGamePlatform();
}

}  // namespace standins
