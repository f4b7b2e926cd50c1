#pragma once

#include "scenes/menu/menu_screens.h"

namespace scenes {

/// The mission ladder: the trail of a hundred points on the left, the chosen mission's card on
/// the right.
void buildMissionsScreen(MenuParts parts);

}  // namespace scenes
