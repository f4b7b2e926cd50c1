/*
 * Sets up just enough of the game to ride one bike without menus or a race scene, and clears the
 * shared input when the test ends.
 */
#pragma once

#include "app/application_controller.h"
#include "app/car_data.h"
#include "menus/navigation/menu_controller.h"
#include "race/bike/bike_templates.h"
#include "race/bike/car_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "support/engine_test.h"

/// A catalogue bike in an empty race, its controls set by hand.
class BikeRide : public EngineTest {
protected:
    explicit BikeRide(const std::string& model = "kestrel_600rr") {
        Scene::create("application").add<app::ApplicationController>().cars =
            app::loadBikeCatalogue();
        // The catalogue and the templates come before the player's bike is made from its model
        // name.
        race::defineBikeTemplates();
        race::GameController::gameStatus = app::GameStatus::INGAME;
        menus::MenuController::menuState = app::MenuState::INGAME;
        bike = &race::CarController::InstantiatePlayer(model);
        bike->realignPosition(true);
        race::GameController::carController = *bike;
    }
    ~BikeRide() override {
        // These inputs are static and outlive the fixture; a pedal left pressed would carry over
        // into the next test.
        race::InputController::isGasPressed = race::InputController::isBrakePressed = false;
        race::InputController::steeringAngle = 0;
    }

    // Set from the reference that InstantiatePlayer() returns; the fixture does not delete it.
    race::CarController* bike = nullptr;
};
