/*
 * Drives the gangs screen through the real menu: the tests walk there from home, then read the
 * cards, the handlers that a tap reaches, and the level that gets chosen. What a card shows
 * depends on the player's level and race progress, so a test that changes either leaves the screen
 * and enters it again through reopen(). An older install is set up by a fixture that writes its
 * stored values before the menu starts. The completion text is a plain function and is checked
 * without any menu.
 */
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "menus/navigation/popup_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "modes/racing/racing_controller.h"

namespace {

using app::DataController, app::LevelType, app::MenuState;
using modes::GangsController;
using testing::ElementsAre;

class GangsTest : public MenuTest {
protected:
    /// Where a new player meets the gangs: after the first bike, the garage's Next.
    void openGangs() {
        press("MenuController.buttonGarageClicked");
        // An ad that opened on the way has to go before the garage's buttons are pressed.
        closeAnyAd();
        // On a second visit, as through reopen(), the first bike is already bought, so the
        // purchase is skipped when its button cannot be pressed.
        if (canPress("GarageController.buttonBuyClicked"))
            press("GarageController.buttonBuyClicked");
        press("GarageController.buttonNextClicked");
        step(0.5);
        ASSERT_EQ(menuState(), "GANGS_MENU");
    }

    void reopen() {
        press("GangsController.OnButtonBackClicked");
        step(0.5);
        openGangs();
    }

    static Node& card(LevelType map) {
        // Cards are named after their level. Nothing is checked on the way, so the screen must
        // have been opened before and the level must have a card.
        return *GangsController::instance()->container->findDescendant(enumName(map));
    }

    /// The handlers that a tap on the gang's card reaches.
    std::vector<std::string> handlersOf(const std::string& map) {
        std::vector<std::string> found;
        for (const auto& control : controls()) {
            // The slash makes the last part of the path match as a whole, so controls deeper
            // inside the card are left out. A test that expects one handler therefore also proves
            // that no second one sits on the card.
            if (control.path.ends_with("/" + map)) found.push_back(control.handler);
        }
        return found;
    }

