#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {
struct Device;
}
namespace engine::render {
class Texture;
}
namespace engine::ui {
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace app {

struct Utilities {
    /// Given none when the download failed.
    using LoadImageResultDelegate = std::function<void(std::shared_ptr<render::Texture>)>;

    /// Seconds since 1970 on the local clock, the zone's offset included.
    static int currentTimestamp();
    static int utcTimestamp();
    static ControlMode defaultControlMode() { return ControlMode::GYRO; }
    /// 32 lower-case hex digits.
    static std::string md5(std::string_view text);
    /// 0 to 3: of this device, or of the one described.
    static int calculateDeviceQualityLevel();
    static int calculateDeviceQualityLevel(const engine::Device& device, int screenWidth);
    /// A copy of `original` at the origin of `parent`, if there is one, and on its layer.
    static Node& AddChild(Node* parent, const Node& original);
    /// Downloads a picture, each time afresh. If `owner` ends first, `done` is never called.
    static void loadImageWithCache(std::string url, Component& owner, LoadImageResultDelegate done);
    /// The address to which "/cmd/..." is appended.
    static std::string gameServer();
    /// A sum that stops at the ends of int, for coins and the like.
    static int saturatingAdd(int amount, long long change);
};

struct Extensions {
    /// The members of a JSON object: a text as itself, any other value as its JSON. Throws a
    /// `DataError` for anything but an object.
    static std::map<std::string, std::string> dictionaryFromJson(std::string_view text);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = int(list.size()); n > 1; --n) {
            std::swap(list[std::size_t(Random::range(0, n))], list[std::size_t(n - 1)]);
        }
    }
};

/// The clock of the login calendar.
class UnbiasedTime : public SceneSingleton<UnbiasedTime> {
public:
    /// Makes the kept clock on first use.
    static Ref<UnbiasedTime> Instance();
    DateTime Now() const { return Calendar::now().addSeconds(-timeOffset); }

private:
    std::int64_t timeOffset = 0;  // seconds
};

/// Finds a screen's widgets by name: the owner's direct child `objName`, then that child's direct
/// child `childName` unless it is empty. A missing one is logged as an error and gives none.
struct GetChild {
    static Node* Object(const Node& owner, std::string_view objName,
                        std::string_view childName = {});
    static ui::Text* Text(const Node& owner, std::string_view objName,
                          std::string_view childName = {});
    static ui::Image* Image(const Node& owner, std::string_view objName,
                            std::string_view childName = {});
    static ui::RawImage* RawImage(const Node& owner, std::string_view objName,
                                  std::string_view childName = {});
    static ui::RectTransform* RectTransform(const Node& owner, std::string_view objName,
                                            std::string_view childName = {});
};

/// Shows the picture in `image`, at the picture's own size when asked; hides the image when there
/// is no such picture, so that what lies behind it, a card's frame, shows through instead.
void showPicture(const Ref<ui::Image>& image, const ui::Sprite& sprite, bool naturalSize = false);

/// How the mode screens show a map button locked or open. Locked buttons keep their look, so
/// only the open ones are touched.
struct UIDesaturate {
    static void Desaturate(Node&) {}
    static void Saturate(Node& obj);
    static void DesaturateChilds(Node&, const std::vector<std::string>&) {}
    static void SaturateChilds(Node& rootObj, const std::vector<std::string>& childNames);
};

/// Turns its node steadily about z, on scaled time.
class RotateZ : public Component {
public:
    float speed = 50;  // degrees a second

private:
    void start() override { angles = node().localEulerAngles(); }
    void update() override;

    Vec3 angles{0};
};

/// Puts its particles' material in this draw queue.
class ParticleSortingLayer : public Component {
public:
    int renderQueue = 0;

private:
    void start() override;
};

/// An invisible hit area: it stops the pointer and draws nothing.
class Clickable final : public ui::Graphic {
    void paint(ui::Painter&) override {}
};

struct PlatUtils {
    static inline Static<bool> isWechat;
    static inline Static<std::string> native_channel;

    static bool isAndroid();
    static bool isDebug();
};

struct MyGameManager {
    static inline Static<bool> test_DirectOpen_IntersititialAd;
};

}  // namespace app
