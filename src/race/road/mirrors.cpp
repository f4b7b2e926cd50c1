#include "race/road/mirrors.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace race {

using render::Camera, render::MeshRenderer;

namespace {

float sign(float value) {
    return value > 0 ? 1.f : value < 0 ? -1.f : 0.f;
}

}  // namespace

Mat4 MirrorReflection::CalculateReflectionMatrix(Vec4 plane) {
    const Vec3 n{plane};
    Mat4 r{0};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            r[column][row] = (row == column ? 1.f : 0.f) - 2 * n[row] * n[column];
        }
    }
    r[3] = Vec4{-2 * plane.w * n, 1};
    return r;
}

Vec4 MirrorReflection::CameraSpacePlane(const Mat4& worldToCamera, Vec3 pos, Vec3 normal,
                                        float sideSign, float offset) {
    const Vec3 point = worldToCamera * Vec4{pos + normal * offset, 1};
    const Vec3 n = glm::normalize(Vec3{worldToCamera * Vec4{normal, 0}}) * sideSign;
    return {n, -glm::dot(point, n)};
}

Mat4 MirrorReflection::CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane) {
    const Vec4 q = glm::inverse(projection) * Vec4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
    const Vec4 c = clipPlane * (2 / glm::dot(clipPlane, q));
    // The third row becomes c less the fourth row.
    for (int column = 0; column < 4; ++column) {
        projection[column][2] = c[column] - projection[column][3];
    }
    return projection;
}

void MirrorReflection::onEnable() {
    auto* mirror = node().get<MeshRenderer>();
    if (!mirror) return;
    listen(mirror->willRender, &MirrorReflection::aboutToRender);
    // Mirrors made from one model share its material: each glass takes a copy of its own, so that
    // it shows its own reflection and not the last one drawn.
    if (mirror->material && mirror->material != ownMaterial) {
        ownMaterial = std::make_shared<render::Material>(*mirror->material);
        mirror->material = ownMaterial;
    }
}

void MirrorReflection::onDisable() {
    m_ReflectionTexture.reset();
    m_OldReflectionTextureSize = 0;
    for (auto& [source, reflection] : m_ReflectionCameras) {
        if (reflection) engine::destroy(reflection->node());
    }
    m_ReflectionCameras.clear();
}

void MirrorReflection::aboutToRender(Ref<Camera> current) {
    auto* mirror = node().get<MeshRenderer>();
    if (!enabled() || !mirror || !mirror->enabled() || !mirror->material) return;
    // A reflection's own camera is never the view to reflect.
    if (s_InsideRendering) return;
    if (!cam) cam = current;
    if (!cam) return;
    s_InsideRendering = true;
    Camera& reflection = CreateMirrorObjects(*current);
    UpdateCameraModes(*cam, reflection);
    renderReflection(reflection, *mirror);
    showReflection(*mirror);
    s_InsideRendering = false;
}

Camera& MirrorReflection::CreateMirrorObjects(Camera& currentCamera) {
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        m_ReflectionTexture = std::make_shared<render::RenderTexture>(m_TextureSize, m_TextureSize);
        m_OldReflectionTextureSize = m_TextureSize;
    }
    const auto found =
        std::find_if(m_ReflectionCameras.begin(), m_ReflectionCameras.end(),
                     [&](const auto& pair) { return pair.first.get() == &currentCamera; });
    if (found != m_ReflectionCameras.end() && found->second) return *found->second;
    Node& made = Scene::create(fmt::format("Mirror Refl Camera for {}", currentCamera.node().name));
    made.position(node().position());
    made.rotation(node().rotation());
    auto& camera = made.add<Camera>();
    camera.enabled(false);  // it draws only when asked
    m_ReflectionCameras.emplace_back(&currentCamera, &camera);
    return camera;
}

