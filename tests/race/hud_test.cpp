/*
 * Drives the race HUD of a running scene and reads back its labels, badges and rectangles. The
 * tests write the state that the HUD draws from, such as the bike's speed, the score fields and
 * the chosen unit, let frames or seconds pass, and then compare what is shown. Much of that state
 * is static, so a test sets the values it depends on before it looks.
 */
#include "app/data_controller.h"
#include "menus/widgets/display_widgets.h"
#include "modes/racing/racing_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/game_controller.h"
#include "run_fixture.h"

namespace {

using app::DataController, app::GameType;
using race::GameController, race::InGameController;

class RaceHud : public RunTest {
protected:
    static InGameController& hud() { return *InGameController::instance(); }
    static std::string shown(const Ref<ui::Text>& label) { return label->text(); }

    /// The bike, held still by the test.
    static race::CarController& heldBike() {
        // Disabling the component keeps its own update from overwriting the speed and distance
        // that a test writes.
        race::CarController& bike = **GameController::carController;
        bike.enabled(false);
        return bike;
    }
};

TEST_F(RaceHud, TheNitroTankFillsTheRimOfItsButton) {
    Node& nitro = *Scene::find("controls/riding/nitro");
    const auto rectOf = [&](const char* child) {
        return nitro.findDescendant(child)->require<ui::RectTransform>().screenRect();
    };
    const engine::ui::Rect face = nitro.require<ui::RectTransform>().screenRect();
    // Comparing both corners of the two rectangles fixes the size as well as the place, with each
    // edge allowed half a pixel.
    const engine::ui::Rect rim = rectOf("rim"), tank = rectOf("bar");
    // A part-full tank is an arc: on the rim it traces the disc, off it it reads as offset.
    for (const auto& [a, b] : {std::pair{tank.min, rim.min}, {tank.max, rim.max}}) {
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
    }
    EXPECT_NEAR(tank.center().x, face.center().x, 0.5f);
    EXPECT_NEAR(tank.center().y, face.center().y, 0.5f);
}

TEST_F(RaceHud, SpeedAndDistanceReadInTheChosenUnitWithTheRacesLength) {
    go(GameType::FreeRide);
    auto& bike = heldBike();
    // Speeds are given in km/h and shown rounded up: 100.2 reads 101, and 100 km/h is about 62.1
    // mph and reads 63. A crashed bike reads 0 even with 180 set.
    const struct {
        bool kmh;
        float speed;
        race::CarStatus status;
        const char *speedText, *unit;
    } cases[] = {
        {true, 100.2f, race::CarStatus::NORMAL, "101", "kmh"},
        {false, 100, race::CarStatus::NORMAL, "63", "mph"},
        {true, 180, race::CarStatus::CRASHED, "0", "kmh"},
    };
    for (const auto& c : cases) {
        DataController::speedUnitKMH(c.kmh);
        bike.currentSpeed = c.speed;
        bike.carStatus = c.status;
        frames();
        EXPECT_EQ(shown(hud().speedValueLabel), c.speedText) << c.speed;
        EXPECT_EQ(shown(hud().speedUnitLabel), c.unit);
    }

    // In miles, a race of 5000 m after 1.5 km reads 0.93 of 3.11.
    app::ApplicationController::currentGameType = GameType::Racing;
    auto& racing = *modes::RacingController::instance();
    racing.currentRacingType = app::RacingType::NormalRacing;
    // The run hands out its race as const. The cast lets the test set the length of that same
    // race, and the null check has to come before the write.
    auto* race = const_cast<modes::RaceData*>(GameController::currentRace());
    ASSERT_NE(race, nullptr);
    race->distance = 5000;
    bike.totalDistance = 1500;
    bike.node().localPosition(Vec3{0});
    DataController::speedUnitKMH(false);
    frames();
    EXPECT_EQ(shown(hud().distanceValueLabel), "0.93/3.11");
    EXPECT_EQ(shown(hud().distanceUnitLabel), "MI");
}

TEST_F(RaceHud, TheCountdownRunsOnRealTimeAndReleasesTheRunAtGo) {
    // Each row is looked at about 0.1 s before and after `goAt`, then 0.1 s after `goneAt`: for
    // the free ride at 1.3, 1.5 and 2.0 s.
    const struct {
        GameType type;
        double goAt, goneAt;  // seconds
    } cases[] = {{GameType::FreeRide, 1.4, 1.9}, {GameType::Racing, 3.6, 4.9}};
    for (const auto& c : cases) {
        app::ApplicationController::currentGameType = c.type;
        // Set back for each row, since the row before leaves it at INGAME and the check after go
        // would then prove nothing.
        GameController::gameStatus = app::GameStatus::STARTING;
        int began = 0, ended = 0;
        engine::Object listener;
        InGameController::screenTimerBegan.add(&listener, [&] { ++began; });
        InGameController::screenTimerEnded.add(&listener, [&] { ++ended; });
        // Left running, that countdown could raise the same two signals and upset the counts.
        hud().stopAllRoutines();  // the countdown of the scene's own start
        Time::timeScale(0);       // as after a pause
        hud().startTimer();
        // No frame has passed yet, so the signal has to be raised inside `startTimer` itself.
        EXPECT_EQ(began, 1);
        step(c.goAt - 0.1);
        EXPECT_EQ(ended, 0) << "not yet at " << c.goAt - 0.1;
        EXPECT_TRUE(hud().timerLabel->node().activeSelf());
        step(0.2);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(*GameController::gameStatus, app::GameStatus::INGAME);
        step(c.goneAt - c.goAt);
        EXPECT_FALSE(hud().timerLabel->node().activeSelf());
    }
}

TEST_F(RaceHud, NearPassesPopUpInLightGreenFromAPoolUsedInTurn) {
    go(GameType::FreeRide);
    const std::size_t pool = hud().nearPassTexts.size();
    // With a single text, index 1 used below would not exist.
    ASSERT_GE(pool, 2u);
    InGameController::currentNearPassIndex = 0;
    // Makes one call more than there are texts. With a pool of 3 the amounts run from 100 to 400,
    // the fourth lands on text 0 as +400, and text 1 keeps its +200.
    for (std::size_t i = 0; i <= pool; ++i) hud().playNearMissAnimation(1, 100.f * float(i + 1));
    // The one after the last took the first again.
    EXPECT_EQ(hud().nearPassTexts[0]->text(), fmt::format("+{}", (pool + 1) * 100));
    EXPECT_EQ(hud().nearPassTexts[1]->text(), "+200");
    const Color green = hud().nearPassTexts[0]->color();
    EXPECT_NEAR(green.r, 117 / 255.f, 0.01f);
    EXPECT_NEAR(green.g, 206 / 255.f, 0.01f);
    EXPECT_NEAR(green.b, 130 / 255.f, 0.01f);
    step(0.7);
    EXPECT_FALSE(hud().nearPassTexts[0]->node().activeSelf()) << "gone after 0.6 s";
}

TEST_F(RaceHud, ABannerShowsItsLineThenFadesAndLeavesTheScreen) {
    go(GameType::FreeRide);
    ui::Image& banner = *hud().notificationBG;
    auto* widget = banner.node().get<menus::NotificationWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(banner.enabled() || widget->enabled()) << "nothing has prepared it";
    // Both times count from `Prepare`, so the second step is their difference, 0.4 s in either
    // row.
    const struct {
        menus::NotificationType type;
        double shown, gone;  // seconds
    } cases[] = {
        {menus::NotificationType::NEAR_PASS, 2.2, 2.6},
        {menus::NotificationType::OPPOSITE_DIRECTION, 0.2, 0.6},
    };
    for (const auto& c : cases) {
        widget->Prepare(c.type, "Close one!");
        EXPECT_EQ(hud().notificationLabel->text(), "Close one!");
        step(c.shown);
        EXPECT_TRUE(banner.enabled() && hud().notificationLabel->enabled()) << enumName(c.type);
        step(c.gone - c.shown);
        EXPECT_FALSE(banner.enabled() || hud().notificationLabel->enabled()) << enumName(c.type);
        EXPECT_FALSE(widget->enabled());
    }
}

TEST_F(RaceHud, TheMultiplierBadgeShowsFromTwoAndTheWrongLaneOnlyOnTwoWayRoads) {
    go(GameType::FreeRide);
    hud().enabled(true);
    GameController::selfScoreMultiplier = 2;
    // Stays at 3 through both halves of the test, so the lane type alone decides whether the
    // wrong-lane badge shows.
    GameController::currentOppositeLaneDuration = 3;
    app::ApplicationController::currentLaneType = app::LaneType::Oneway;
    frames();
    EXPECT_TRUE(hud().multiplierBG->node().activeSelf());
    EXPECT_EQ(shown(hud().multiplierValueLabel), "x2");
    EXPECT_FALSE(hud().wrongLaneBG->node().activeSelf());
    app::ApplicationController::currentLaneType = app::LaneType::Twoway;
    GameController::selfScoreMultiplier = 1;
    step(0.3);
    EXPECT_FALSE(hud().multiplierBG->node().activeSelf());
    EXPECT_TRUE(hud().wrongLaneBG->node().activeSelf());
}

}  // namespace
