#include "app/data_controller.h"
#include "menus/navigation/menu_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "support/game_test.h"

namespace {

class FirstStepsTest : public GameTest {
protected:
    bool canPress(const std::string& handler) {
        for (const auto& control : controls()) {
            if (control.handler == handler) return true;
        }
        return false;
    }
    std::string menuState() { return std::string{enumName(*menus::MenuController::menuState)}; }
};

TEST_F(FirstStepsTest, ANewPlayerGoesFromTheIntroThroughTheGuideToTheGangs) {
    start();  // nothing stored beforehand
    ASSERT_TRUE(stepUntil([&] { return canPress("ScenarioController.goToMenu"); }, 10));
    press("ScenarioController.goToMenu");
    awaitScene("mainmenu", 2);
    step(2.5);
    ASSERT_EQ(menuState(), "PLAYNOWSCREEN");
    ASSERT_TRUE(canPress("newTrainerController.LeadEnd")) << "the guide is on";

    press("MenuController.buttonGarageClicked");
    if (canPress("NativeIntersititialAd.OnBtnClickListener")) {
        press("NativeIntersititialAd.OnBtnClickListener", "BtnClose");
    }
    const int coins = app::DataController::coins();
    press("GarageController.buttonBuyClicked");
    EXPECT_FALSE(app::DataController::lastSelectedCarModel().empty());
    press("GarageController.tabClicked", "upgradesTab");
    press("GarageController.buttonUpgradeClicked", "maxSpeed");
    EXPECT_LT(app::DataController::coins(), coins);
    press("GarageController.buttonNextClicked");
    step(0.5);
    ASSERT_EQ(menuState(), "GANGS_MENU");

    press("GangsController.OnButtonMapClicked", "Village");
    step(0.5);
    EXPECT_TRUE(modes::GangsController::instance()->isGangSelected);
    EXPECT_NE(menuState(), "GANGS_MENU");
}

}  // namespace
