#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// None when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Whole or not at all, readable by its owner alone. A failure is logged as a warning.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The files in assets/, by paths such as "catalogues/bikes.json". A missing or malformed one
/// throws a `DataError` that names it.
struct Assets {
    static bool exists(std::string_view path);
    static std::string bytes(std::string_view path);
    static JsonReader json(std::string_view path);
    /// What `read` makes of a file of ours, after a warning for every key in it that `read` did
    /// not ask for: a misspelt optional key is named rather than silently ignored.
    template <class Read>
    static auto catalogue(std::string_view path, Read&& read) {
        const JsonReader file = json(path);
        auto result = read(file);
        file.warnUnknownKeys();
        return result;
    }
    /// The paths of the files directly in a folder, sorted.
    static std::vector<std::string> list(std::string_view folder);
    /// What the build put beside the program: "fonts/regular.ttf", "flags/de.png".
    static std::filesystem::path staged(std::string_view path);
    /// assets/settings.json, overridden key by key by a settings.json in the data folder.
    static const JsonReader& settings();
};

/// The player's own folder.
struct DataFolder {
    static const std::filesystem::path& path();
    /// A file directly in it; a leading "/" of the name is dropped.
    static std::filesystem::path file(std::string_view name);
    /// Where it is unless the player names another.
    static std::filesystem::path standard();

    /// Makes it if need be, and holds it for this engine. Throws when another game holds it.
    static void open(std::filesystem::path folder);
};

}  // namespace engine