void MirrorReflection::UpdateCameraModes(const Camera& src, Camera& dest) {
    dest.clearMode = src.clearMode;
    dest.backgroundColor = src.backgroundColor;
    dest.environment = src.environment;
    dest.farClipPlane = src.farClipPlane, dest.nearClipPlane = src.nearClipPlane;
    dest.orthographic = src.orthographic;
    dest.fieldOfView = src.fieldOfView;
    dest.fixedAspect = src.aspect();
    dest.orthographicSize = src.orthographicSize;
}

/// The part of the view that the glass covers, stretched over the whole texture, so that every
/// texel of the reflection lands on the glass; the whole view while the glass is not all in front.
Mat4 MirrorReflection::glassCrop(const MeshRenderer& mirror) const {
    const render::Bounds box = mirror.bounds();
    const Mat4 toClip = cam->projectionMatrix() * cam->worldToCameraMatrix();
    Vec2 low{1}, high{-1};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = toClip * Vec4{at, 1};
        if (clip.w <= 0.01f) return Mat4{1};
        low = glm::min(low, Vec2{clip} / clip.w);
        high = glm::max(high, Vec2{clip} / clip.w);
    }
    const float margin = 0.01f;
    low = glm::max(low - margin, Vec2{-1});
    high = glm::min(high + margin, Vec2{1});
    if (high.x <= low.x || high.y <= low.y) return Mat4{1};
    const Vec2 scale = 2.f / (high - low), middle = (low + high) * 0.5f;
    Mat4 crop{1};
    crop[0][0] = scale.x, crop[1][1] = scale.y;
    crop[3][0] = -scale.x * middle.x, crop[3][1] = -scale.y * middle.y;
    return crop;
}

void MirrorReflection::renderReflection(Camera& reflection, const MeshRenderer& mirror) {
    const Vec3 pos = node().position(), n = node().up();
    const Vec4 plane{n, -glm::dot(n, pos) - m_ClipPlaneOffset};
    const Mat4 r = CalculateReflectionMatrix(plane);
    const Mat4 view = cam->worldToCameraMatrix() * r;
    reflection.viewOverride = view;
    const Vec4 clip = CameraSpacePlane(view, pos, n, 1, m_ClipPlaneOffset);
    crop = glassCrop(mirror);
    reflection.projectionOverride = CalculateObliqueMatrix(crop * cam->projectionMatrix(), clip);
    reflection.cullingMask = m_ReflectLayers & ~render::layerBit(hiddenLayer);
    reflection.targetTexture = m_ReflectionTexture;
    reflection.pixelLights = !m_DisablePixelLights;
    reflection.invertCulling = true;
    const Vec3 eye = cam->node().position();
    reflection.node().position(Vec3{r * Vec4{eye, 1}});
    const Vec3 angles = cam->node().eulerAngles();
    reflection.node().eulerAngles({0, angles.y, angles.z});
    reflection.render();
    reflection.node().position(eye);
}

void MirrorReflection::showReflection(const MeshRenderer& mirror) {
    // The reflection was drawn with the view's own lens, cropped to the glass, and a point on the
    // mirror's plane is its own reflection, so that lens finds where each point of the glass is in
    // it. The shader takes the glass's points in world space.
    mirror.material->set("_MirrorReflection", render::TexturePtr{m_ReflectionTexture});
    mirror.material->set("_ProjMatrix",
                         crop * cam->projectionMatrix() * cam->worldToCameraMatrix());
}

void MirrorView::start() {
    if (!cam) return;
    m_ReflectionTexture = std::make_shared<render::RenderTexture>(m_TextureSize, m_TextureSize);
    cam->targetTexture = m_ReflectionTexture;
    cam->enabled(false);
}

void MirrorView::onEnable() {
    if (auto* surface = node().get<MeshRenderer>()) {
        listen(surface->willRender, [this](Ref<Camera>) {
            if (enabled() && cam && cam->targetTexture) cam->render();
        });
    }
}

void MirrorView::onDisable() {
    if (cam) cam->targetTexture.reset();
    m_ReflectionTexture.reset();
}

}  // namespace race
