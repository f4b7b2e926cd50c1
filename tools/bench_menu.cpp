#include "tools/bench_menu.h"

#include <fmt/format.h>

#include <chrono>
#include <iostream>

#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "tools/driver.h"

// Times the menu on this machine: from the launch to the home screen drawn, and from a press of
// the garage's arrow to the next bike drawn, the worst of a whole turn through the catalogue.

namespace tools {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void benchMenu() {
    Driver driver;
    engine::Prefs::setInt("scenarioVideo", 0);
    const auto launch = Clock::now();
    driver.start();
    driver.stepUntil([] { return Scene::name() == "mainmenu"; }, 10);
    driver.frames(2);
    driver.picture();
    const double launchMs = millisecondsSince(launch);

    driver.step(2.5);
    driver.press("MenuController.buttonGarageClicked");
    driver.picture();
    double worstMs = 0, totalMs = 0;
    constexpr int turns = 12;
    for (int i = 0; i < turns; ++i) {
        const auto pressed = Clock::now();
        driver.press("GarageController.buttonNextCarClicked");
        driver.picture();
        const double ms = millisecondsSince(pressed);
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
    }
    std::cout << fmt::format(
        "\nmenu: launch to home {:.0f} ms; next bike {:.1f} ms (worst {:.1f})\n", launchMs,
        totalMs / turns, worstMs);
}

}  // namespace tools
