#pragma once

#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine::render {
class MeshRenderer;
}

namespace race {

/// A flat mirror: each camera that is about to draw it first draws the scene reflected about the
/// mirror's plane (its node's up) into a texture that the mirror's material shows.
class MirrorReflection : public Component {
public:
    static constexpr int hiddenLayer = 4;  // never reflected
    /// The player's own rider: drawn in the view, but left out of the bike's own glasses, where
    /// the arm and shoulder beside each glass would stand between it and the road behind.
    static constexpr int ownRiderLayer = 5;

    bool m_DisablePixelLights = true;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    /// The view that is reflected; the first camera to draw the mirror, when none is set.
    Ref<render::Camera> cam;
    render::LayerMask m_ReflectLayers = render::allLayers;

    /// The reflection about the plane (n, d): points p with dot(n, p) + d = 0 stay.
    static Mat4 CalculateReflectionMatrix(Vec4 plane);
    /// The plane through `pos` facing `normal`, pushed out by `offset`, in the space of a camera.
    static Vec4 CameraSpacePlane(const Mat4& worldToCamera, Vec3 pos, Vec3 normal, float sideSign,
                                 float offset);
    /// `projection` with its near plane moved onto `clipPlane`, given in camera space.
    static Mat4 CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane);

    const render::RenderTexturePtr& reflectionTexture() const { return m_ReflectionTexture; }
    int reflectionCameraCount() const { return int(m_ReflectionCameras.size()); }

private:
    void onEnable() override;
    void onDisable() override;

    void aboutToRender(Ref<render::Camera> current);
    render::Camera& CreateMirrorObjects(render::Camera& currentCamera);
    static void UpdateCameraModes(const render::Camera& src, render::Camera& dest);
    Mat4 glassCrop(const render::MeshRenderer& mirror) const;
    void renderReflection(render::Camera& reflection, const render::MeshRenderer& mirror);
    void showReflection(const render::MeshRenderer& mirror);

    static inline Static<bool> s_InsideRendering;
    std::vector<std::pair<Ref<render::Camera>, Ref<render::Camera>>> m_ReflectionCameras;
    render::RenderTexturePtr m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    render::MaterialPtr ownMaterial;
    Mat4 crop{1};  // from the view's clip space to that of the part the glass covers
};

/// A plain mirror camera that draws into a small texture whenever its surface is about to be drawn.
class MirrorView : public Component {
public:
    int m_TextureSize = 256;
    Ref<render::Camera> cam;  // set by the scene

    const render::RenderTexturePtr& reflectionTexture() const { return m_ReflectionTexture; }

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;

    render::RenderTexturePtr m_ReflectionTexture;
};

}  // namespace race
