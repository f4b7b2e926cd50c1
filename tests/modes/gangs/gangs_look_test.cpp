#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"
#include "support/look_walk.h"
#include "tools/driver.h"

namespace {

/// Walks the guide from the home screen to the gangs, and gives each text that does not fit. The
/// pictures go to the folder that VELOCREST_PICTURES names, if it names one.
std::vector<std::string> unfitTexts(int width, int height, const std::string& language) {
    LookWalk walk{width, height, language};
    tools::Driver& menu = walk.menu;
    const auto look = [&](const std::string& screen) { walk.look(screen); };
    look("guide_home");
    menu.press("MenuController.buttonGarageClicked");
    look("guide_garage");
    menu.press("GarageController.buttonBuyClicked");
    menu.press("GarageController.buttonNextClicked");
    look("gangs");
    menu.press("GangsController.showLockedPopup", "Desert");
    look("gangs_locked");
    EXPECT_THAT(menu.errors, testing::IsEmpty());
    return walk.unfit;
}

TEST(GangsLook, TheGuideAndTheGangsFitInEveryLanguageFromFourByThreeToTwentyOneByNine) {
    expectEveryTextFits(unfitTexts);
}

}  // namespace
