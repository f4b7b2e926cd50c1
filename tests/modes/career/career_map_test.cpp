#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "menus/store/store_controller.h"
#include "modes/career/map_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/racing/racing_controller.h"
#include "modes/racing/racing_ui_controller.h"

namespace {

using app::ApplicationController, app::DataController, app::LevelType, app::term;
using modes::MapController, modes::RacingController;

class CareerMapTest : public MenuTest {
protected:
    MapController& map() { return *MapController::instance(); }

    /// With the first bike bought, from the home screen.
    void openMap() {
        if (DataController::lastSelectedCarModel().empty()) {
            buyFirstBike();
            escape();
        }
        press("MenuController.buttonPlaynowClicked");
        step(0.5);
        ASSERT_EQ(menuState(), "MODESELECT");
    }

    bool shows(const std::string& wanted) {
        for (const auto& text : texts()) {
            if (text.text == wanted) return true;
        }
        return false;
    }
};

TEST_F(CareerMapTest, TheFirstRaceWonFromTheMapOpensTheNextOne) {
    openMap();
    EXPECT_TRUE(shows("1. " + term("race_opt_normal")));
    press("MapController.gotoRace");
    awaitScene("game");
    ride(true);
    ASSERT_TRUE(stepUntil([&] { return state()["gameStatus"] == "GAMEOVER"; }, 120));
    ride(false);
    EXPECT_TRUE(*modes::RacingUIController::isWin) << "a beginner's race, ridden well";
    ASSERT_TRUE(stepUntil([&] { return canPress("InputController.nextClicked"); }, 10));
    press("InputController.nextClicked");
    awaitScene("mainmenu");
    step(1.5);
    EXPECT_EQ(menuState(), "MODESELECT");
    EXPECT_EQ(DataController::getCurrentRaceIdForLevel(LevelType::Village), 1);
    EXPECT_EQ(RacingController::instance()->currentMap().currentRaceId, 1);
    EXPECT_TRUE(canPress("MapController.gotoRace")) << "the second race is open";
}

TEST_F(CareerMapTest, ALockedRaceShowsItsLockAndAWonOneItsPrizeAsTaken) {
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 1);
    openMap();
    press("MapController.buttonRaceClicked", "3");  // by the number it shows
    EXPECT_EQ(RacingController::instance()->currentMap().currentRaceId, 2);
    EXPECT_FALSE(canPress("MapController.gotoRace"));
    EXPECT_TRUE(shows(term("locked")));
    press("MapController.buttonRaceClicked", "1");
    EXPECT_TRUE(canPress("MapController.gotoRace"));
    EXPECT_EQ(map().prizeCoin->text(), "0©");
    EXPECT_TRUE(shows("%10"));
}

TEST_F(CareerMapTest, ARaceWithoutABonusGoalShowsNoBonusLine) {
    openMap();
    auto& races = RacingController::instance()->currentMap().races;
    races[0].bonusType = app::RaceBonusType::WhenDoNotCrash;
    races[0].bonusCoin = 300;
    races[1].bonusType = app::RaceBonusType::None;
    races[1].bonusCoin = 0;
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 1);
    press("MapController.buttonRaceClicked", "1");
    EXPECT_TRUE(map().bonusCoin->node().activeInHierarchy());
    EXPECT_EQ(map().bonusCoin->text(), "+300©");
    press("MapController.buttonRaceClicked", "2");
    EXPECT_FALSE(map().bonusCoin->node().activeInHierarchy());
    EXPECT_FALSE(map().bonusComment->node().activeInHierarchy());
}

TEST_F(CareerMapTest, AMapAndATabOpenOnlyFromTheirLevelAndTheLockSaysWhich) {
    DataController::level(4.5f);
    openMap();
    EXPECT_TRUE(canPress("MapController.buttonModeClicked", "Police"));
    EXPECT_FALSE(canPress("MapController.buttonModeClicked", "Missions"));
    press("MapController.buttonModeLockClicked", "Missions");
    frames(2);
    EXPECT_TRUE(shows(term("reachtounlockmode", 5)));
    press("PopupController.button");
    press("MapController.buttonMapStep", "next");
    frames(2);
    EXPECT_TRUE(shows(term("reachtounlockmap", 8)));
    EXPECT_EQ(map().currentMap, LevelType::Village);
}

