#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::render {

struct Program;
class States;

/// The headlight as a pass sees it.
struct SpotLook {
    Vec3 position, direction;
    Color color;  // × intensity
    float range, angle;
};

/// Where a pass looks from, and through what air.
struct View {
    Mat4 worldToCamera{1}, projection{1};
    Vec3 eye{0};
    float farClip = 1000, detail = 1;
    bool orthographic = false;
    /// Drawn into a texture, whose first row is the top of the picture.
    bool flipped = false;
    bool invertCulling = false;
    /// A still on a clear ground leaves its sky out.
    bool withSky = true;
    Environment environment;
    std::optional<SpotLook> spot;
    LayerMask cullingMask = allLayers;
    Ref<Camera> camera;

    static View of(const Camera& camera, bool flipped);
};

/// What one camera found to draw, sorted for few changes of state and drawn in one go. It holds
/// all that it needs, so it may be drawn later, when the scene has changed.
class DrawList {
public:
    explicit DrawList(View view);

    const View& view() const { return seen; }
    bool inView(const Bounds& world) const;
    /// `distance` sorts the transparent ones, back to front.
    void add(MeshPtr mesh, const Mat4& model, MaterialPtr material, float distance);
    void addSky(MaterialPtr material);
    /// Runs once everything is collected and before anything is drawn.
    void beforeDrawing(std::function<void()> notice) { notices.push_back(std::move(notice)); }
    std::int64_t frame() const { return drawnAt; }

    /// Gathers what every drawable shows to the view, then gives the notices.
    void collect();
    /// Copies the materials found, for a list that is drawn later and must not see them change.
    void keepMaterials();
    /// Into the bound target.
    void draw();

private:
    struct Item {
        MeshPtr mesh;  // none for a sky
        Mat4 model;
        MaterialPtr material;
        int queue;
        float distance;
        const Program* program;
    };

    void prepare();
    void sort();
    void beginPass(const Mat4& drawnProjection) const;
    static void endPass();
    static void drawMesh(const Program& program, const Item& item);
    static void drawSky(States& states);

    View seen;
    Mat4 viewProjection;
    Vec4 planes[6];
    std::vector<Item> items;
    std::vector<std::function<void()>> notices;
    std::int64_t drawnAt;
};

/// The queue a material draws in when it names none.
int queueOf(const Material& material);

}  // namespace engine::render
