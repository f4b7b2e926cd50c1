/*
 * Cameras turn the scene into draw lists and convert points between world, viewport and pixels.
 * `render` collects a list and draws it at once, while the two snapshots collect now and draw when
 * their picture is needed. Enabled cameras register themselves in a shared list, from which `all`
 * gives the drawing order and `main` the first that draws to the screen. Both matrices can be
 * overridden, and the point conversions follow the overrides.
 */
#include "engine/render/camera.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/static.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"

namespace engine::render {
namespace {

Static<std::vector<Camera*>> enabledCameras;

// Left-handed, with depths from -1 to 1 between the clip planes. `orthographicSize` is half the
// height: 5 at an aspect of 1.6 gives a half width of 8.
Mat4 lensProjection(const Lens& lens, float aspect) {
    if (lens.orthographic) {
        const float halfWidth = lens.orthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -lens.orthographicSize, lens.orthographicSize,
                               lens.nearClipPlane, lens.farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClipPlane,
                                 lens.farClipPlane);
}

void clearTarget(const Lens& lens) {
    if (lens.clearMode == ClearMode::Nothing) return;
    // `glClear` obeys the scissor and the write masks, so whatever earlier drawing left set is
    // undone first, or parts would stay uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GLbitfield what = GL_DEPTH_BUFFER_BIT;
    if (lens.clearMode == ClearMode::Color) {
        const Color c = lens.backgroundColor;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The colour is multiplied by its alpha: red at alpha 0.5 clears to 0.5, 0, 0, 0.5.
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        what |= GL_COLOR_BUFFER_BIT;
    }
    glClear(what);
}

/// A still that is drawn from what the camera saw, when it is first used.
class Snapshot final : public Texture {
public:
    Snapshot(int width, int height, DrawList seen)
        : Texture(width, height, nullptr), target(width, height), list(std::move(seen)) {}

    unsigned glName() override {
        // Only the first use paints. The list is gone afterwards, and the finished target answers
        // from then on.
        if (list) paint();
        return target.glName();
    }

private:
    /// It may be first used in the middle of another drawing, whose target it leaves bound.
    void paint() {
        Window::ensureContext();
        GLint framebuffer = 0, viewport[4] = {};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        SmoothTarget smooth;
        const bool smoothed = smooth.bind(width(), height(), true);
        // Without a smooth target the picture is drawn straight into the texture's own.
        if (!smoothed) target.bind();
        clearTarget(Lens{.backgroundColor = colors::clear});
        // The list is taken out before it is drawn, so a request for this texture during the
        // drawing does not start painting again. Its memory goes with it afterwards.
        std::exchange(list, std::nullopt)->draw();
        if (smoothed) {
            // The texture is bound first, so that it is the target in place when the smooth
            // picture is resolved.
            target.bind();
            smooth.resolve();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

    RenderTexture target;
    std::optional<DrawList> list;
};

}  // namespace

// The screen camera with the lowest depth, or null if every enabled camera draws to a texture.
Camera* Camera::main() {
    for (Camera* camera : all()) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::all() {
    // Works on a copy, so cameras may be enabled or disabled while a caller goes through the
    // result.
    std::vector<Camera*> cameras = enabledCameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aToTexture = bool(a->targetTexture), bToTexture = bool(b->targetTexture);
        // Cameras that draw to textures come first, so that their pictures are ready for the
        // screen cameras. The sort is stable: at equal depth the one enabled earlier stays ahead.
        if (aToTexture != bToTexture) return aToTexture;
        return a->depth < b->depth;
    });
    return cameras;
}

Vec2 Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

float Camera::aspect() const {
    if (fixedAspect) return *fixedAspect;
    const Vec2 size = pixelSize();
    // A target without height gives 1 instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1;
}

Mat4 Camera::worldToCameraMatrix() const {
    if (viewOverride) return *viewOverride;
    // Only position and rotation go in, so a scaled node does not stretch the view.
    return glm::inverse(transformMatrix(node().position(), node().rotation()));
}

Mat4 Camera::projectionMatrix() const {
    return projectionOverride.value_or(lensProjection(*this, aspect()));
}

// x and y run from 0 to 1 across the picture, with y upwards; z is the distance in front of the
// camera in world units, not the depth buffer's value. At w = 0 the division is left out.
Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec4 inCamera = worldToCameraMatrix() * Vec4{world, 1};
    const Vec4 clip = projectionMatrix() * inCamera;
    const Vec2 ndc = clip.w != 0 ? Vec2{clip} / clip.w : Vec2{clip};
    return {ndc * 0.5f + 0.5f, inCamera.z};
}

// The inverse of `worldToViewportPoint`, with z again as distance. It needs a projection that can
// be inverted, but not a particular kind: perspective, orthographic and overridden ones take the
// same path.
Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Mat4 unproject = glm::inverse(projectionMatrix());
    const Vec2 ndc = Vec2{viewport} * 2.f - 1.f;
    const auto onPlane = [&](float depth) {
        const Vec4 point = unproject * Vec4{ndc, depth, 1};
        return Vec3{point} / point.w;
    };
    // The line through that point of the picture, in camera space, at the depth asked for.
    const Vec3 nearPoint = onPlane(-1), farPoint = onPlane(1);
    // With the near plane at 1, the far one at 101 and a z of 51, this is 0.5, halfway along the
    // line. A z outside the planes extends the line.
    const float along = (viewport.z - nearPoint.z) / (farPoint.z - nearPoint.z);
    const Vec3 inCamera = nearPoint + (farPoint - nearPoint) * along;
    return Vec3{glm::inverse(worldToCameraMatrix()) * Vec4{inCamera, 1}};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = worldToViewportPoint(world);
    return {Vec2{viewport} * pixelSize(), viewport.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint({Vec2{screen} / pixelSize(), screen.z});
}

// The ray starts on the near plane, not at the camera's position, which also suits an orthographic
// lens, whose rays are parallel.
Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec3 from = screenToWorldPoint({screen, nearClipPlane});
    const Vec3 to = screenToWorldPoint({screen, farClipPlane});
    return {from, normalized(to - from)};
}

