#pragma once

#include "engine/prelude.h"

namespace race {
class GameController;
class InGameController;
class InputController;
}  // namespace race

namespace scenes {

/// The riding controls of the four control modes in both acceleration modes, with the nitro,
/// wheelie, camera and pause buttons, on a canvas of their own.
race::InputController& buildRaceControls(Node& root);
/// The head-up display: speed, score and distance with their badges, the near-pass pop-ups, the
/// cracked visor and the start countdown.
race::InGameController& buildHud(Node& root);
/// The race's camera, which follows the bike in the stored view.
void buildCameraRig(Node& root);
/// The chequered flag waved over the view when a race is over, with the camera that shows it.
void buildFlagCamera(Node& root, race::GameController& game);
/// The pause panel and the second-chance offer, above the controls.
void buildRunPanels(Node& root, race::InputController& input);
/// The run's result: what it earned, the records it set and the ways on.
void buildEndScreen(Node& root, race::InputController& input);

/// "General/FinishLine", which a race with a finish has on its road, and the sparks of a crash,
/// "Particles/crashParticle".
void defineRunTemplates();

}  // namespace scenes
