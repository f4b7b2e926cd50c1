/*
 * Plays a new player's first session from the skipped intro to quitting, then launches the game
 * again and checks that the purchases, the settings and the coins were kept. The two long helpers
 * press the menu's buttons in a fixed order, and both expect to start from the home screen with
 * nothing open over it. The test carries its own coin count beside the game's, taking off each
 * price as it buys, so an exact balance can be demanded at the end.
 */
#include "app/localization_terms.h"
#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "menus/daily/daily_login_bonus_controller.h"
#include "menus/exit/exit_controller.h"
#include "menus/menu_fixture.h"
#include "menus/settings/settings_controller.h"

namespace {

using app::DataController;

class FirstLoopTest : public MenuTest {
protected:
    /// As a new player: no preference set, so the intro comes first; the player skips it.
    void SetUp() override {
        start();
        // A fatal failure here ends the set-up, and GoogleTest then leaves out the test body, so
        // nothing is pressed in the wrong scene.
        ASSERT_TRUE(stepUntil([] { return Scene::name() == "scenario"; }, 5));
        step(3.5);
        press("ScenarioController.goToMenu");
        awaitScene("mainmenu");
        step(2.5);
    }

    /// Every visible text of the menu, which the settings' language decides.
    std::vector<std::string> visibleTexts() {
        std::vector<std::string> all;
        for (const auto& text : texts()) {
            // Only the captions of the home screen's modes pass the filter, in the order of
            // texts(), so index i means the same caption before and after a change of language.
            if (text.path.starts_with("menuCanvas/home/modes/") && text.path.ends_with("/label")) {
                all.push_back(text.text);
            }
        }
        return all;
    }

    void changeEverySetting() {
        press("MenuController.buttonSettingsClicked");
        frames(2);
        ASSERT_TRUE(menus::SettingsController::isOpen());
        press("Checkbox.toggle", "sfx");
        press("Checkbox.toggle", "music");
        press("Toggle.choose", "mph");
        press("Toggle.choose", "traffic_left");
        press("SettingsController.sensitivityChanged");
        choose("control", "control_opt_buttons");
        choose("acceleration", "acceleration_opt_auto");
        choose("quality", "quality_opt_low");
        const auto english = visibleTexts();
        choose("language", "简体中文");
        const auto chinese = visibleTexts();
        ASSERT_EQ(chinese.size(), english.size());
        for (std::size_t i = 0; i < chinese.size(); ++i) {
            EXPECT_NE(chinese[i], english[i]) << "every text follows the language at once";
        }
        press("SettingsController.buttonCloseClicked");
    }

    /// Opens a box by its line's name and picks the row that reads as that term, or as that text.
    void choose(const std::string& line, const std::string& row) {
        press("SelectBox.toggle", line);
        // A row that has a term is looked up in the current language; one without is matched by
        // the text as given.
        const std::string shown = engine::Localization::hasTerm(row) ? term(row) : row;
        press("SelectBox.optionSelected", shown);
    }

    // An ASSERT in a helper returns from the helper alone, so after a failed ride the test still
    // goes on to its next check.
    void rideUntilTheEnd() {
        press("MenuController.buttonPlaynowClicked");
        step(0.5);
        ASSERT_EQ(menuState(), "MODESELECT");
        press("MapController.gotoRace");
        awaitScene("game");
        // The first career race, ridden to its finish.
        pointer(engine::PointerEvent::Phase::Up, {0, 0});
        ride(true);
        ASSERT_TRUE(stepUntil([&] { return state()["gameStatus"] == "GAMEOVER"; }, 120));
        ride(false);
        ASSERT_TRUE(stepUntil([&] { return canPress("InputController.homeClicked"); }, 10));
        press("InputController.homeClicked");
        awaitScene("mainmenu");
        step(1.5);
    }
};

TEST_F(FirstLoopTest, ANewPlayerBuysUpgradesPaintsRidesAndFindsItAllAgain) {
    const int startingCoins = DataController::coins();
    const app::CarData& bike = firstBike();
    ASSERT_EQ(menuState(), "PLAYNOWSCREEN");

    buyFirstBike();
    EXPECT_TRUE(bike.isPurchased());
    EXPECT_EQ(DataController::lastSelectedCarModel(), bike.model);
    int coins = startingCoins - bike.price;
    EXPECT_EQ(DataController::coins(), coins);

    press("GarageController.tabClicked", "upgradesTab");
    const int upgradePrice = bike.upgradeMaxSpeedPrice();
    press("GarageController.buttonUpgradeClicked", "maxSpeed");
    EXPECT_EQ(bike.maxSpeedUpgradeLevel(), 1);
    coins -= upgradePrice;

    press("GarageController.tabClicked", "paintTab");
    const app::CarColor& paint = bike.availableColors.at(1);
    // A tile is found by the price written on it, so 1200 is looked for as 1,200©. This press only
    // tries the paint on; the next one buys it.
    press("GarageController.itemClicked", formatThousands(paint.price) + "©");
    press("GarageController.buttonBuyClicked");
    EXPECT_EQ(bike.lastSelectedColor().index, 1);
    coins -= paint.price;
    // One comparison covers both the upgrade and the paint: 5000 coins less a bike of 2000, an
    // upgrade of 300 and a paint of 200 must leave 2500.
    EXPECT_EQ(DataController::coins(), coins);

    escape();
    ASSERT_EQ(menuState(), "PLAYNOWSCREEN");
    changeEverySetting();

    rideUntilTheEnd();
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
    EXPECT_GT(DataController::coins(), coins) << "the ride paid";
    // The ride's pay is not known beforehand, so the count starts again from the balance.
    coins = DataController::coins();

    step(0.5);
    ASSERT_TRUE(menus::DailyLoginBonusController::isOpen()) << "the day's reward greets the rider";
    press("DailyLoginBonusController.buttonClaimNowClicked");
    coins += 1000;

    escape();
    ASSERT_TRUE(menus::ExitController::isOpen());
    press("ExitController.buttonExitClicked");
    EXPECT_TRUE(engine::System::isQuitting());

    relaunch();
    boot();  // the intro was seen: straight to the menu
    // The balance after the claim is compared only here, so this line checks both the 1000 coins
    // paid and their being stored.
    EXPECT_EQ(DataController::coins(), coins);
    EXPECT_TRUE(firstBike().isPurchased());
    EXPECT_EQ(firstBike().maxSpeedUpgradeLevel(), 1);
    EXPECT_EQ(firstBike().lastSelectedColor().index, 1);
    EXPECT_EQ(DataController::sfxVolume(), 0);
    EXPECT_EQ(DataController::musicVolume(), 0);
    EXPECT_FALSE(DataController::speedUnitKMH());
    EXPECT_FALSE(DataController::trafficDirRight());
    EXPECT_EQ(DataController::controlMode(), app::ControlMode::BUTTONS);
    EXPECT_EQ(DataController::accelerationMode(), app::AccelerationMode::AUTO);
    EXPECT_EQ(DataController::qualityLevel(), 0);
    EXPECT_EQ(engine::Localization::currentLanguage(), "Chinese");
    EXPECT_NE(DataController::sensitivity(), 6.f);
}

}  // namespace
