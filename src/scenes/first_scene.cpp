#include "scenes/stages.h"

namespace scenes {

void buildFirstScene(Node&, const std::string& nextScene) {
    if (!nextScene.empty()) Scene::load(nextScene);
}

}  // namespace scenes
