#pragma once

#include <string>

#include "engine/platform/system.h"

namespace standins {

/// Binds what answers for the phone's native code on this platform: the publisher's SDK on
/// android, the mini-game platform on minigame, and nothing in the editor. The maker's plug-in
/// sends nothing by itself, and so binds nothing anywhere.
void install(engine::Platform platform);

void installPublisherSdk();
/// The game's match server: the one at that address, or with none, the match service in this
/// process on a store in the player's folder.
void installMatchService(const std::string& serverAddress);
void installMiniGamePlatform();
void installShareSheet();

}  // namespace standins
