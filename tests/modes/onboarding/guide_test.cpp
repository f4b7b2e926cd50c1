/*
 * Checks the pointer that leads a new player through the first purchases, together with the data
 * that places it. The data is a list of stages, each holding named moments with a position; the
 * stage in force comes from the stored LeadLevel, and the moment from the screen the player is on.
 * The menu tests press the real controls and compare the pointer's place with the control it
 * should show, so moving a button without its entry in the data makes them fail.
 */
#include "engine/core/json.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/menu_fixture.h"
#include "modes/onboarding/lead_guide.h"

namespace {

using modes::newTrainerController, modes::TrainerControllerScriptObject;

// The x is scaled by the screen's shape against 16:9: 2560 / 1080 is 4/3 of 1280 / 720, so 100
// becomes 133.33, and 1024 / 768 is 3/4 of it, giving 75. The y is passed on as it is.
TEST(GuidePlaces, SpreadAcrossWithTheScreensShapeAndStayPutUpAndDown) {
    const struct {
        Vec2 screen, expected;
    } cases[] = {
        {{1280, 720}, {100, 50}},
        {{2560, 1080}, {133.33f, 50}},
        {{1024, 768}, {75, 50}},
    };
    for (const auto& each : cases) {
        const Vec2 at = modes::guidePlace({100, 50, 7}, each.screen);
        EXPECT_NEAR(at.x, each.expected.x, 0.01f) << each.screen.x;
        EXPECT_EQ(at.y, each.expected.y) << each.screen.x;
    }
}

TEST(GuideData, IsCheckedWholeAndLeadsTheFirstStageToTheFirstUpgrade) {
    // Each text breaks one rule: a stage named twice, a moment named twice in its stage, a place
    // out of range at 700, and a moment without a place.
    const char* broken[] = {
        R"({"trainerList": [{"EventName": "a", "Nodes": []}, {"EventName": "a", "Nodes": []}]})",
        R"({"trainerList": [{"EventName": "a", "Nodes": [{"NodeName": "Buy", "NodePos": [0, 0, 0]},
                                                        {"NodeName": "Buy", "NodePos": [1, 1, 0]}]}]})",
        R"({"trainerList": [{"EventName": "a", "Nodes": [{"NodeName": "Buy", "NodePos": [700, 0, 0]}]}]})",
        R"({"trainerList": [{"EventName": "a", "Nodes": [{"NodeName": "Buy"}]}]})",
    };
    for (const char* text : broken) {
        // One bad entry rejects the whole file by throwing, so no half-read guide can come about.
        EXPECT_THROW(TrainerControllerScriptObject::read(engine::JsonReader::parse(text, "guide")),
                     engine::DataError)
            << text;
    }

    const auto shipped = TrainerControllerScriptObject::load();
    const auto* first = shipped.stage(newTrainerController::firstStage);
    ASSERT_TRUE(first);
    std::vector<std::string> moments;
    for (const auto& node : first->Nodes) moments.push_back(node.NodeName);
    // Only the presence of these moments is asked for, so the shipped stage may hold others and
    // list them in any order.
    EXPECT_THAT(moments,
                testing::IsSupersetOf({"Maingarage", "Buy", "Upgrade", "MaxSpeed", "Next"}));
}

class GuideTest : public MenuTest {
protected:
    static newTrainerController& guide() { return *newTrainerController::Instanct(); }
    static bool pointerShows() { return guide().ControllPlane->activeInHierarchy(); }

    /// The pointer stands on the control that a tap of the first of these would reach.
    void expectPointerOn(const std::string& handler, const std::string& word = {}) {
        ASSERT_TRUE(pointerShows()) << handler;
        // The pointer's place counts from the bottom, the controls' from the top.
        const Vec2 from = guide().ControllPlane->get<ui::RectTransform>()->screenPosition();
        // On a screen 720 high, a pointer 200 above the bottom is compared with a control 520
        // below the top.
        const Vec2 at{from.x, float(engine::Screen::height()) - from.y};
        for (const auto& control : controls()) {
            if (control.handler != handler) continue;
            // Several controls can share a handler, as the garage's tabs do, and the word picks
            // one by its path. Without a word the first match counts.
            if (!word.empty() && control.path.find(word) == std::string::npos) continue;
            EXPECT_NEAR(at.x, control.position.x, 12) << handler;
            EXPECT_NEAR(at.y, control.position.y, 12) << handler;
            return;
        }
        // Reached only when no control matched, since a match returns above; without it a missing
        // button would pass unnoticed.
        ADD_FAILURE() << "nothing calls " << handler;
    }
};

