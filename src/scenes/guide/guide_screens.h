#pragma once

#include "engine/prelude.h"

namespace scenes {

struct MenuParts;

/// The guide's pointer and its way out, over the menu's screens.
void buildGuide(Node& root);
/// The trainer's overlay: its box of lines, the darkened screen and the arrow. It starts closed.
void buildTrainerOverlay(MenuParts parts);

}  // namespace scenes
