/*
 * Opens the free ride screen at chosen levels and checks which maps can be started, how the best
 * distance reads and what a press hands to the game. The fixture buys the first bike and returns
 * to the home screen, and open sets the level before its press, so the screen comes up with that
 * level in force.
 */
#include "app/application_controller.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "modes/freeride/free_ride_controller.h"

namespace {

using app::ApplicationController, app::DataController;

class RideScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        buyFirstBike();
        escape();
    }

    void open(float level) {
        DataController::level(level);
        press("MenuController.OnButtonFreeRideClicked");
        step(0.5);
    }
};

TEST_F(RideScreensTest, DesertOpensJustPastLevelEight) {
    // The limit is strict: 8 stays locked and 8.01 opens the map.
    for (const float level : {8.f, 8.01f}) {
        open(level);
        EXPECT_EQ(canPress("FreeRideController.OnButtonStartRace", "Desert"), level > 8) << level;
        EXPECT_TRUE(canPress("FreeRideController.OnButtonStartRace", "Village"));
        escape();
        step(0.5);
    }
}

TEST_F(RideScreensTest, TheBestDistanceShowsAndAPressStartsAFreeRideOnThatMap) {
    DataController::setCustomRaceMaxDistance(app::LevelType::Village, 3.46f);
    open(7);  // where the home screen's free ride opens
    bool shown = false;
    // 3.46 is shown with one decimal, as 3.5.
    for (const auto& text : texts()) shown |= text.text == "3.5 KM";
    EXPECT_TRUE(shown);
    press("FreeRideController.OnButtonStartRace", "Village");
    EXPECT_EQ(*ApplicationController::currentGameType, app::GameType::FreeRide);
    EXPECT_EQ(DataController::selectedGameType(), app::GameType::FreeRide);
    EXPECT_EQ(*ApplicationController::currentLaneType, app::LaneType::Oneway);
    step(1.5);
    EXPECT_EQ(Scene::name(), "mainmenu") << "the loading screen shows for two seconds";
    awaitScene("game");
}

TEST(RideFigures, ADistanceHasOneDecimal) {
    EXPECT_EQ(modes::distanceText(0), "0.0 KM");
    // 12.25 is exact in binary, so this is a true tie: it goes up to 12.3, where rounding to even
    // would give 12.2.
    EXPECT_EQ(modes::distanceText(12.25f), "12.3 KM");
}

}  // namespace
