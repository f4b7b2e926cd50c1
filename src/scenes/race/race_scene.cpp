#include "app/data_controller.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/stages.h"

namespace scenes {

void buildRaceScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    buildPopup(root);
}

}  // namespace scenes