void Camera::render() {
    const bool toTexture = bool(targetTexture);
    DrawList list{View::of(*this, toTexture)};
    list.collect();
    if (toTexture) {
        targetTexture->bind();
    } else {
        bindScreen();
    }
    const Vec2 size = pixelSize();
    // The viewport uses the same size as `aspect` and the pixel conversions, so a screen point
    // matches what is drawn there.
    glViewport(0, 0, int(size.x), int(size.y));
    clearTarget(*this);
    list.draw();
    if (toTexture) targetTexture->resolve();
}

TexturePtr Camera::snapshot(int width, int height) {
    View view = View::of(*this, true);
    // The shape comes from the requested picture, not from the camera's usual target, unless the
    // projection or the aspect is fixed. A height of 0 counts as 1.
    view.projection = projectionOverride.value_or(
        lensProjection(*this, fixedAspect.value_or(float(width) / float(std::max(height, 1)))));
    view.withSky = false;
    DrawList list{std::move(view)};
    list.collect();
    // The drawing may come much later, so the list has to hold on to its materials as they are
    // now.
    list.keepMaterials();
    return std::make_shared<Snapshot>(width, height, std::move(list));
}

CubeMapPtr Camera::cubeSnapshot(Vec3 position, int size) const {
    // Shared with the function handed to the cube map, which keeps the lists alive after this
    // method returns.
    auto faces = std::make_shared<std::vector<DrawList>>();
    for (int face = CubeMap::PlusX; face <= CubeMap::MinusZ; ++face) {
        View view = View::of(*this, true);
        const auto each = CubeMap::Face(face);
        view.worldToCamera =
            glm::lookAtLH(position, position + CubeMap::forwardOf(each), CubeMap::upOf(each));
        // A right angle at an aspect of 1 makes the six faces meet without gap or overlap.
        view.projection =
            glm::perspectiveLH_NO(glm::radians(90.f), 1.f, nearClipPlane, farClipPlane);
        // The view was filled in for the camera itself, so what belongs to the camera's own place
        // and direction is replaced or switched off for the face.
        view.eye = position;
        view.invertCulling = false;
        view.spot.reset();
        // No mirror takes it for a view of its own.
        view.camera = {};
        faces->emplace_back(std::move(view));
        faces->back().collect();
        faces->back().keepMaterials();
    }
    // The lens is captured as a copy, so the faces can be drawn after the camera is gone.
    return std::make_shared<CubeMap>(size, [faces, lens = Lens(*this)](CubeMap::Face face) {
        clearTarget(lens);
        faces->at(std::size_t(face)).draw();
    });
}

// The list holds bare pointers, so each enabled camera must pass through `onDisable` before it is
// destroyed.
void Camera::onEnable() {
    enabledCameras->push_back(this);
}

void Camera::onDisable() {
    std::erase(*enabledCameras, this);
}

}  // namespace engine::render
