#include "scenes/stages.h"

namespace scenes {

void buildMenuScene(Node&) {}

}  // namespace scenes
