/*
 * Decides for each view whether and how a mesh is drawn, and merges still meshes that share a
 * material. `collect` sends skies and backdrops straight to the list; the rest pass a distance
 * test and a view test, which also choose between the near and the far mesh. Each path that adds
 * something notes the frame, which `isVisible` reads later.
 */
#include "engine/render/mesh_renderer.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine::render {
namespace {

bool isSky(const Material& material) {
    return material.shader == Shader::Sky || material.shader == Shader::OvercastSky;
}

/// Turns the node's -z side to the eye, keeping its place and scale.
Mat4 facing(const Node& node, const View& view) {
    const Vec3 place = node.position();
    // The rays of an orthographic view are parallel, so there the camera's forward axis serves for
    // every node; otherwise the direction runs from the eye to the node.
    const Vec3 away =
        view.orthographic ? Vec3{glm::inverse(view.worldToCamera)[2]} : place - view.eye;
    const Vec3 up = Vec3{glm::inverse(view.worldToCamera)[1]};
    return transformMatrix(place, lookRotation(away, up), node.lossyScale());
}

}  // namespace

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().transformed(node().localToWorld()) : Bounds{};
}

bool MeshRenderer::isVisible() const {
    // The first test matters before any frame is drawn: with a count of 0, the initial -1 would
    // pass the second.
    return lastSeen >= 0 && lastSeen >= drawnFrames() - 1;
}

void MeshRenderer::collect(DrawList& list) {
    const View& view = list.view();
    // Comes before the mesh is asked for, since a sky has none.
    if (isSky(*material)) {
        list.addSky(material);
        lastSeen = list.frame();
        return;
    }
    if (!mesh) return;
    Mat4 model = node().localToWorld();
    if (material->shader == Shader::Backdrop) {
        // It keeps its place around the camera, on the level ground.
        model = glm::translate(Mat4{1}, Vec3{view.eye.x, 0, view.eye.z}) * model;
        list.add(mesh, model, material, 0);
        lastSeen = list.frame();
        return;
    }
    if (facesCamera) model = facing(node(), view);
    const Bounds world = mesh->bounds().transformed(model);
    // At a detail of 0.5, a box 40 away counts as 80 and so is past the default `farDistance` of
    // 60. With the eye inside the box it is 0.
    const float distance = world.distanceTo(view.eye) / view.detail;
    if (distance > drawDistance || !list.inView(world)) return;
    const MeshPtr& shown = farMesh && distance >= farDistance ? farMesh : mesh;
    // The list is given the plain distance to the centre, not the one scaled by detail.
    list.add(shown, model, material, glm::distance(world.center(), view.eye));
    lastSeen = list.frame();
    // A view of no camera, such as a cube map's, is nobody's to answer.
    if (willRender.hasListeners() && view.camera) {
        // The call runs later, when the renderer may be gone, so it holds a reference that is
        // tested first.
        list.beforeDrawing([self = Ref<MeshRenderer>(this), camera = view.camera] {
            if (self) self->willRender.raise(camera);
        });
    }
}

void mergeMeshes(Node& root) {
    struct Merged {
        MaterialPtr material;
        MeshData data;
    };
    std::map<const Material*, Merged> byMaterial;
    // The merged mesh is drawn with the root's matrix, so each part is first brought into the
    // root's space.
    const Mat4 toRoot = glm::inverse(root.localToWorld());
    for (MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>()) {
        const Node& node = renderer->node();
        // Only what looks the same when it is part of a bigger mesh, on the root's layer.
        if (!node.activeInHierarchy() || !renderer->enabled() || !renderer->mesh ||
            !renderer->material || renderer->farMesh || renderer->facesCamera ||
            renderer->drawDistance != std::numeric_limits<float>::max() ||
            node.layer != root.layer || renderer->material->shader == Shader::Backdrop ||
            isSky(*renderer->material)) {
            continue;
        }
        // Keyed by the material object: two materials with equal settings stay two meshes.
        Merged& merged = byMaterial[renderer->material.get()];
        merged.material = renderer->material;
        merged.data.append(renderer->mesh->data(), toRoot * node.localToWorld());
        // Switching it off ends its drawing whenever `destroy` takes effect, so its triangles do
        // not show twice.
        renderer->enabled(false);
        destroy(*renderer);
    }
    // Added once the walk is over, so that no merged renderer is gathered in its turn.
    for (auto& [key, merged] : byMaterial) {
        root.add<MeshRenderer>(makeMesh(std::move(merged.data)), merged.material);
    }
}

}  // namespace engine::render
