#pragma once

#include "engine/render/drawable.h"

namespace engine::render {

class Camera;

/// Draws a mesh at its node: `node.add<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    /// A simpler version, drawn from `farDistance` on. Distances run from the camera to the
    /// nearest point of `mesh`'s bounds, and count for more in a camera of low `detail`.
    MeshPtr farMesh;
    float farDistance = 60;
    float drawDistance = std::numeric_limits<float>::max();
    /// Turns the mesh's -z side to the camera, for halos and flares.
    bool facesCamera = false;
    /// Raised when a camera has found it in view, before that camera draws anything. A listener
    /// may render other cameras.
    Event<Ref<Camera>> willRender;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)) {
        material = std::move(look);
    }

    /// In the world.
    Bounds bounds() const;
    /// Whether a camera saw it in the last frame that was drawn.
    bool isVisible() const;
    void collect(DrawList& list) override;

private:
    std::int64_t lastSeen = -1;  // in drawn frames
};

/// Replaces the active renderers at and below `root` with one on `root` for each material, to save
/// draw calls. Call it in a builder, on things that never move or switch by themselves.
void mergeMeshes(Node& root);

}  // namespace engine::render
