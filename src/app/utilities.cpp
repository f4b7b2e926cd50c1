/*
 * Gathers small helpers for the rest of the app: time stamps, a grade for the device, cloned
 * nodes, downloaded pictures, lookups of children by name and a few simple components. Most stand
 * alone and hold no state. The lookups share one search, which logs a miss and returns null, so
 * their callers must test the result.
 */
#include "app/utilities.h"

#include <limits>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/system.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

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

// Each test that holds adds one point, and some overlap: a shader level of 35 scores twice, as do
// memory above 1024 and a width of 1920. Four processors, shader level 30, 256 MB of graphics
// memory, 2048 MB of memory and a width of 1280 make 6 points, hence level 2.
int Utilities::calculateDeviceQualityLevel(const engine::Device& device, int width) {
    const int score = (device.processorCount > 3) + (device.shaderLevel >= 30) +
                      (device.graphicsMemoryMegabytes >= 220) + (device.memoryMegabytes > 512) +
                      (device.memoryMegabytes > 1024) + (device.shaderLevel >= 35) +
                      (width >= 1280) + (width >= 1920);
    // The top level needs all eight points; 6 or 7 give 2, 4 or 5 give 1, and fewer give 0.
    return score == 8 ? 3 : score >= 6 ? 2 : score >= 4 ? 1 : 0;
}

// Under a parent the copy is put at the parent's origin with scale 1, and its own node takes the
// parent's layer; the rotation is not touched here. Without a parent the clone stays as it was
// made.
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

// Takes its arguments by value because it resumes after the caller has returned, when references
// to them could dangle.
Routine downloadPicture(std::string url, Utilities::LoadImageResultDelegate done) {
    const engine::HttpRequest request = engine::Http::get(url);
    co_await request.finished();
    const engine::HttpReply& reply = request.reply();
    std::optional<render::Bitmap> picture;
    if (reply.ok()) picture = render::Bitmap::decode(reply.body);
    if (!picture) Log::warning("no picture came from {}: {}", url, reply.error);
    // Runs on failure too, with null, so the receiver must handle a missing picture.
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
    // Compares against the limit less the change, so the sum is formed only when it fits. For
    // 2147483600 plus 100 the bound is 2147483547, which the amount exceeds, so the result is
    // 2147483647.
    const long long sum = (change > 0 && amount > Limits::max() - change)   ? Limits::max()
                          : (change < 0 && amount < Limits::min() - change) ? Limits::min()
                                                                            : amount + change;
    return int(sum);
}

std::map<std::string, std::string> Extensions::dictionaryFromJson(std::string_view text) {
    const engine::JsonReader reader = engine::JsonReader::parse(text, "dictionary");
    std::map<std::string, std::string> dictionary;
    for (const auto& [key, value] : reader.members()) {
        // Strings are taken without their JSON quotes, and other values as JSON text:
        // {"a":"x","b":3} gives x and 3.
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

// Tells whether the game runs in the editor; the kind of build plays no part.
bool PlatUtils::isDebug() {
    return engine::System::platform() == engine::Platform::editor;
}

namespace {

/// The child, or none after an error line that ends in `kind`.
Node* findChild(const Node& owner, std::string_view objName, std::string_view childName,
                std::string_view kind) {
    // Searches direct children only and takes the first of that name. With a `childName` it goes
    // one level further down, and the outer child alone is then not enough.
    Node* found = nullptr;
    for (Node* child : owner.children()) {
        if (child->name == objName) {
            found = child;
            break;
        }
    }
    if (found && !childName.empty()) {
        Node* inner = nullptr;
        for (Node* child : found->children()) {
            if (child->name == childName) {
                inner = child;
                break;
            }
        }
        found = inner;
    }
    if (!found) Log::error("'{}' altında '{}' {} bulunamadı !", owner.name, objName, kind);
    return found;
}

template <class T>
T* findElement(const Node& owner, std::string_view objName, std::string_view childName,
               std::string_view kind) {
    Node* child = findChild(owner, objName, childName, kind);
    // Null has two causes: a missing child, which has been logged, and a child without a `T`,
    // which is not logged here.
    return child ? child->get<T>() : nullptr;
}

}  // namespace

Node* GetChild::Object(const Node& owner, std::string_view objName, std::string_view childName) {
    return findChild(owner, objName, childName, "<Node>");
}

ui::Text* GetChild::Text(const Node& owner, std::string_view objName, std::string_view childName) {
    return findElement<ui::Text>(owner, objName, childName, "<Text>");
}

ui::Image* GetChild::Image(const Node& owner, std::string_view objName,
                           std::string_view childName) {
    return findElement<ui::Image>(owner, objName, childName, "<Image>");
}

ui::RawImage* GetChild::RawImage(const Node& owner, std::string_view objName,
                                 std::string_view childName) {
    return findElement<ui::RawImage>(owner, objName, childName, "<RawImage>");
}

ui::RectTransform* GetChild::RectTransform(const Node& owner, std::string_view objName,
                                           std::string_view childName) {
    return findElement<ui::RectTransform>(owner, objName, childName, "<Node>");
}

void UIDesaturate::Saturate(Node& obj) {
    if (auto* image = obj.get<ui::Image>()) image->greyscale = false;
}

void UIDesaturate::SaturateChilds(Node& rootObj, const std::vector<std::string>& childNames) {
    for (const std::string& name : childNames) {
        // Goes through all the children, so several with the same name are all treated, unlike the
        // `GetChild` lookups.
        for (Node* child : rootObj.children()) {
            if (child->name == name) Saturate(*child);
        }
    }
}

void RotateZ::update() {
    angles.z += Time::deltaTime() * speed;
    // Writes all three angles from the member, so a rotation set on the node elsewhere is lost at
    // the next update.
    node().localEulerAngles(angles);
}

// Applied once, so a later change of `renderQueue` or of the material has no effect through this
// component.
void ParticleSortingLayer::start() {
    auto* particles = node().get<render::ParticleSystem>();
    if (particles && particles->material) particles->material->renderQueue = renderQueue;
}

void showPicture(const Ref<ui::Image>& image, const ui::Sprite& sprite, bool naturalSize) {
    ui::Image* shown = image.get();
    if (!shown) return;
    // An empty sprite, or one whose picture does not exist, hides the node; a later call with a
    // good one shows it again.
    const bool exists = sprite && sprite.exists();
    shown->node().setActive(exists);
    if (!exists) return;
    shown->sprite(sprite);
    if (naturalSize) shown->rect().size(sprite.size());
}

}  // namespace app
