#pragma once

#include "scenes/menu/menu_screens.h"

namespace scenes {

/// The career map: the illustrated map with its race points, the mode tabs beside it and the
/// panels of the chosen race or mode.
void buildMapScreen(MenuParts parts);

}  // namespace scenes
