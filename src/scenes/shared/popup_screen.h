#pragma once

#include "engine/prelude.h"

namespace menus {
class PopupController;
}

namespace scenes {

/// The message popup, closed, on a canvas of its own above the scene's screens.
menus::PopupController& buildPopup(Node& root);

}  // namespace scenes
