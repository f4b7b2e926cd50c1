#pragma once

#include "engine/prelude.h"

namespace race {
class PoliceUIController;
}

namespace scenes {

/// The police panel of a chase, over the whole of `hud`; hidden until a chase shows it.
race::PoliceUIController& buildPoliceHud(Node& hud);

}  // namespace scenes
