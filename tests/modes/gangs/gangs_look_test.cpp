#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "tools/driver.h"

namespace {

/// Walks the guide from the home screen to the gangs, and gives each text that does not fit. The
/// pictures go to the folder that VELOCREST_PICTURES names, if it names one.
std::vector<std::string> unfitTexts(int width, int height, const std::string& language) {
    tools::Driver::Options options;
    options.engine.width = width;
    options.engine.height = height;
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
        if (const char* folder = std::getenv("VELOCREST_PICTURES")) {
            const auto file = std::filesystem::path{folder} /
                              fmt::format("{}_{}_{}x{}.png", screen, language, width, height);
            EXPECT_TRUE(engine::writeFile(file, menu.picture().encodePng())) << file;
        }
    };
    look("guide_home");
    menu.press("MenuController.buttonGarageClicked");
    look("guide_garage");
    menu.press("GarageController.buttonBuyClicked");
    menu.press("GarageController.buttonNextClicked");
    look("gangs");
    menu.press("GangsController.showLockedPopup", "Desert");
    look("gangs_locked");
    EXPECT_THAT(menu.errors, testing::IsEmpty());
    return unfit;
}

TEST(GangsLook, TheGuideAndTheGangsFitInBothLanguagesFromFourByThreeToTwentyOneByNine) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
        for (const char* language : {"English", "Chinese"}) {
            EXPECT_THAT(unfitTexts(width, height, language), testing::IsEmpty())
                << language << " " << width << "x" << height;
        }
    }
}

}  // namespace
