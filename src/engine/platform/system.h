#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/named_enum.h"

namespace engine {

/// Which edition the game takes itself for.
NAMED_ENUM(Platform, android, editor, minigame)

/// Facts about the machine. These defaults are the simulated device, unless the engine is given
/// another.
struct Device {
    std::string model = "Simulated device", operatingSystem = "Linux", languageCode = "en";
    int memoryMegabytes = 2048, processorCount = 4, processorMegahertz = 1800;
    int graphicsMemoryMegabytes = 512, shaderLevel = 35;
};

/// The drawing surface, in pixels.
struct Screen {
    static int width();
    static int height();
    static float aspect() { return float(width()) / float(height()); }
    static void resize(int width, int height);
};

/// What the game asks of the operating system.
struct System {
    static Platform platform();
    static const Device& device();
    static void keepScreenAwake();
    /// Takes http, https and market addresses only, and returns false for any other.
    static bool openUrl(std::string_view url);
    /// The game ends after this frame.
    static void quit();
    static bool isQuitting();

    /// Raised with every address that is opened.
    static inline Event<std::string> urlOpened;

    /// For the engine. A simulated system reports `simulatedDevice` and opens nothing.
    static void open(Platform platform, bool simulated, Device simulatedDevice = {});
};

}  // namespace engine
