#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tools {

/// A seeded random player over the whole game: it presses what can be pressed, rides, waits, goes
/// to the background, restarts, is killed and moves the calendar, and after every action checks
/// that nothing has gone wrong. The same seed plays the same game.
struct ChaosOptions {
    std::uint32_t seed = 1;
    double minutes = 2;  // of simulated play
    /// Told of each fault as it is found, and of progress now and then.
    std::function<void(const std::string&)> say;
};

struct ChaosReport {
    double simulatedSeconds = 0;
    int actions = 0;
    /// How often each kind of action was taken, by name.
    std::map<std::string, int> taken;
    /// The scenes that were visited.
    std::map<std::string, int> scenes;
    /// The menu's screens and the kinds of race that were seen.
    std::map<std::string, int> screens;
    /// How often each handler was pressed.
    std::map<std::string, int> pressed;
    /// For each reason the coin log gave, how many changes and their sum.
    struct Reason {
        int changes = 0;
        long long coins = 0;
    };
    std::map<std::string, Reason> coinReasons;
    /// Each fault with the actions that led to it. Play stops at the first.
    std::vector<std::string> faults;
};

ChaosReport playChaos(const ChaosOptions& options);

}  // namespace tools
