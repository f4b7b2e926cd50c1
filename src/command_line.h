/*
 * Binds the options straight to fields of the two structs passed in. CLI11 fills them in while it
 * parses, so both structs have to outlive the parse.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "scenes/game_setup.h"

/// The options that the game and the driver share.
inline void addGameOptions(CLI::App& program, engine::EngineOptions& engineOptions,
                           scenes::GameOptions& game) {
    program.failure_message(CLI::FailureMessage::help);
    program.add_option("--data-dir", engineOptions.dataFolder, "The folder of the player's data")
        ->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--platform",
            [&](const std::string& name) {
                // CLI11 runs the membership check below before this callback, so a name outside
                // the list ends as a parse error and never reaches the dereference.
                engineOptions.platform = *engine::parseEnum<engine::Platform>(name);
            },
            "The edition to run as; android unless told")
        ->check(CLI::IsMember(engine::enumNames<engine::Platform>()));
    program.add_option("--server", game.server, "A velocrest-server to race duels through")
        ->type_name("URL");
    program.add_option("--scene", game.scene, "The scene to start in")->type_name("NAME");
}
