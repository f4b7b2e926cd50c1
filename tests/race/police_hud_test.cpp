/*
 * Checks the police chase HUD: how strongly its lights show at a given distance, what it displays
 * from the traffic manager and the run's counters, and that it is hidden and disabled outside a
 * chase. The scene tests set up the traffic first, then build the HUD and run one frame before
 * reading it.
 */
#include "scenes/race/police_hud.h"
#include "app/application_controller.h"
#include "engine/ui/ui.h"
#include "race/traffic/police_ui_controller.h"
#include "race/traffic_fixture.h"

namespace {

using app::AIType;
using race::PoliceUIController;

// The expected opacity is 1 - distance / 80, held at 0 from 80 m on: 40 m gives 0.5, and 81 m
// gives 0, not a negative value.
TEST(PoliceHudLights, BrightenAsThePoliceCloseInFromBehind) {
    const struct {
        float distance, opacity;
    } cases[] = {{100, 0}, {81, 0}, {80, 0}, {40, 0.5f}, {0, 1}};
    for (auto [distance, opacity] : cases) {
        EXPECT_FLOAT_EQ(PoliceUIController::lightsOpacity(distance), opacity) << distance;
    }
}

class PoliceHud : public TrafficScene {
protected:
    PoliceUIController& hud() {
        auto& canvas = ui::Canvas::create(Scene::root(), "hud");
        return scenes::buildPoliceHud(canvas.node());
    }
};

TEST_F(PoliceHud, ShowsTheChaseItsLevelAndTheCarsOfEachRank) {
    app::ApplicationController::currentGameType = app::GameType::Police;
    TrafficController& manager =
        traffic({{"police1", 2, AIType::POLICE}, {"police3", 1, AIType::POLICE}});
    PoliceUIController& police = hud();
    for (int i = 0; i < 3; ++i) {
        AIController& car = *manager.usablePoliceAI.back();
        // The level 3 car goes 30 m ahead, where it does not count for the lights. It comes out at
        // i = 0, so the others stand 40 and 50 m behind, and 40 m gives the 0.5 checked below.
        manager.placeCar(car, i, car.level == 3 ? 30.f : -30.f - 10 * float(i));
        car.isActive = false;  // they hold their places
    }
    manager.policeDifficulty = 0.37f;
    race::GameController::eliminatedPolice = 2;
    frames(1);
    EXPECT_TRUE(police.policeContainer->activeSelf());
    EXPECT_FLOAT_EQ(police.policeLights->alpha(), 0.5f) << "the nearest is 40 m behind";
    EXPECT_EQ(police.difficultyLabel->text(), "3");
    EXPECT_FLOAT_EQ(police.difficultyFG->fillAmount(), 0.37f);
    EXPECT_EQ(police.eliminatedValueLabel->text(), "2");
    EXPECT_TRUE(police.badges[0]->activeSelf());
    EXPECT_EQ(police.badgeValues[0]->text(), "2");
    EXPECT_FALSE(police.badges[1]->activeSelf());
    EXPECT_TRUE(police.badges[2]->activeSelf()) << "ahead of the bike, yet on the road";
}

TEST_F(PoliceHud, StaysHiddenOutsideAChase) {
    traffic();
    PoliceUIController& police = hud();
    frames(1);
    EXPECT_FALSE(police.policeContainer->activeSelf());
    EXPECT_FALSE(police.enabled());
}

}  // namespace
