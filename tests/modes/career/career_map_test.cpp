/*
 * Plays the career map from the menu: choosing races, tabs and maps, starting a race or a search,
 * and coming back. A test writes the player's progress first and then opens the map, because the
 * panel is drawn from what is stored at that moment; later changes are followed by another
 * display, press or map change, or by frames to let them arrive. Race ids count from zero, while
 * the race buttons show numbers from one. A stored race id is both the number of races won and the
 * id of the next one to win.
 */
#include "app/data_controller.h"
#include "app/game_colors.h"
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
        // A new player has to buy a bike before the map can be reached, and escape then leaves the
        // screen the purchase ends on. Tests that come with a bike skip both.
        if (DataController::lastSelectedCarModel().empty()) {
            buyFirstBike();
            escape();
        }
        press("MenuController.buttonPlaynowClicked");
        step(0.5);
        ASSERT_EQ(menuState(), "MODESELECT");
    }

    // Compares whole texts, so a label that merely contains the wanted words does not count.
    bool shows(const std::string& wanted) {
        for (const auto& text : texts()) {
            if (text.text == wanted) return true;
        }
        return false;
    }
};

// Rides a whole race, so it covers the path from the map into the game scene and back. The win
// moves the stored id from 0 to 1, and the map must return with race 1 both selected and open.
TEST_F(CareerMapTest, TheFirstRaceWonFromTheMapOpensTheNextOne) {
    openMap();
    EXPECT_TRUE(shows("1. " + term("race_opt_normal")));
    press("MapController.gotoRace");
    awaitScene("game");
    ride(true);
    // The ride has to end by itself within the limit; the throttle is let go afterwards, before
    // the result is read.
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
    // With the id at 1, race 0 is won, race 1 is open and race 2 is locked.
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 1);
    openMap();
    press("MapController.buttonRaceClicked", "3");  // by the number it shows
    EXPECT_EQ(RacingController::instance()->currentMap().currentRaceId, 2);
    EXPECT_FALSE(canPress("MapController.gotoRace"));
    EXPECT_TRUE(shows(term("locked")));
    press("MapController.buttonRaceClicked", "1");
    EXPECT_TRUE(canPress("MapController.gotoRace"));
    // A prize already taken reads as zero. The progress beside it is one race of ten, hence %10.
    EXPECT_EQ(map().prizeCoin->text(), "0©");
    EXPECT_TRUE(shows("%10"));
}

TEST_F(CareerMapTest, ARaceWithoutABonusGoalShowsNoBonusLine) {
    openMap();
    // A reference to the live races, so the edits below reach the panel when a race button is
    // pressed.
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

// At level 4.5 the Police tab is open, Missions waits for 5 and the next map for 8. A refused
// press names the level needed and changes nothing, so the map is still the Village at the end.
TEST_F(CareerMapTest, AMapAndATabOpenOnlyFromTheirLevelAndTheLockSaysWhich) {
    DataController::level(4.5f);
    openMap();
    EXPECT_TRUE(canPress("MapController.buttonModeClicked", "Police"));
    EXPECT_FALSE(canPress("MapController.buttonModeClicked", "Missions"));
    press("MapController.buttonModeLockClicked", "Missions");
    frames(2);
    EXPECT_TRUE(shows(term("reachtounlockmode", 5)));
    // The lock's popup is closed first, so the text found next belongs to the arrow's own popup.
    press("PopupController.button");
    press("MapController.buttonMapStep", "next");
    frames(2);
    EXPECT_TRUE(shows(term("reachtounlockmap", 8)));
    EXPECT_EQ(map().currentMap, LevelType::Village);
}

// Reaching the unlock level is not enough: at 13 the finished Desert stays, and at 13.2 the map
// moves on to the Winter.
TEST_F(CareerMapTest, AWonMapMovesOnOnlyOnceTheLevelIsPastTheNextMapsUnlock) {
    // Ten wins finish the Desert, and the Winter starts with none.
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, 10);
    DataController::setCurrentRaceIdForLevel(LevelType::Winter, 0);
    DataController::selectedLevel(LevelType::Desert);
    for (const float level : {13.f, 13.2f}) {
        DataController::level(level);
        // Put back on each round, so that both levels start from the Desert.
        RacingController::instance()->setCurrentMap(app::mapIdOf(LevelType::Desert));
        // Each opening in a menu scene of its own, where no gang has been picked yet.
        if (const auto gangs = modes::GangsController::instance()) gangs->isGangSelected = false;
        map().display(true);
        EXPECT_EQ(map().currentMap, level > 13 ? LevelType::Winter : LevelType::Desert) << level;
        map().hide();
    }
}

