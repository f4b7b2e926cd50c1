#pragma once

#include "app/application_controller.h"
#include "race/bike/car_controller.h"
#include "race/hud/in_game_controller.h"
#include "race/run/game_controller.h"
#include "support/game_test.h"

/// The race scene with its run under way, as if its countdown had reached "go".
class RunTest : public GameTest {
protected:
    void SetUp() override {
        boot("game");
        step(2.5);  // until the logo's splash has faded from over the controls
    }

    static race::GameController& game() { return *race::GameController::instance(); }

    static void go(app::GameType type) {
        app::ApplicationController::currentGameType = type;
        race::GameController::resetProperties();
        game().carReady();
        // The countdown's end, at once.
        if (auto hud = race::InGameController::instance()) hud->stopAllRoutines();
        race::InGameController::screenTimerEnded.raise();
    }

    /// A bike that only holds the state of the ride, on a node that never wakes.
    static race::CarController& parkedBike(bool hasExtraLife) {
        Node& node = Scene::create("bike");
        node.setActive(false);
        auto& bike = node.add<race::CarController>();
        bike.hasExtraLife = hasExtraLife;
        race::GameController::carController = Ref<race::CarController>(bike);
        return bike;
    }
};
