#include "app/data_controller.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/stages.h"

namespace scenes {

void buildScenarioScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    // A first launch comes here, so a save that could not be read is told of at once.
    buildPopup(root);
}

}  // namespace scenes
