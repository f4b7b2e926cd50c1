#include "scenes/stages.h"

namespace scenes {

void buildScenarioScene(Node&) {}

}  // namespace scenes
