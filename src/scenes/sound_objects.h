#pragma once

#include "engine/prelude.h"

namespace app {
class MenuSoundController;
class SoundController;
}  // namespace app

namespace scenes {

/// The kept sound of the menus, on a new child of `root`.
app::MenuSoundController& addMenuSound(Node& root);
/// The race's sound, on a new child of `root`. It brings the listener, which rides on the bike.
app::SoundController& addRaceSound(Node& root);

}  // namespace scenes
