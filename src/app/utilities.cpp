#include "app/utilities.h"

#include <limits>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"

namespace app {

int Utilities::currentTimestamp() {
    return truncateToInt(double(Calendar::now().seconds));
}

int Utilities::utcTimestamp() {
    return truncateToInt(double(Calendar::utcNow().seconds));
}

std::string Utilities::md5(std::string_view text) {
    return engine::toHex(engine::md5(text));
}

int Utilities::calculateDeviceQualityLevel() {
    return calculateDeviceQualityLevel(engine::System::device(), engine::Screen::width());
}

int Utilities::calculateDeviceQualityLevel(const engine::Device& device, int width) {
    const int score = (device.processorCount > 3) + (device.shaderLevel >= 30) +
                      (device.graphicsMemoryMegabytes >= 220) + (device.memoryMegabytes > 512) +
                      (device.memoryMegabytes > 1024) + (device.shaderLevel >= 35) +
                      (width >= 1280) + (width >= 1920);
    return score == 8 ? 3 : score >= 6 ? 2 : score >= 4 ? 1 : 0;
}

Node& Utilities::AddChild(Node* parent, const Node& original) {
    Node& copy = engine::clone(original, parent);
    if (parent) {
        copy.localScale(Vec3{1});
        copy.localPosition(Vec3{0});
        copy.layer = parent->layer;
    }
    return copy;
}

namespace {

Routine downloadPicture(std::string url, Utilities::LoadImageResultDelegate done) {
    const engine::HttpRequest request = engine::Http::get(url);
    co_await request.finished();
    const engine::HttpReply& reply = request.reply();
    std::optional<render::Bitmap> picture;
    if (reply.ok()) picture = render::Bitmap::decode(reply.body);
    if (!picture) Log::warning("no picture came from {}: {}", url, reply.error);
    done(picture ? std::make_shared<render::Texture>(std::move(*picture)) : nullptr);
}

}  // namespace

void Utilities::loadImageWithCache(std::string url, Component& owner,
                                   LoadImageResultDelegate done) {
    owner.startRoutine(downloadPicture(std::move(url), std::move(done)));
}

std::string Utilities::gameServer() {
    return engine::Assets::settings().get<std::string>("gameServer", "");
}

int Utilities::saturatingAdd(int amount, long long change) {
    using Limits = std::numeric_limits<int>;
    const long long sum = (change > 0 && amount > Limits::max() - change)   ? Limits::max()
                          : (change < 0 && amount < Limits::min() - change) ? Limits::min()
                                                                            : amount + change;
    return int(sum);
}

std::map<std::string, std::string> Extensions::dictionaryFromJson(std::string_view text) {
    const engine::JsonReader reader = engine::JsonReader::parse(text, "dictionary");
    std::map<std::string, std::string> dictionary;
    for (const auto& [key, value] : reader.members()) {
        dictionary[key] =
            value.json().is_string() ? value.as<std::string>() : engine::dumpJson(value.json());
    }
    return dictionary;
}

Ref<UnbiasedTime> UnbiasedTime::Instance() {
    if (const Ref<UnbiasedTime> clock = instance()) return clock;
    Node& node = Scene::create("UnbiasedTimeSingleton");
    Scene::keep(node);
    return node.add<UnbiasedTime>();
}

bool PlatUtils::isAndroid() {
    return engine::System::platform() == engine::Platform::android;
}

bool PlatUtils::isDebug() {
    return engine::System::platform() == engine::Platform::editor;
}

}  // namespace app
