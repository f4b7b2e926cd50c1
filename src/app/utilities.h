#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine {
struct Device;
}
namespace engine::render {
class Texture;
}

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