// Whichever way the player leaves, the search flag must drop and the panel must go from its
// searching look back to the room. Otherwise a search would run on with no screen to show it.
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
        // Some ways close the map, so it is opened again before the next search when needed.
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

// Going back from the races leads to the gangs screen, and picking a map there must fill the race
// panel just as opening it from the home screen does.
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
    // The hint needs both conditions: two races won and an upgrade due. The second row has too few
    // wins, the third no upgrade due.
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
    // The last row left the hint off, so the state that shows it is set up again before the garage
    // is pressed.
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

// Each tab goes to the Desert and back, and has to stay the chosen tab on both maps. As a round
// ends on the Village, the next tab starts from the same place.
TEST_F(CareerMapTest, AChangeOfMapKeepsTheTabAndItsArrowsLeadOnFromEveryTab) {
    DataController::level(14.5f);
    // All ten Village races are won, which together with the level of 14.5 lets the arrow lead on
    // to the Desert.
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 10);
    DataController::setCurrentRaceIdForLevel(LevelType::Desert, 4);
    openMap();
    const auto& rooms = ApplicationController::instance()->syncedData.gameTypes;
    const struct {
        const char* tab;
        std::function<bool()> shown;
    } tabs[] = {
        {"Racing", [&] { return map().raceInfoContainer->activeInHierarchy(); }},
        {"Daily", [&] { return map().dailyContainer->activeInHierarchy(); }},
        {"Missions",
         [&] {
             // Missions and Police share one container, so its title tells which of the two is
             // shown.
             return map().weathersContainer->activeInHierarchy() &&
                    map().weatherTitle->text() == term("modemissionstitle");
         }},
        {"Police",
         [&] {
             return map().weathersContainer->activeInHierarchy() &&
                    map().weatherTitle->text() == term("modepolicetitle");
         }},
        {"Multiplayer",
         [&] {
             // The online tab's room is the fifth of the list on the Desert, the first on the
             // Village.
             const int room = map().currentMap == LevelType::Desert ? 5 : 0;
             return map().roomInfoContainer->activeInHierarchy() &&
                    map().roomTitle->text() == rooms[room].Name;
         }},
    };
    for (const auto& each : tabs) {
        press("MapController.buttonModeClicked", each.tab);
        press("MapController.buttonMapStep", "next");
        EXPECT_EQ(map().currentMap, LevelType::Desert) << each.tab;
        EXPECT_TRUE(each.shown()) << each.tab << " on the Desert";
        EXPECT_TRUE(shows(term("desert"))) << each.tab;
        press("MapController.buttonMapStep", "previous");
        EXPECT_EQ(map().currentMap, LevelType::Village) << each.tab;
        EXPECT_TRUE(each.shown()) << each.tab << " back on the Village";
    }
}

// First reads the settings the game comes with, then sends new ones while the panel is open. The
// panel must take them up without being opened again.
TEST_F(CareerMapTest, TheRoomPanelShowsItsRidersOnlineAndTakesTheSettingsAsTheyArrive) {
    DataController::level(8);
    openMap();
    press("MapController.buttonModeClicked", "Multiplayer");
    EXPECT_EQ(map().roomOnline->text(), "1,240") << "the shipped first room, as its card says it";
    EXPECT_TRUE(shows(term("bet"))) << "the figure under it is the room's stake";
    EXPECT_FALSE(shows(term("prize")));
    std::string rooms = R"({"gameTypes": [)";
    // All sixteen rooms carry the same name, riders and stake, so the checks hold whichever room
    // the panel shows. The ids run 0 to 3 over and over, and a comma goes before every room but
    // the first.
    for (int i = 0; i < 16; ++i) {
        rooms += fmt::format(R"({}{{"RoomID": {}, "Name": "Night Owls", "Level": 0, "VipLevel": 0,
            "TargetPoint": 0, "TargetDistance": 4, "Bet": 700, "Color": {{"r": 255, "g": 176, "b": 0, "a": 255}},
            "Online": 77}})",
                             i ? "," : "", i % 4);
    }
    ApplicationController::instance()->syncedData.SetValuesWithObject(
        engine::JsonReader::parse(rooms + "]}", "the settings"));
    frames(2);
    EXPECT_TRUE(shows("Night Owls"));
    EXPECT_TRUE(shows("77"));
    EXPECT_TRUE(shows("700©"));
}

