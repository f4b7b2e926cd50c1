#pragma once

#include <optional>

#include "engine/render/cube_map.h"
#include "engine/render/environment.h"
#include "engine/render/render_texture.h"

namespace engine::render {

using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~0u;
constexpr LayerMask layerBit(int layer) {
    return 1u << layer;
}

enum class ClearMode { Color, DepthOnly, Nothing };

struct Ray {
    Vec3 origin, direction;
};

/// What a camera sees and how, apart from where it stands.
struct Lens {
    float fieldOfView = 60;  // degrees, bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height seen
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    std::optional<float> fixedAspect;  // none follows the target's shape
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor = colors::black;
};

/// Looks along its node's +z. While it is enabled it draws every frame; disabled, on request.
class Camera : public Component, public Lens {
public:
    /// Cameras draw from the lowest depth up, those with a target texture first.
    int depth = 0;
    LayerMask cullingMask = allLayers;
    /// None is the screen.
    RenderTexturePtr targetTexture;
    /// In place of the scene's.
    std::optional<Environment> environment;
    /// In place of those that the node and the lens give.
    std::optional<Mat4> viewOverride, projectionOverride;
    bool invertCulling = false;
    /// Whether a spot light shows.
    bool pixelLights = true;
    /// Below 1, far versions and draw distances come that much nearer.
    float detail = 1;

    /// The first enabled camera to draw on the screen; none if there is none.
    static Camera* main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> all();

    Vec2 pixelSize() const;
    float aspect() const;
    /// Camera space is x right, y up, z forward.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    // A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point likewise in
    // pixels. Its z is the distance in front of the camera, negative behind it.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec2 screen) const;

    /// Draws into `targetTexture` now.
    void render();
    /// A smooth-edged still of what it sees now, on a transparent ground. The scene may change at
    /// once; the drawing itself waits until the texture is first used, so this needs no GL.
    TexturePtr snapshot(int width, int height);
    /// What it would see from `position` in every direction now, with its own clear colour,
    /// range, air and layers, into a cube map of faces `size` square. The scene may change at
    /// once; the drawing waits until the cube map is first used, so this needs no GL.
    CubeMapPtr cubeSnapshot(Vec3 position, int size) const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::render
