#include <random>
#include <set>

#include "engine/input/input.h"
#include "menus/menu_fixture.h"

namespace {

using app::DataController;

// Under the sanitizers the run is long; in the everyday suite, a short one with the same seed.
#if defined(__SANITIZE_ADDRESS__)
constexpr int presses = 4000;
#else
constexpr int presses = 400;
#endif

/// What leaves the menu for good, or for a race: the fuzz stays in the menus.
const std::set<std::string> leaving{"FreeRideController.OnButtonStartRace",
                                    "PoliceController.OnButtonStartRace",
                                    "DailyRacesController.gotoDailyRace",
                                    "ExitController.buttonExitClicked",
                                    "MapController.gotoRace",
                                    "MapController.gotoDailyRace",
                                    "MapController.gotoGame",
                                    "SettingsController.buttonResetGameClicked"};

class MenuFuzzTest : public MenuTest {};

TEST_F(MenuFuzzTest, RandomPressesNeverCrashLogAnErrorStrandThePlayerOrOverspend) {
    std::mt19937 random{20261229};
    DataController::addCoins(40000, app::CoinTransactionType::QUEST);  // enough to buy a few things
    for (int i = 0; i < presses; ++i) {
        std::vector<engine::ui::ControlInfo> offered;
        for (const auto& control : controls()) {
            if (!leaving.contains(control.handler)) offered.push_back(control);
        }
        ASSERT_FALSE(offered.empty()) << "nothing to press in " << menuState() << " after " << i;
        if (random() % 12 == 0) {
            escape();
        } else {
            const auto& chosen = offered[random() % offered.size()];
            tap(chosen.position);
        }
        if (random() % 8 == 0) step(std::uniform_real_distribution<double>{0.1, 1.5}(random));
        ASSERT_EQ(Scene::name(), "mainmenu") << "after " << i;
        ASSERT_GE(DataController::coins(), 0) << "after " << i;
    }
}

}  // namespace
