#include "app/data_controller.h"
#include "scenes/stages.h"

namespace scenes {

void buildScenarioScene(Node& root) {
    root.addChild("data").add<app::DataController>();
}

}  // namespace scenes
