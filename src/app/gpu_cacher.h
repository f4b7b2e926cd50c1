#pragma once

#include <deque>
#include <vector>

#include "engine/prelude.h"

namespace engine::render {
class Camera;
}

namespace app {

/// Warms the renderer up before the intro starts: each object queued is drawn once, one a frame,
/// by a camera of its own, so that its shaders, meshes and textures are ready when they are first
/// seen. When the queue is empty it starts the intro and switches itself off.
class GPUCacher : public SceneSingleton<GPUCacher> {
public:
    Ref<render::Camera> _camera;  // draws into a small texture of its own, off while idle

    /// Onto the queue of the scene's cacher, if the scene has one.
    static void cache(Node& object);

    bool isRoutineActive() const { return _isRoutineActive; }
    std::size_t queued() const { return _gameObjectQueue.size(); }

private:
    void start() override;
    void update() override;
    Routine warmUp();

    std::deque<Ref<Node>> _gameObjectQueue;
    bool _isRoutineActive = false;
};

/// Names what the scene warms up, in order.
class AssetGPULoader : public Component {
public:
    std::vector<Ref<Node>> preloadObjs;

private:
    void start() override;
};

/// An intro that times itself out: after 15 s, or at once when skipped, it is not shown again and
/// the menu is loaded.
class IntroController : public Component {
public:
    Ref<Node> loading;  // shown as the menu is loaded

    void Skip();

private:
    void start() override;
    Routine leaveAfter(float seconds);
};

}  // namespace app
