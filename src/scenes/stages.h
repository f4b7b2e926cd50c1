#pragma once

#include "engine/prelude.h"

namespace scenes {

/// Makes the kept objects and shows the logo; then loads `nextScene`, if one is named.
void buildFirstScene(Node& root, const std::string& nextScene);
void buildScenarioScene(Node& root);
void buildMenuScene(Node& root);
void buildRaceScene(Node& root);

}  // namespace scenes
