#pragma once

#include "engine/prelude.h"

namespace scenes {

/// The daily race's streak panel and the login calendar, over the menu and its top bar.
void buildDailyScreens(Node& root);

}  // namespace scenes