TEST_F(GuideTest, LeadsANewPlayerToTheGarageTheFirstBikeAndItsFirstUpgradeUntilEnded) {
    // Each press below brings up the next moment, so the order follows the player's way and can't
    // be changed freely.
    expectPointerOn("MenuController.buttonGarageClicked");
    press("MenuController.buttonGarageClicked");
    closeAnyAd();
    expectPointerOn("GarageController.buttonBuyClicked");
    press("GarageController.buttonBuyClicked");
    expectPointerOn("GarageController.tabClicked", "upgradesTab");
    press("GarageController.tabClicked", "upgradesTab");
    expectPointerOn("GarageController.buttonUpgradeClicked", "maxSpeed");
    press("GarageController.buttonUpgradeClicked", "maxSpeed");
    expectPointerOn("GarageController.buttonNextClicked");
    press("GarageController.buttonNextClicked");
    EXPECT_FALSE(pointerShows()) << "the gangs have no place in the guide";

    // It goes on until the player ends it, and then for good.
    escape();
    // Back at the home screen the pointer shows the garage again although the bike is bought: it
    // goes by the screen, not by what has been done.
    expectPointerOn("MenuController.buttonGarageClicked");
    press("newTrainerController.LeadEnd");
    EXPECT_FALSE(pointerShows());
    EXPECT_EQ(Prefs::getString("LeadLevel"), "finish");
    // Opening the garage showed the pointer earlier, so repeating it proves that the ending holds
    // beyond the current screen.
    press("MenuController.buttonGarageClicked");
    closeAnyAd();
    EXPECT_FALSE(pointerShows());
    EXPECT_FALSE(canPress("newTrainerController.LeadEnd"));
}

TEST_F(GuideTest, ThePointerStepsAsideWhileTheCasesCoverTheHomeScreen) {
    expectPointerOn("MenuController.buttonGarageClicked");
    press("MenuController.buttonBonusGameClicked");
    frames(2);
    EXPECT_FALSE(pointerShows());
    EXPECT_FALSE(canPress("newTrainerController.LeadEnd"));
    // The cases can be left by the back key or by their own button, and both ways have to bring
    // the pointer back.
    escape();
    EXPECT_FALSE(menus::MiniGameController::isOpen());
    expectPointerOn("MenuController.buttonGarageClicked");
    press("MenuController.buttonBonusGameClicked");
    frames(2);
    press("MiniGameController.buttonBackClicked");
    frames(2);
    expectPointerOn("MenuController.buttonGarageClicked");
}

TEST_F(GuideTest, AMomentTheStageDoesNotKnowLeavesThePointerAsItWas) {
    ASSERT_TRUE(pointerShows());
    const Vec2 before = guide().ControllPlane->get<ui::RectTransform>()->anchoredPosition();
    // Taking the log here empties it, so that the later call returns only what StartEvent wrote.
    takeLog();
    guide().StartEvent("Nowhere");
    EXPECT_TRUE(pointerShows());
    EXPECT_EQ(guide().ControllPlane->get<ui::RectTransform>()->anchoredPosition(), before);
    const auto lines = takeLog();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text == "没有找到该按钮坐标信息";
    }));

    Prefs::setString("LeadLevel", "finish");
    // The first stage does know this moment, so it is the finished level that hides the pointer.
    // An unknown moment in a running stage leaves it showing.
    guide().StartEvent("Buy");
    EXPECT_FALSE(pointerShows());
}

// LeadEnd goes by the level stored at that moment, which is why one guide can serve all three
// cases. With nothing stored it acts as in the first stage, and the later stage has an end of its
// own.
TEST_F(GuideTest, EndingAStageMovesItOn) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {nullptr, "finish"},
        {"noviceGuide", "finish"},
        {"RacingToUpgrade", "finish2"},
    };
    for (const auto& each : cases) {
        if (each.before) {
            Prefs::setString("LeadLevel", each.before);
        } else {
            // The key is removed, not set to an empty text, because a player who has never met the
            // guide has no such key.
            Prefs::deleteKey("LeadLevel");
        }
        guide().LeadEnd();
        EXPECT_EQ(Prefs::getString("LeadLevel"), each.after) << (each.before ? each.before : "-");
    }
}

}  // namespace
