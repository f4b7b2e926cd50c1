#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "race/traffic/traffic_controller.h"
#include "tools/bench_menu.h"
#include "tools/driver.h"

// Times the race on this machine.
//
// For each road theme and quality level the test rider rides a free ride while every frame is
// drawn to completion, in a process of its own, so that the memory is that of one race. "boot" runs
// from the start of the game to the first picture of its first scene, window and all; "load" from
// there to the race's first picture: the scene, the world and the first drawing, which uploads the
// meshes and paints the textures.
//
// Then, for each theme, the busiest roads a player can ask for are ridden without drawing, as a
// machine too slow to draw every frame would: the step's mean and worst, and the most vehicles on
// the road at once.

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* themes[] = {"Village", "Desert", "Winter", "City"};
constexpr double warmUpSeconds = 6, benchSeconds = 5, busySeconds = 60;

/// The memory the process holds now, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return double(resident) * 4096 / (1024 * 1024);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void chooseRide(const char* theme) {
    engine::Prefs::setString("lastSelectedLevel", theme);
    engine::Prefs::setInt("scenarioVideo", 0);
}

void drawnRow(const char* theme, int quality) {
    tools::Driver driver;
    chooseRide(theme);
    engine::Prefs::setString("lastSelectedGameMode", "FreeRide");
    engine::Prefs::setInt("qualityLevel", quality);
    const auto booting = Clock::now();
    driver.start("game");
    driver.picture();
    const double bootSeconds = secondsSince(booting);
    const auto loading = Clock::now();
    driver.stepUntil([] { return Scene::name() == "game"; }, 10);
    driver.frames(2);
    driver.picture();
    const double loadSeconds = secondsSince(loading);
    driver.ride(true);
    driver.step(warmUpSeconds);
    const auto figures = driver.bench(benchSeconds);
    std::cout << fmt::format(
        "{:<8} {:>7} {:>7.1f} {:>9.2f} {:>8.3f} {:>6} {:>9} {:>9.0f} {:>7.2f} {:>7.2f}\n", theme,
        quality, figures.fps, figures.worstFrameMs, figures.stepMs, figures.drawCalls,
        figures.triangles, residentMegabytes(), bootSeconds, loadSeconds);
}

/// Runs a drawn row in a child process, which starts with nothing of the earlier rows.
void drawnRowApart(const char* theme, int quality) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        drawnRow(theme, quality);
        std::cout.flush();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::cout << fmt::format("{:<8} {:>7} failed\n", theme, quality);
    }
}

/// The densest, most restless traffic of a custom ride, both ways, or with the police after the
/// bike.
void busyRow(const char* theme, bool police) {
    tools::Driver driver;
    chooseRide(theme);
    engine::Prefs::setString("lastSelectedGameMode", "Customizable");
    engine::Prefs::setString("lastSelectedLaneType", police ? "Oneway" : "Twoway");
    engine::Prefs::setFloat("customizableModeTrafficRate", 0.85f);
    engine::Prefs::setFloat("customizableModeTrafficMobility", 1);
    engine::Prefs::setFloat("customizableModePoliceRate", police ? 1.f : 0.f);
    driver.start("game");
    driver.stepUntil([] { return Scene::name() == "game"; }, 10);
    driver.ride(true);
    driver.step(warmUpSeconds);
    double total = 0, worst = 0;
    std::size_t most = 0;
    const int count = int(busySeconds * Time::targetFrameRate());
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        driver.frames();
        const double ms = secondsSince(start) * 1000;
        total += ms, worst = std::max(worst, ms);
        if (auto traffic = race::TrafficController::instance())
            most = std::max(most, traffic->activeAI.size());
    }
    std::cout << fmt::format("{:<8} {:>8} {:>12.3f} {:>12.3f} {:>9}\n", theme,
                             police ? "police" : "two-way", total / count, worst, most);
}

}  // namespace

int main(int argc, char** argv) {
    // A theme, and a quality level, pick out one drawn row: `velocrest-bench Winter 0`.
    if (argc > 1) {
        const std::string theme = argv[1];
        const bool known = std::ranges::any_of(themes, [&](const char* t) { return theme == t; });
        if (!known || (argc > 2 && (argv[2][0] < '0' || argv[2][0] > '3' || argv[2][1]))) {
            std::cerr << "usage: velocrest-bench [Village|Desert|Winter|City [0-3]]\n";
            return 2;
        }
        for (int quality = 0; quality <= 3; ++quality) {
            if (argc > 2 && quality != argv[2][0] - '0') continue;
            drawnRowApart(theme.c_str(), quality);
        }
        return 0;
    }
    std::cout << fmt::format("{:<8} {:>7} {:>7} {:>9} {:>8} {:>6} {:>9} {:>9} {:>7} {:>7}\n",
                             "theme", "quality", "fps", "worst ms", "step ms", "calls", "triangles",
                             "memory MB", "boot s", "load s");
    for (const char* theme : themes) {
        for (int quality = 0; quality <= 3; ++quality) drawnRowApart(theme, quality);
    }
    std::cout << '\n';
    tools::benchMenu();
    std::cout << fmt::format("\n{:<8} {:>8} {:>12} {:>12} {:>9}\n", "theme", "traffic",
                             "step only ms", "worst ms", "vehicles");
    for (const char* theme : themes) {
        for (const bool police : {false, true}) busyRow(theme, police);
    }
}
