#include "app/application_controller.h"

namespace app {

void ApplicationController::awake() {
    if (!keepFirstCopy()) return;
    syncedData.Init();
}

void ApplicationController::resetRaceChoice() {
    currentLevelType = LevelType::Village;
    currentWeatherType = WeatherType::Day;
    currentGameType = GameType::Racing;
    currentLaneType = LaneType::Oneway;
}

}  // namespace app
