#pragma once

#include <filesystem>
#include <string_view>

namespace scenes {

/// Registers the developers' scenes: the capture tools, the rider benches and the screens that
/// work the maker's services by hand. None of them is reached from the game's own flow.
void defineDevScenes();

/// Whether the scene wipes the preferences, and so runs on a data folder of its own unless the
/// command line names one.
bool deletesPreferences(std::string_view scene);
/// The player's data folder, or a developers' own beside it for a scene that wipes preferences.
std::filesystem::path standardDataFolder(std::string_view scene);

}  // namespace scenes
