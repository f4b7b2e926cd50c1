#pragma once

#include "scenes/menu/menu_screens.h"

namespace scenes {

/// The case game, on the menu's canvas under the top bar, whose counters it fills.
void buildCaseScreen(MenuParts parts);

}  // namespace scenes
