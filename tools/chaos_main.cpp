/*
 * Runs one random play from the command line and prints what came of it. The options are parsed
 * first, then the play runs to its end in a single call, and the summary goes to standard output.
 * What the play has to say on the way goes to the error stream instead, so the two can be
 * redirected apart. The exit code is 0 only when no fault was found.
 */
#include <chrono>
#include <iostream>

#include "command_line.h"
#include "tools/chaos.h"

int main(int argc, char** argv) {
    tools::ChaosOptions options;
    CLI::App program{"Plays Velocrest at random, with no display, and stops at the first fault."};
    program.add_option("--seed", options.seed, "The seed of the play; 1");
    program.add_option("--minutes", options.minutes, "Minutes of simulated play; 2");
    CLI11_PARSE(program, argc, argv);
    options.say = [](const std::string& text) { std::cerr << text << std::endl; };

    // A steady clock, so that a change of the system's time during the play cannot bend the
    // figure.
    const auto began = std::chrono::steady_clock::now();
    const tools::ChaosReport report = tools::playChaos(options);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << fmt::format("seed {}: {:.1f} min of play in {:.0f} s, {} actions\n", options.seed,
                             report.simulatedSeconds / 60, wall, report.actions);
    for (const auto& [action, count] : report.taken)
        std::cout << "  " << action << " " << count << "\n";
    std::cout << "scenes:";
    for (const auto& [scene, count] : report.scenes) std::cout << " " << scene << " " << count;
    std::cout << "\nscreens and races:";
    for (const auto& [screen, count] : report.screens) std::cout << " " << screen << " " << count;
    std::cout << "\npressed:";
    for (const auto& [handler, count] : report.pressed) std::cout << " " << handler << " " << count;
    std::cout << "\ncoins changed for:\n";
    // The sign is printed for gains too: a sum of 40 shows as +40.
    for (const auto& [reason, sum] : report.coinReasons)
        std::cout << fmt::format("  {} {} times, {:+}\n", reason, sum.changes, sum.coins);
    for (const auto& fault : report.faults) std::cout << "FAULT " << fault << "\n";
    return report.faults.empty() ? 0 : 1;
}
