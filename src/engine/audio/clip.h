#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

/// Sound in memory. The channels of a stereo sound alternate, left first.
struct Samples {
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> data;

    float seconds() const { return float(data.size()) / float(rate * channels); }
    /// Throws when the file cannot be written.
    void saveWav(const std::filesystem::path& file) const;
};

/// A sound that can be made when it is first needed.
struct Clip {
    std::string path;
    float seconds = 0;
    /// Runs on any thread, so it may touch nothing of the engine's.
    std::function<Samples()> make;
};

/// The clips by path ("Sounds/Car/twin_on"). A path is a key here, never a file.
struct Clips {
    static void define(Clip clip);
    static bool isDefined(std::string_view path);
    /// An unknown path throws.
    static const Clip& at(std::string_view path);
    static std::vector<std::string> paths();
};

}  // namespace engine::audio
