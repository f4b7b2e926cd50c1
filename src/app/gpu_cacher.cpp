/*
 * Draws queued objects once each, off screen, before the intro begins, and handles leaving the
 * intro for the menu. AssetGPULoader fills the queue through GPUCacher::cache, update starts one
 * warmUp routine when it finds something there, and that routine empties the queue, starts the
 * scenario and switches its node off.
 */
#include "app/gpu_cacher.h"

#include "app/data_controller.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "modes/onboarding/scenario_controller.h"

namespace app {
namespace {

constexpr int pictureSize = 64;  // enough to compile and upload; nobody sees it
const Vec3 cameraOffset{10, 10, 10};
constexpr float introSeconds = 15;  // of scaled time

}  // namespace

void GPUCacher::cache(Node& object) {
    if (auto cacher = instance()) cacher->_gameObjectQueue.emplace_back(object);
}

void GPUCacher::start() {
    if (!_camera) return;
    _camera->targetTexture = std::make_shared<render::RenderTexture>(pictureSize, pictureSize);
    _camera->enabled(false);
}

void GPUCacher::update() {
    if (!_isRoutineActive && !_gameObjectQueue.empty()) startRoutine(warmUp());
}

Routine GPUCacher::warmUp() {
    _isRoutineActive = true;
    while (!_gameObjectQueue.empty()) {
        // Copied before the pop, which destroys the queue's own entry. The object may also be
        // destroyed during the wait below, so the reference is tested again before its active
        // state is put back.
        const Ref<Node> object = _gameObjectQueue.front();
        _gameObjectQueue.pop_front();
        if (!object) continue;
        const bool wasActive = object->activeSelf();
        object->setActive(true);
        if (_camera) {
            _camera->node().position(object->position() + cameraOffset);
            _camera->node().lookAt(object->position());
            _camera->enabled(true);  // draws with this frame, if the frame is drawn
        }
        co_await endOfFrame();
        if (_camera) _camera->enabled(false);
        if (object) object->setActive(wasActive);
        if (!_gameObjectQueue.empty()) co_await nextFrame();  // the next has a frame of its own
    }
    _isRoutineActive = false;
    if (auto scenario = modes::ScenarioController::instance()) scenario->startScenario();
    node().setActive(false);
}

void AssetGPULoader::start() {
    for (const Ref<Node>& object : preloadObjs) {
        if (object) GPUCacher::cache(*object);
    }
}

void IntroController::start() {
    startRoutine(leaveAfter(introSeconds));
}

void IntroController::Skip() {
    startRoutine(leaveAfter(0));
}

Routine IntroController::leaveAfter(float wait) {
    co_await seconds(wait);
    // LoaderController reads this flag to choose between "scenario" and "mainmenu", so later
    // starts go straight to the menu.
    DataController::shouldDisplayScenarioVideo(false);
    if (loading) loading->setActive(true);
    Scene::load("mainmenu");
}

}  // namespace app
