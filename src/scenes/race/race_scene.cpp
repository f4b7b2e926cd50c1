#include "scenes/stages.h"

namespace scenes {

void buildRaceScene(Node&) {}

}  // namespace scenes