TEST_F(CareerMapTest, TheBossCardShowsTheBossesRankOnAPlateOfItsColour) {
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 9);  // the boss's race is next
    openMap();
    // The boss is the first racer of the current race, looked up by name in the roster.
    const modes::RacerData* boss = RacingController::instance()->getRacerDataFromName(
        RacingController::instance()->currentRace()->racers.front());
    ASSERT_TRUE(map().bossBg->activeInHierarchy());
    EXPECT_EQ(boss->stars, "ranks/stars4") << "the Village's boss, as the roster gives it";
    EXPECT_EQ(map().bossStars->sprite().name(), "ranks/stars4");
    EXPECT_TRUE(map().bossStars->node().activeInHierarchy());
    EXPECT_GT(map().bossStars->rect().size().x, 0) << "a picture that exists, at its size";
    EXPECT_EQ(map().bossPlate->color(), engine::rgb(0x9a6a4e));
    // On the screen the rim about the photo reads in that colour, not darkened by the plate.
    step(0.5);
    const engine::render::Bitmap frame = picture();
    const ui::Rect plate = map().bossPlate->rect().screenRect();
    // Two pixels in from the left edge lands on the rim and not on the photo. The screen counts
    // upwards and the picture downwards, so y is turned over: in a picture 720 high, a centre at
    // 200 is read from row 519.
    const int x = int(plate.min.x) + 2, y = frame.height - 1 - int(plate.center().y);
    const Color rim = frame.at(x, y), wanted = engine::rgb(0x9a6a4e);
    // Channels run from 0 to 1, so 0.08 allows about 20 steps of 255 for blending while a darkened
    // rim would still fail.
    EXPECT_NEAR(rim.r, wanted.r, 0.08f) << x << "," << y;
    EXPECT_NEAR(rim.g, wanted.g, 0.08f);
    EXPECT_NEAR(rim.b, wanted.b, 0.08f);
}

TEST_F(CareerMapTest, RaceAndRoomPointsWearTheColoursOfTheirState) {
    using Colors = app::GameColors;
    // Three races won means ids 0 to 2 are done, 3 is current and 4 onwards are locked. Race 0
    // also has its bonus, which sets its face apart from race 1.
    DataController::setCurrentRaceIdForLevel(LevelType::Village, 3);
    DataController::setRaceBonusState(LevelType::Village, 0, true);
    openMap();
    // The points are children named by race id, and the rooms' names start at 100.
    Node& points = *map().levels[0].racePoints;
    const struct {
        const char* point;
        Color face, line;
    } cases[] = {
        {"0", Colors::racePointDone, Colors::racePointDone},          // won with its bonus
        {"1", Colors::racePointActive, Colors::racePointDone},        // won without
        {"3", Colors::racePointCurrent, Colors::racePointLine},       // the one to win
        {"4", Colors::racePointLocked, Colors::racePointLine},        // after it
        {"100", Colors::onlinePointActive, Colors::onlinePointLine},  // a room of an open map
    };
    for (const auto& each : cases) {
        EXPECT_EQ(points.at(each.point).at("bg").require<engine::ui::Image>().color(), each.face)
            << each.point;
        EXPECT_EQ(points.at(each.point).at("line").require<engine::ui::Image>().color(), each.line)
            << each.point;
    }
    DataController::level(8);
    // The map is drawn again so that the new level counts. Level 8 does not open the Desert, as
    // the level has to be past 8, so its room is drawn as locked.
    map().display(false);
    press("MapController.buttonMapStep", "next");  // to the Desert, not yet open
    Node& room = map().levels[1].racePoints->at("100");
    EXPECT_EQ(room.at("bg").require<engine::ui::Image>().color(), Colors::onlinePointLocked);
    EXPECT_EQ(room.at("line").require<engine::ui::Image>().color(), Colors::racePointLine);
}

// Calls the text and index helpers directly, without a scene. Distances come in metres: 2500 reads
// as 2.5 kilometres, and 1609.344 is one mile, written without decimals.
TEST(CareerMapTexts, ProgressDistancesAndRoomsReadAsThePanelShowsThem) {
    EXPECT_EQ(MapController::progressText(0, 10), "%0");
    EXPECT_EQ(MapController::progressText(3, 10), "%30");
    EXPECT_EQ(MapController::progressText(10, 10), "%100");
    EXPECT_EQ(MapController::distanceText(2500, true), "2.5 KM");
    EXPECT_EQ(MapController::distanceText(1609.344f, false), "1 MI");
    // The first map's rooms take indices 0 to 3, so the second map's begin at 4; -1 stands for no
    // room.
    EXPECT_EQ(MapController::roomIndexOf(1, 0), 4) << "the first room point of the Desert";
    EXPECT_EQ(MapController::roomIndexOf(4, 0), -1) << "the later maps have no rooms";
}

}  // namespace
