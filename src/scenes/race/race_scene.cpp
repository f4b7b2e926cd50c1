/*
 * Puts the race scene together by calling one builder for each part under a common root. The order
 * matters where one part needs another: the game controller is made before the flag camera and the
 * duel screen that receive it.
 */
#include "app/data_controller.h"
#include "race/run/game_controller.h"
#include "scenes/map/standings.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/online/online_screens.h"
#include "scenes/race/mission_bar.h"
#include "scenes/race/run_screens.h"
#include "scenes/race/tutorial_overlay.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/sound_objects.h"
#include "scenes/stages.h"
#include "scenes/store/store_screens.h"

namespace scenes {

void buildRaceScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    defineTutorialOverlay();
    addRaceSound(root);
    auto& game = root.addChild("game").add<race::GameController>();
    buildCameraRig(root);
    buildFlagCamera(root, game);
    buildHud(root);
    buildMissionBar(root);
    buildRaceStandings(root);
    buildDuelScreen(root, game);
    // The run panels and the end screen take this controller, so the controls must be built before
    // them.
    auto& input = buildRaceControls(root);
    buildRunPanels(root, input);
    buildEndScreen(root, input);
    buildSettingsScreen(root);
    buildStoreScreen(root);
    buildLoadingScreen(root);
    buildPopup(root);
}

}  // namespace scenes
