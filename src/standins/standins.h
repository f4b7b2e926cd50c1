#pragma once

#include "engine/platform/system.h"

namespace standins {

/// Binds what answers for the phone's native code on this platform: the publisher's SDK on
/// android, the mini-game platform on minigame, and nothing in the editor. The maker's plug-in
/// sends nothing by itself, and so binds nothing anywhere.
void install(engine::Platform platform);

void installPublisherSdk();
void installMiniGamePlatform();
void installShareSheet();

}  // namespace standins