    static bool shows(LevelType map, const char* child) {
        // A missing child counts as not shown. activeSelf() asks for the node's own switch and not
        // for that of its parents.
        Node* node = card(map).find(child);
        return node && node->activeSelf();
    }
};

TEST(GangsCompletion, CountsWinsAndWonBonusesOutOfTwoForEachRace) {
    // The share is wins plus bonuses out of twice the races: 5 wins and 3 bonuses of 10 races make
    // 8 of 20, or 40 percent. A closed map's -1 counts as no wins, and 3 of 16 is 18.75, shown as
    // 19.
    const struct {
        int lastRaceId, bonuses, races;
        const char* shown;
    } cases[] = {
        {0, 0, 10, "%0"}, {-1, 0, 10, "%0"},    {5, 3, 10, "%40"},
        {1, 0, 10, "%5"}, {10, 10, 10, "%100"}, {3, 0, 8, "%19"},  // 18.75 rounds up
    };
    for (const auto& each : cases) {
        EXPECT_EQ(modes::completionText(each.lastRaceId, each.bonuses, each.races), each.shown)
            << each.lastRaceId << " " << each.bonuses << " " << each.races;
    }
}

TEST_F(GangsTest, EachGangOpensAtItsLevelAndTheLatestOpeningDecidesWhatATapDoes) {
    // Just short of the 13 that Winter asks for: a part of a level must not be rounded up to open
    // a gang.
    DataController::level(12.9f);
    openGangs();
    EXPECT_TRUE(shows(LevelType::Desert, "bottomBar/title"));
    EXPECT_TRUE(shows(LevelType::Winter, "bottomBar/lock"));
    EXPECT_TRUE(shows(LevelType::Winter, "half_transparent_bw"));
    EXPECT_FALSE(shows(LevelType::Winter, "percentBack"));
    EXPECT_THAT(handlersOf("Winter"), ElementsAre("GangsController.showLockedPopup"));

    press("GangsController.showLockedPopup", "Winter");
    ASSERT_TRUE(menus::PopupController::isOpen());
    const auto popup = menus::PopupController::instance();
    EXPECT_EQ(popup->titleLabel->text(), "Heads up");
    EXPECT_EQ(popup->messageLabel->text(), "Winter requires 13 Level");
    press("PopupController.button");
    EXPECT_EQ(menuState(), "GANGS_MENU");

    DataController::level(13);
    reopen();
    EXPECT_THAT(handlersOf("Winter"), ElementsAre("GangsController.OnButtonMapClicked"));
    // City stays locked at 13, so the new level opened Winter without opening everything after it.
    EXPECT_THAT(handlersOf("City"), ElementsAre("GangsController.showLockedPopup"));
}

TEST_F(GangsTest, AnOpenGangLeadsOnWithItsMapChosen) {
    DataController::level(8);
    openGangs();
    press("GangsController.OnButtonMapClicked", "Desert");
    step(0.5);
    EXPECT_EQ(DataController::selectedLevel(), LevelType::Desert);
    // The choice is kept in two places, the stored selection and the running application's current
    // level, and both must name the same map.
    EXPECT_EQ(*app::ApplicationController::currentLevelType, LevelType::Desert);
    EXPECT_TRUE(GangsController::instance()->isGangSelected);
    EXPECT_FALSE(GangsController::instance()->isOpen());
    EXPECT_NE(menuState(), "GANGS_MENU");
}

TEST_F(GangsTest, TheBackButtonAndTheBackKeyBothLeadHome) {
    for (const bool key : {false, true}) {
        openGangs();
        if (key) {
            escape();
        } else {
            press("GangsController.OnButtonBackClicked");
        }
        step(0.5);
        EXPECT_EQ(menuState(), "PLAYNOWSCREEN") << (key ? "key" : "button");
        EXPECT_FALSE(GangsController::instance()->isOpen());
        // The second round depends on this too, since openGangs() starts from the garage button at
        // home.
        EXPECT_TRUE(canPress("MenuController.buttonGarageClicked"));
    }
}

TEST_F(GangsTest, TheCitysBossIsASilhouetteUntilThePlayerReachesHim) {
    openGangs();
    // These pointers are read again after reopen(), so the test also relies on the cards being
    // kept and recoloured, not built anew.
    const auto* boss = card(LevelType::City).find("leader")->get<ui::Image>();
    const auto* villageLeader = card(LevelType::Village).find("leader")->get<ui::Image>();
    EXPECT_EQ(boss->color(), colors::black);
    EXPECT_EQ(villageLeader->color(), colors::white);
    EXPECT_TRUE(villageLeader->sprite().exists());

    DataController::setCurrentRaceIdForLevel(LevelType::City, 9);
    // The racing controller holds its own progress, so a newly stored race id has to be loaded
    // before the screen opens again. Id 9 is the tenth race, which is the boss's.
    modes::RacingController::instance()->loadProgress();
    reopen();
    EXPECT_EQ(boss->color(), colors::white);
}

class OldInstallGangsTest : public GangsTest {
protected:
    void SetUp() override {
        // A player who first installed build 1.4.4, starting once more.
        Prefs::setInt("launchCount", 3);
        Prefs::setString("firstlaunch_check_version", "1.4.4");
        // Comes last because the base set-up starts the menu, and the stored values have to be
        // there by then.
        GangsTest::SetUp();
    }
};

TEST_F(OldInstallGangsTest, FindsEveryGangOpenAtAnyLevel) {
    openGangs();
    // No level is set in this test, so these six gangs are open because of the stored install and
    // not because the player earned them.
    for (const char* map : {"Desert", "Winter", "City", "Winter2", "City2", "Desert2"}) {
        EXPECT_THAT(handlersOf(map), ElementsAre("GangsController.OnButtonMapClicked")) << map;
    }
}

}  // namespace
