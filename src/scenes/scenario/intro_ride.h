#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}
namespace modes {
class ScenarioController;
}

namespace scenes {

/// The intro's ride through the City at night, with a police chase and its ending, as two clips
/// ("scenario_1", "scenario_2") on an animator under `root`. Gives the animator.
engine::Animator& buildIntroRide(Node& root, modes::ScenarioController& scenario);

}  // namespace scenes
