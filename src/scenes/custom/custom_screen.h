#pragma once

#include "engine/prelude.h"

namespace scenes {

/// The custom race set-up, over the whole menu.
void buildCustomScreen(Node& root);

}  // namespace scenes