TEST_F(CareerMapTest, AWonMapMovesOnOnlyOnceTheLevelIsPastTheNextMapsUnlock) {
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, 10);
    DataController::setCurrentRaceIdForLevel(LevelType::Winter, 0);
    DataController::selectedLevel(LevelType::Desert);
    for (const float level : {13.f, 13.2f}) {
        DataController::level(level);
        RacingController::instance()->setCurrentMap(app::mapIdOf(LevelType::Desert));
        // Each opening in a menu scene of its own, where no gang has been picked yet.
        if (const auto gangs = modes::GangsController::instance()) gangs->isGangSelected = false;
        map().display(true);
        EXPECT_EQ(map().currentMap, level > 13 ? LevelType::Winter : LevelType::Desert) << level;
        map().hide();
    }
}

TEST_F(CareerMapTest, ASearchBegunOnTheMapEndsWithItsLookWhicheverWayItIsLeft) {
    DataController::level(8);
    openMap();
    auto& searching = modes::MultiplayerConnection::isSearching;
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"the back key", [&] { escape(); }},
        {"the top bar's store",
         [&] {
             press("SharedMenusController.buttonCoinClicked");
             menus::StoreController::instance()->hide(true);
         }},
        {"another screen", [&] { map().hide(); }},
    };
    for (const auto& each : ways) {
        if (!map().isOpen()) map().display(false);
        press("MapController.buttonModeClicked", "Multiplayer");
        press("MapController.buttonFindClicked");
        ASSERT_TRUE(*searching) << each.way;
        each.leave();
        frames(2);
        EXPECT_FALSE(*searching) << each.way;
        EXPECT_FALSE(map().searchingGO->activeSelf()) << each.way;
        EXPECT_TRUE(map().roomGO->activeSelf()) << each.way << ": the room can be tried again";
    }
}

TEST_F(CareerMapTest, TheMapPickedOnTheGangsScreenShowsItsNameAndTheWayToTheNext) {
    openMap();
    escape();
    ASSERT_EQ(menuState(), "GANGS_MENU");
    press("GangsController.OnButtonMapClicked", "Village");
    step(0.5);
    ASSERT_EQ(menuState(), "MODESELECT");
    EXPECT_TRUE(map().raceInfoContainer->activeSelf());
    EXPECT_TRUE(shows(term("village")));
    EXPECT_TRUE(canPress("MapController.buttonMapStep", "next"));
}

TEST_F(CareerMapTest, BeforeTheThirdRaceTheGuideSendsAPlayerWhoHasNotUpgradedToTheGarage) {
    Prefs::setString("LeadLevel", "RacingToUpgrade");  // as the second race's win leaves it
    openMap();
    const struct {
        int won;
        bool upgradeDue;
        bool hinted;
    } cases[] = {{2, true, true}, {1, true, false}, {2, false, false}};
    for (const auto& each : cases) {
        DataController::setCurrentRaceIdForLevel(LevelType::Village, each.won);
        DataController::shouldDisplayTrainerForUpgrade(each.upgradeDue);
        map().display(true);
        frames(2);
        EXPECT_EQ(map().mapGarageUpgrade->activeSelf(), each.hinted) << each.won << each.upgradeDue;
    }
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 2);
    DataController::shouldDisplayTrainerForUpgrade(true);
    map().display(true);
    frames(2);
    press("MenuController.buttonGarageClicked", "garage");
    step(0.5);
    EXPECT_EQ(menuState(), "CARSELECT");
    escape();
    EXPECT_EQ(menuState(), "MODESELECT") << "the garage leads back to the races";
}

TEST(CareerMapTexts, ProgressDistancesAndRoomsReadAsThePanelShowsThem) {
    EXPECT_EQ(MapController::progressText(0, 10), "%0");
    EXPECT_EQ(MapController::progressText(3, 10), "%30");
    EXPECT_EQ(MapController::progressText(10, 10), "%100");
    EXPECT_EQ(MapController::distanceText(2500, true), "2.5 KM");
    EXPECT_EQ(MapController::distanceText(1609.344f, false), "1 MI");
    EXPECT_EQ(MapController::roomIndexOf(1, 0), 4) << "the first room point of the Desert";
    EXPECT_EQ(MapController::roomIndexOf(4, 0), -1) << "the later maps have no rooms";
}

}  // namespace
