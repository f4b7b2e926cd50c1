/*
 * Gathers a flat JSON snapshot of the running game from its global state. Scene, time scale and
 * menu state go in whatever the scene; the run's figures join them in the same object while the
 * scene is named game. Enums go in by name.
 */
#include "app/application_controller.h"
#include "engine/prelude.h"
#include "menus/navigation/menu_controller.h"
#include "race/bike/car_controller.h"
#include "race/run/game_controller.h"
#include "tools/driver.h"

namespace tools {
namespace {

/// The run's figures, while a race scene is loaded.
void addRun(engine::Json& state) {
    using race::GameController;
    state["gameStatus"] = enumName(*GameController::gameStatus);
    state["gameType"] = enumName(*app::ApplicationController::currentGameType);
    state["score"] = *GameController::selfScore;
    state["crashCount"] = *GameController::crashCount;
    state["nearPasses"] = *GameController::finalNearPassCount;
    // Without a bike its keys are left out rather than set to null, so a reader has to check for
    // them.
    if (const race::CarController* bike = (*GameController::carController).get()) {
        state["carStatus"] = enumName(bike->carStatus);
        state["speed"] = bike->currentSpeed;
        state["x"] = bike->getPosition().x;
        state["distance"] = bike->getDistance();
    }
}

}  // namespace

engine::Json Driver::state() const {
    engine::Json state;
    state["scene"] = Scene::name();
    state["timeScale"] = Time::timeScale();
    state["menuState"] = enumName(*menus::MenuController::menuState);
    if (Scene::name() == "game") addRun(state);
    return state;
}

}  // namespace tools
