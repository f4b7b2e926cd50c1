#pragma once

#include <string>

namespace scenes {

/// What the command line chooses besides the engine's own options.
struct GameOptions {
    std::string scene;   // loaded by the first scene in place of the intro or the menu
    std::string server;  // a match server's address; empty for the service in this process
};

/// Registers every scene, template and stand-in with the running engine, and loads the first
/// scene. Throws when the options name no scene.
void startGame(const GameOptions& options);

}  // namespace scenes
