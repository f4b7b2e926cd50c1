/*
 * Reads commands from standard input and answers each on standard output, against one driver that
 * lives until the input ends. The options are parsed before the driver is built, since they shape
 * its engine.
 */
#include <iostream>

#include "command_line.h"
#include "engine/core/text.h"
#include "tools/commands.h"

namespace {

void readSize(const std::string& text, engine::EngineOptions& options) {
    // A side that cannot be read becomes 0 and fails the lower bound. The parts must be counted
    // too: "800" alone is both front and back, so both sides would pass as 800.
    const auto sides = engine::split(text, 'x');
    options.width = engine::parseInt(sides.front()).value_or(0);
    options.height = engine::parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < 16 ||
        std::max(options.width, options.height) > 8192) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

void readNow(const std::string& text, engine::EngineOptions& options) {
    options.simulatedStart = engine::DateTime::parse(text);
    if (!options.simulatedStart)
        throw CLI::ValidationError("--now", "expected a time such as 2026-03-01T12:00:00");
}

}  // namespace

int main(int argc, char** argv) {
    tools::Driver::Options options;
    CLI::App program{
        "Plays Velocrest with no display: one command a line in, one JSON answer a line out."};
    addGameOptions(program, options.engine, options.game);
    program.add_option("--seed", options.engine.seed, "The seed of the random generator; 1");
    program.add_option_function<std::string>(
        "--size", [&](const std::string& text) { readSize(text, options.engine); },
        "The screen; 1280x720");
    program.add_option_function<std::string>(
        "--now", [&](const std::string& text) { readNow(text, options.engine); },
        "The local time at the start; 2026-03-01T12:00:00");
    CLI11_PARSE(program, argc, argv);

    try {
        tools::Driver driver{options};
        for (std::string line; std::getline(std::cin, line);) {
            // getline removes only the line feed, so lines ended in the Windows way still carry
            // this.
            if (line.ends_with('\r')) line.pop_back();
            // Blank lines get no answer, which matters to a caller that counts answers.
            if (engine::trim(line).empty()) continue;
            // endl flushes, so a program that waits for this answer before its next command is not
            // left hanging.
            std::cout << engine::dumpJson(tools::runCommand(driver, line)) << std::endl;
        }
    } catch (const std::exception& failure) {
        // Failed commands are answered by runCommand and play goes on; a failure to build the
        // driver ends up here.
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
