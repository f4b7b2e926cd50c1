/*
 * Reads and writes whole files, finds the shipped assets beside the program, and manages the
 * player's data folder. Asset reads go through readFile and turn a missing file into a DataError.
 * The data folder has to be opened before the settings are first asked for, since the merged
 * settings are built once from both places and then kept. One process at a time holds the folder,
 * through a lock on its descriptor.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Closes its descriptor when it goes; a negative number stands for a failed open. A copy would
// close the same number twice, so copying is off.
class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

Static<fs::path> dataFolder;
// The flock lasts as long as this descriptor is open, so it must outlive DataFolder::open. The
// system drops it when the process ends, however that happens.
Static<std::optional<Descriptor>> dataFolderLock;
Static<std::optional<JsonReader>> mergedSettings;

bool writeAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    // The bytes must be on disk before writeFile renames the draft; otherwise a power cut could
    // leave the new name on an incomplete file.
    return fdatasync(file.number) == 0;
}

fs::path assetPath(std::string_view path) {
    return Assets::staged("assets") / path;
}

/// True when `custom` has only keys that `shipped` has, each with a value of the same kind.
bool hasShapeOf(const Json& custom, const Json& shipped) {
    // Numbers match each other whether whole or not, so 1 may replace 0.5. Arrays are compared by
    // kind alone, not by their elements. A null in place of a shipped number is refused, which
    // matters because merge_patch reads null as "remove this key".
    if (!shipped.is_object() || !custom.is_object()) {
        return custom.type() == shipped.type() || (custom.is_number() && shipped.is_number());
    }
    for (const auto& [key, value] : custom.items()) {
        if (!shipped.contains(key) || !hasShapeOf(value, shipped[key])) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file{path, std::ios::binary};
    // On Linux a folder can be opened as a stream too, so the kind of file is checked as well.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    // The draft lies in the same folder because rename replaces a file in one step only within a
    // file system. Readers see the old file or the new one.
    const fs::path draft = path.string() + ".new";
    if (writeAndSync(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    // Logged before unlink, which may set errno itself.
    Log::warning("cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

bool Assets::exists(std::string_view path) {
    std::error_code error;
    return fs::exists(assetPath(path), error);
}

std::string Assets::bytes(std::string_view path) {
    auto bytes = readFile(assetPath(path));
    if (!bytes) throw DataError(fmt::format("assets/{}: the file is missing", path));
    return std::move(*bytes);
}

JsonReader Assets::json(std::string_view path) {
    return JsonReader::parse(bytes(path), fmt::format("assets/{}", path));
}

std::vector<std::string> Assets::list(std::string_view folder) {
    if (!exists(folder)) throw DataError(fmt::format("assets/{}: the folder is missing", folder));
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator{assetPath(folder)}) {
        // The folder is put back in front, so each path can go straight to bytes or json.
        if (entry.is_regular_file()) paths.push_back(folder / entry.path().filename());
    }
    // A directory is read in no set order.
    std::ranges::sort(paths);
    return paths;
}

fs::path Assets::staged(std::string_view path) {
    // Linux links this to the running program, so the assets are found whatever the working
    // directory is.
    static const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    return programFolder / path;
}

const JsonReader& Assets::settings() {
    if (*mergedSettings) return **mergedSettings;
    constexpr std::string_view name = "settings.json";
    Json merged = json(name).json();
    if (const auto text = readFile(DataFolder::file(name))) {
        // One unfit key rejects the whole custom file. When it fits, only the keys it names
        // change: {"a": 2} over {"a": 1, "b": 3} gives {"a": 2, "b": 3}.
        if (const auto custom = parseJson(*text); custom && hasShapeOf(*custom, merged)) {
            merged.merge_patch(*custom);
        } else {
            Log::warning(
                "{} is ignored: it must be JSON with keys and values like those of assets/{}",
                DataFolder::file(name).string(), name);
        }
    }
    return (*mergedSettings).emplace(std::move(merged), std::string{name});
}

const fs::path& DataFolder::path() {
    return dataFolder;
}

fs::path DataFolder::file(std::string_view name) {
    // Just the last part of the name is kept, so "/x/y.json" and "y.json" are the same file.
    return path() / fs::path{name}.filename();
}

fs::path DataFolder::standard() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path{data} / "velocrest";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".local/share/velocrest";
}

void DataFolder::open(fs::path folder) {
    std::error_code ignored;  // a folder that cannot be made is reported by the first write
    // True only when the folder was made just now, so one that already exists keeps its
    // permissions.
    if (fs::create_directories(folder, ignored))
        fs::permissions(folder, fs::perms::owner_all, ignored);
    const int lock = (*dataFolderLock).emplace(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)).number;
    // Only a lock held elsewhere stops the start. A folder that cannot be opened, or a file system
    // without locks, is let through.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on the data folder " +
                                 folder.string());
    }
    dataFolder = std::move(folder);
}

}  // namespace engine
