#include "app/application_controller.h"
#include "app/data_controller.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "menus/exit/exit_controller.h"
#include "support/look_walk.h"
#include "tools/driver.h"

namespace {

/// Walks every screen of the menu, and gives each text that does not fit or that meets a control
/// not its own, with where it was.
std::vector<std::string> unfitTexts(int width, int height, const std::string& language) {
    // The editor's edition has no locks: every screen can be reached. Its home shows the guide
    // and every widget of the publisher. The career stands before the Village's boss, so that
    // the map opens scrolled to its far end.
    LookWalk walk{width, height, language, engine::Platform::editor, [] {
                      app::DataController::setCurrentRaceIdForLevel(app::LevelType::Village, 9);
                  }};
    tools::Driver& menu = walk.menu;
    const auto look = [&](const std::string& screen) { walk.look(screen); };
    const auto escape = [&] { walk.escape(); };
    look("home");
    menu.press("MenuController.buttonGarageClicked");
    menu.press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");  // the editor's own ad
    look("garage");
    menu.press("GarageController.buttonBuyClicked");
    for (const char* tab : {"paintTab", "decalsTab", "upgradesTab", "tiresTab"}) {
        menu.press("GarageController.tabClicked", tab);
        look(tab);
    }
    const auto bikes = app::ApplicationController::instance()->cars.size();
    for (std::size_t shown = 1; shown < bikes; ++shown) {  // the longest name among them
        menu.press("GarageController.buttonNextCarClicked");
        look("bike" + std::to_string(shown + 1));
    }
    escape();
    for (const char* mode :
         {"MenuController.OnButtonFreeRideClicked", "MenuController.OnButtonPoliceClicked"}) {
        menu.press(mode);
        look(mode);
        escape();
    }
    for (const char* overlay :
         {"MenuController.buttonSettingsClicked", "MenuController.buttonProfileClicked",
          "MenuController.buttonPlayCenterClicked", "MenuController.buttonDailyBonusClicked",
          "MenuController.buttonDailyLoginRewardsClicked",
          "MenuController.buttonBonusGameClicked"}) {
        menu.press(overlay);
        look(overlay);
        escape();
        menu.tap(engine::Key::Escape);  // the editor and the panel answer to their own buttons
        menu.step(0.3);
        if (menus::ExitController::isOpen()) {  // that second press came home, and asks to quit
            menu.press("ExitController.buttonCancelClicked");
            menu.step(0.3);
        }
    }
    // Last, as the map brings the banner, which stays over the home's foot.
    menu.press("MenuController.buttonPlaynowClicked");
    menu.step(1.5);  // while the map scrolls to the race
    look("map");
    EXPECT_THAT(menu.errors, testing::IsEmpty());
    walk.unfit.insert(walk.unfit.end(), walk.covered.begin(), walk.covered.end());
    return walk.unfit;
}

TEST(MenuLook, EveryTextFitsAndMeetsNoControlInEveryLanguageFromFourByThreeToTwentyOneByNine) {
    expectEveryTextFits(unfitTexts);
}

}  // namespace
