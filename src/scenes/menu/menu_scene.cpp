#include "app/data_controller.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/stages.h"

namespace scenes {

void buildMenuScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    buildLoadingScreen(root);
    buildPopup(root);
}

}  // namespace scenes
