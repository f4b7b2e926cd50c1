#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "tools/bench_menu.h"
#include "tools/driver.h"

// Times the race on this machine: for each road theme and quality level, the test rider rides a
// free ride while every frame is drawn to completion. The load runs from the start to the first
// picture drawn.

namespace {

constexpr const char* themes[] = {"Village", "Desert", "Winter", "City"};
constexpr double warmUpSeconds = 6, benchSeconds = 5;

/// The memory the process holds now, in megabytes.
double residentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return double(resident) * 4096 / (1024 * 1024);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    tools::benchMenu();
    std::cout << fmt::format("{:<8} {:>7} {:>7} {:>12} {:>8} {:>7} {:>10} {:>10} {:>9}\n", "theme",
                             "quality", "fps", "worst ms", "step ms", "calls", "triangles",
                             "memory MB", "load s");
    for (const char* theme : themes) {
        for (int quality = 0; quality <= 3; ++quality) {
            tools::Driver driver;
            engine::Prefs::setString("lastSelectedGameMode", "FreeRide");
            engine::Prefs::setString("lastSelectedLevel", theme);
            engine::Prefs::setInt("qualityLevel", quality);
            engine::Prefs::setInt("scenarioVideo", 0);
            const auto loading = std::chrono::steady_clock::now();
            driver.start("game");
            driver.stepUntil([] { return Scene::name() == "game"; }, 10);
            driver.frames(2);
            driver.picture();  // the first drawing builds the shaders and paints the textures
            const double loadSeconds = secondsSince(loading);
            driver.ride(true);
            driver.step(warmUpSeconds);
            const auto figures = driver.bench(benchSeconds);
            std::cout << fmt::format(
                "{:<8} {:>7} {:>7.1f} {:>12.2f} {:>8.3f} {:>7} {:>10} {:>10.0f} {:>9.2f}\n", theme,
                quality, figures.fps, figures.worstFrameMs, figures.stepMs, figures.drawCalls,
                figures.triangles, residentMegabytes(), loadSeconds);
        }
    }
}
