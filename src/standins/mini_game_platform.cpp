/*
 * Answers the calls that the game makes to the mini-game platform's native class. Device facts and
 * a login code come back as the direct result, while a rewarded video only opens a card and
 * reports later through a message to the game.
 */
#include "services/publisher/mini_game_platform.h"
#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/native.h"
#include "engine/platform/system.h"
#include "standins/cards.h"
#include "standins/standins.h"

namespace standins {
namespace {

using engine::Json;
using services::MiniGamePlatform;

Json systemInfo() {
    const engine::Device& device = engine::System::device();
    return Json{{"brand", "simulated"},
                {"model", device.model},
                {"system", device.operatingSystem},
                {"platform", "desktop"},
                {"language", device.languageCode},
                {"screenWidth", engine::Screen::width()},
                {"screenHeight", engine::Screen::height()}};
}

// Runs once the card is finished, long after the call that opened it has returned.
void answerVideo(bool watched) {
    engine::Native::send("QvUtils", std::string{MiniGamePlatform::videoClosedMethod},
                         engine::dumpJson(Json{{"isEnded", watched}}));
}

Json answer(std::string_view method, const Json& /*args*/) {
    if (method == "getSystemInfoSync") return systemInfo();
    // A login code is good for one login report.
    if (method == "login") return Json{{"code", engine::toHex(engine::secureRandomBytes(8))}};
    // Falls through to the null below: the caller learns the outcome only from answerVideo.
    if (method == "showRewardedVideoAd") VideoCard::open(answerVideo);
    return nullptr;
}

}  // namespace

void installMiniGamePlatform() {
    engine::Native::defineClass(std::string{MiniGamePlatform::className}, answer);
}

}  // namespace standins
