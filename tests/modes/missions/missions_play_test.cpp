/*
 * Plays missions from the menu to the end screen and reads what the player gets. One stored
 * number, the current mission id, decides which mission the ladder offers: openLadder() writes it,
 * and a finished mission raises it by one. A race test calls startMission(), switches the test
 * rider on with ride(true), waits under a time limit for a status or the end screen, and switches
 * the rider off. Tests that ride several missions load the main menu in between, because
 * openLadder() presses a button there. Other tests look at the drawn ladder and at the locks that
 * a new player meets.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "menus/menu_fixture.h"
#include "modes/missions/missions_controller.h"
#include "modes/missions/missions_manager.h"
#include "modes/missions/missions_ui_controller.h"
#include "race/end/game_over_controller.h"
#include "race/run/game_controller.h"

namespace {

using app::ApplicationController, app::DataController, app::GameType;
using modes::MissionsController;

class MissionsPlay : public MenuTest {
protected:
    void SetUp() override {
        // Written before the menu starts, because a new player finds the missions button locked
        // and openLadder() could not press it.
        Prefs::setFloat("playerLevel", 5);
        MenuTest::SetUp();
    }
    void openLadder(int current) {
        // Stored before the press, so that the ladder opens on this mission. An id of 101 stands
        // for every mission done.
        DataController::currentMissionId(current);
        press("MenuController.OnButtonMissionsClicked");
        step(1);
    }
    static MissionsController& screen() { return *MissionsController::instance(); }
    // A part counts as shown when it and all its parents are active. An empty reference counts as
    // not shown.
    static bool shown(const Ref<Node>& node) { return node && node->activeInHierarchy(); }
    static std::string text(const Ref<engine::ui::Text>& label) { return label->text(); }
    /// The ladder's own race button, by what it is bound to.
    void startMission() {
        press("MissionsController.OnButtonStartMission");
        awaitScene("game");
    }
    void awaitEndScreen(double limit) {
        // Reaching the end screen says nothing about success, so the callers read its title and
        // coins afterwards.
        ASSERT_TRUE(stepUntil([] { return *race::GameOverController::isOpen; }, limit));
    }
};

TEST_F(MissionsPlay, TheLadderMarksTheCurrentMissionAndLocksTheOnesAfterIt) {
    openLadder(1);
    EXPECT_EQ(menuState(), "MISSIONS_MENU");
    EXPECT_EQ(text(screen().infoMissionTitle), "Mission 1");
    EXPECT_EQ(text(screen().infoMissionDescription), "Ride 1 km");
    EXPECT_EQ(text(screen().infoMissionPrize), "1,000©");
    EXPECT_TRUE(shown(screen().buttonRace));
    EXPECT_FALSE(shown(screen().buttonLock));

    // Points are named by their mission id. Switching the toggle selects the mission without
    // changing which one is current, so mission 3 appears locked while mission 1 is current.
    screen().racePoints->at("3").require<engine::ui::Toggle>().isOn(true);
    frames(2);
    EXPECT_EQ(text(screen().infoMissionTitle), "Mission 3");
    EXPECT_TRUE(shown(screen().buttonLock));
    EXPECT_FALSE(shown(screen().buttonRace));
    escape();
    EXPECT_EQ(menuState(), "PLAYNOWSCREEN");
}

TEST_F(MissionsPlay, ThePicturesLadderClimbsUnderThePointsWithARailOnEitherSide) {
    openLadder(12);
    const engine::render::Bitmap frame = picture();
    const auto wood = [&](Vec2 at) {
        // Screen positions count upwards and the picture's rows count downwards, so y is turned
        // over: in a picture 600 high, y 0 reads row 599.
        const Color c = frame.at(int(at.x), frame.height - 1 - int(at.y));
        return c.r > c.g + 0.08f && c.g > c.b && c.r > 0.25f;  // brown, not grass nor rock
    };
    const engine::ui::Rect window =
        engine::ui::rectOf(*screen().racePoints->parent()->parent()).screenRect();
    int steps = 0;
    for (int id = 2; id <= 100; ++id) {
        const auto centre = [](Node& point) {
            return engine::ui::rectOf(point).screenRect().center();
        };
        const Vec2 from = centre(screen().racePoints->at(std::to_string(id - 1)));
        const Vec2 to = centre(screen().racePoints->at(std::to_string(id)));
        // Points scrolled out of the window are not in the picture, so a step is measured when
        // both its ends are in sight.
        if (!window.contains(from) || !window.contains(to)) continue;
        // Halfway between two points, across the climb: wood on the left and on the right of
        // its middle, with the ground beyond.
        const Vec2 middle = (from + to) / 2.f, along = glm::normalize(to - from);
        // The climb's direction turned by a quarter and of length one, so that d measures pixels
        // to the side however the ladder leans.
        const Vec2 across{-along.y, along.x};
        int left = 0, right = 0;
        // Scans from 4 to 30 pixels out on both sides. One wooden pixel on a side is enough, so
        // the exact place and width of a rail may vary.
        for (float d = 4; d <= 30; d += 1) {
            left += wood(middle - across * d);
            right += wood(middle + across * d);
        }
        EXPECT_GT(left, 0) << "a rail left of the way up from " << id - 1;
        EXPECT_GT(right, 0) << "a rail right of the way up from " << id - 1;
        // Also keeps the colour test honest: if it took the ground for wood, the two checks above
        // would mean nothing.
        EXPECT_FALSE(wood(middle + across * 90.f)) << "the ground beside the ladder, " << id;
        ++steps;
    }
    // Without this, a window that shows no complete step would let the test pass with nothing
    // measured.
    EXPECT_GE(steps, 3) << "several steps of the ladder are in sight";
}

TEST_F(MissionsPlay, AFinishedMissionShowsItsMarkAndItsRaceStartsTheCurrentOne) {
    openLadder(5);  // the wrong-lane mission
    screen().racePoints->at("2").require<engine::ui::Toggle>().isOn(true);
    frames(2);
    EXPECT_TRUE(shown(screen().buttonDone));
    EXPECT_TRUE(shown(screen().buttonRace));
    startMission();
    EXPECT_EQ(*ApplicationController::currentGameType, GameType::Missions);
    // The race started is that of mission 5, although the finished mission 2 is selected: a
    // wrong-lane mission needs two-way traffic.
    EXPECT_EQ(*ApplicationController::currentLaneType, app::LaneType::Twoway);
}

TEST_F(MissionsPlay, WithEveryMissionDoneTheLastIsShownDoneAndCannotBeStarted) {
    // One past the last id, so no mission is current. The ladder falls back to showing mission
    // 100, and the ring has no point to mark.
    openLadder(101);
    EXPECT_EQ(text(screen().infoMissionTitle), "Mission 100");
    EXPECT_TRUE(shown(screen().buttonDone));
    EXPECT_FALSE(shown(screen().buttonRace));
    EXPECT_FALSE(shown(screen().mapRing->node()));
}

TEST_F(MissionsPlay, RidingTheFirstMissionThroughPaysItsPrizeAndOpensTheNext) {
    openLadder(1);
    startMission();
    EXPECT_EQ(*ApplicationController::currentLaneType, app::LaneType::Oneway);
    // Read before the ride, so that the payment can be compared with the end screen's total.
    const int coins = DataController::coins();
    ride(true);
    awaitEndScreen(120);
    ride(false);
    EXPECT_EQ(DataController::currentMissionId(), 2);
    const auto& end = *race::GameOverController::instance();
    EXPECT_EQ(end.title->text(), "Mission 1 complete");
    EXPECT_EQ(end.scoreCoins, 1000);
    // The balance grows by totalCoins, not by scoreCoins, which holds the mission's prize of 1000.
    EXPECT_EQ(DataController::coins(), coins + end.totalCoins);
    EXPECT_TRUE(shown(end.nextButton));
    EXPECT_FALSE(shown(end.restartButton));

    press("InputController.nextClicked");
    // Waits for a time instead of a scene name, because the finished race and the next one are
    // both called "game".
    step(3);
    ASSERT_EQ(Scene::name(), "game");
    EXPECT_EQ(modes::MissionsUIController::instance()->title->text(),
              "Near miss 1 buses at high speed");
}

TEST_F(MissionsPlay, NitroInAMissionWithoutItFailsAtOnceAndPaysNoPrize) {
    openLadder(6);
    startMission();
    ride(true);
    // The key is pressed once the race is really running, so the failure comes from nitro used in
    // the ride and not from a tap during the start.
    ASSERT_TRUE(
        stepUntil([] { return *race::GameController::gameStatus == app::GameStatus::INGAME; }, 10));
    step(1);
    tap(engine::Key::Shift);
    // Mission 6 allows a minute, so an end within this short limit must come from the broken rule
    // and not from the clock.
    awaitEndScreen(5);
    ride(false);
    const auto& end = *race::GameOverController::instance();
    EXPECT_EQ(end.title->text(), "Mission 6 failed");
    EXPECT_EQ(end.scoreCoins, 0);
    // A failed mission stays current, which is why the end screen offers a restart and not the
    // next mission.
    EXPECT_EQ(DataController::currentMissionId(), 6);
    EXPECT_TRUE(shown(end.restartButton));
    EXPECT_FALSE(shown(end.nextButton));
}

}  // namespace

namespace {

TEST_F(MissionsPlay, TheTestRiderKeepsOffTheControlsThatAMissionBars) {
    const struct {
        int mission;
        bool nitroBarred, brakeBarred;
    } cases[] = {{6, true, false}, {8, false, true}};
    for (const auto& each : cases) {
        openLadder(each.mission);
        startMission();
        ride(true);
        // The result is deliberately left unchecked: the ride may end early or run to the limit,
        // and what counts is which controls were used by then.
        stepUntil([] { return *race::GameOverController::isOpen; }, 70);
        ride(false);
        EXPECT_FALSE(each.nitroBarred && *race::GameController::isNitroUsed) << each.mission;
        EXPECT_FALSE(each.brakeBarred && *race::GameController::isBrakeUsed) << each.mission;
        Scene::load("mainmenu");
        awaitScene("mainmenu");
        step(1);
    }
}

}  // namespace

namespace {

using NewPlayerHome = MenuTest;

TEST_F(NewPlayerHome, KeepsTheMissionsAndTheCustomRaceLockedUntilTheirLevels) {
    for (const char* button : {"BtnMissions", "BtnCustomRace"}) {
        const Node* found = Scene::root().findDescendant(button);
        // Stops here if the button is missing, since the next line dereferences it.
        ASSERT_NE(found, nullptr) << button;
        EXPECT_TRUE(found->at("Lock").activeInHierarchy()) << button;
    }
    // The lock must be more than a picture: the button must not take a press either.
    EXPECT_FALSE(canPress("MenuController.OnButtonMissionsClicked"));
    EXPECT_FALSE(canPress("MenuController.OnButtonCustomRaceClicked"));
}

}  // namespace

namespace {

/// The first mission of the ladder with that rule.
int firstMissionWith(modes::MissionsManager::RuleType rule) {
    // Goes through the ladder in order and gives 0 if no mission has the rule. Mission ids start
    // at 1, so the caller can test for more than 0.
    for (const auto& mission : modes::buildMissionLadder()) {
        if (mission.GetRules().IsRuleExist(rule)) return mission.id;
    }
    return 0;
}

TEST_F(MissionsPlay, TheBarsClockSaysWhetherItCountsTheTimeRiddenOrTheTimeLeft) {
    using Rule = modes::MissionsManager::RuleType;
    const struct {
        Rule rule;
        const char* caption;
    } cases[] = {{Rule::ElapsedTime, "time_ridden"}, {Rule::TimeLeft, "time_left"}};
    for (const auto& each : cases) {
        // Looked up by rule and not by a fixed id, so the test still finds its mission if the
        // ladder is rearranged.
        const int id = firstMissionWith(each.rule);
        ASSERT_GT(id, 0);
        openLadder(id);
        startMission();
        ride(true);
        ASSERT_TRUE(stepUntil(
            [] { return *race::GameController::gameStatus == app::GameStatus::INGAME; }, 10));
        step(2);
        ride(false);
        const auto& clock = modes::MissionsUIController::instance()->stats[0];
        ASSERT_TRUE(shown(clock.widget)) << id;
        bool captioned = false;
        // Compares with the translated term among all texts on screen, so the caption must be on
        // display and not merely set.
        for (const auto& text : texts()) captioned |= text.text == term(each.caption);
        EXPECT_TRUE(captioned) << "mission " << id << " shows " << clock.caption->text();
        Scene::load("mainmenu");
        awaitScene("mainmenu");
        step(1);
    }
}

}  // namespace
