#pragma once

#include "engine/prelude.h"

namespace race {
class InputController;
}

namespace scenes {

/// The riding controls of the four control modes in both acceleration modes, with the nitro,
/// wheelie, camera and pause buttons, on a canvas of their own.
race::InputController& buildRaceControls(Node& root);
/// The race's camera, which follows the bike in the stored view.
void buildCameraRig(Node& root);
/// The pause panel and the second-chance offer, above the controls.
void buildRunPanels(Node& root, race::InputController& input);

/// "General/FinishLine", which a race with a finish has on its road, and the sparks of a crash,
/// "Particles/crashParticle".
void defineRunTemplates();

}  // namespace scenes
