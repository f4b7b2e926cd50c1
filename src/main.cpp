/*
 * Reads the command line, then builds the engine, starts the game and runs it; an exception ends
 * in a message and exit code 1.
 */
#include <csignal>
#include <iostream>
#include <random>

#include "command_line.h"
#include "scenes/dev/dev_scenes.h"

int main(int argc, char** argv) {
    engine::EngineOptions engineOptions{.title = "Velocrest", .seed = std::random_device{}()};
    scenes::GameOptions gameOptions;
    CLI::App program{"Velocrest: ride through traffic, win the career, spend the prizes."};
    addGameOptions(program, engineOptions, gameOptions);
    CLI11_PARSE(program, argc, argv);
    if (engineOptions.dataFolder.empty())
        engineOptions.dataFolder = scenes::standardDataFolder(gameOptions.scene);

    // By default, writing to a closed pipe or socket would end the process; ignored, the write
    // fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        engine::Engine engine{engineOptions};
        scenes::startGame(gameOptions);
        engine.run();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
