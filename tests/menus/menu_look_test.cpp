#include "app/data_controller.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "menus/exit/exit_controller.h"
#include "tools/driver.h"

namespace {

/// Walks every screen of the menu, and gives each text that does not fit, with where it was.
std::vector<std::string> unfitTexts(int width, int height, const std::string& language) {
    tools::Driver::Options options;
    options.engine.width = width;
    options.engine.height = height;
    options.engine.platform = engine::Platform::editor;  // no locks: every screen can be reached
    tools::Driver menu{options};
    engine::Prefs::setInt("scenarioVideo", 0);
    engine::Prefs::setString("language", language);
    menu.start("mainmenu");
    menu.stepUntil([] { return Scene::name() == "mainmenu"; }, 10);
    menu.step(2.5);
    std::vector<std::string> unfit;
    const auto look = [&](const std::string& screen) {
        menu.step(0.6);
        for (const auto& text : menu.texts()) {
            if (!text.fits) unfit.push_back(screen + ": " + text.path + " \"" + text.text + "\"");
        }
    };
    const auto escape = [&] {
        menu.tap(engine::Key::Escape);
        menu.step(0.6);
    };
    look("home");
    menu.press("MenuController.buttonGarageClicked");
    menu.press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");  // the editor's own ad
    look("garage");
    menu.press("GarageController.buttonBuyClicked");
    for (const char* tab : {"paintTab", "decalsTab", "upgradesTab", "tiresTab"}) {
        menu.press("GarageController.tabClicked", tab);
        look(tab);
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
    EXPECT_THAT(menu.errors, testing::IsEmpty());
    return unfit;
}

TEST(MenuLook, EveryTextFitsInBothLanguagesFromFourByThreeToTwentyOneByNine) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
        for (const char* language : {"English", "Chinese"}) {
            EXPECT_THAT(unfitTexts(width, height, language), testing::IsEmpty())
                << language << " " << width << "x" << height;
        }
    }
}

}  // namespace
