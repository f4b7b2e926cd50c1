#pragma once

#include "engine/prelude.h"

namespace modes {
class MissionsUIController;
}

namespace scenes {

/// The mission bar under the race's figures, on a canvas of its own so that its check or cross
/// stays in view when the figures go; hidden until a mission run shows it.
modes::MissionsUIController& buildMissionBar(Node& root);

}  // namespace scenes
