/*
 * Fills the six faces of a GL cube texture when its name is first asked for, either pixel by pixel
 * from a function of direction or by rendering each face through a callback. The constructors only
 * keep that function, so they need no GL; `glName` makes the texture, runs the function once and
 * drops it. `directionOf` builds on `forwardOf` and `upOf`, so painted faces agree with views laid
 * along those axes.
 */
#include "engine/render/cube_map.h"

#include <GLES3/gl3.h>

#include "engine/core/static.h"
#include "engine/platform/window.h"

namespace engine::render {
namespace {

// A count and not a flag: if drawing one cube map sets off the first use of another, the inner one
// leaves it at 1 and `drawing` stays true until the outer is done.
Static<int> facesBeingDrawn{0};

GLenum targetOf(CubeMap::Face face) {
    return GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + int(face));
}

constexpr CubeMap::Face allFaces[] = {CubeMap::PlusX,  CubeMap::MinusX, CubeMap::PlusY,
                                      CubeMap::MinusY, CubeMap::PlusZ,  CubeMap::MinusZ};

}  // namespace

CubeMap::CubeMap(int size, DirectionPainter painter)
    : Texture(size, size, nullptr), painter(std::move(painter)) {}

CubeMap::CubeMap(int size, FaceDrawer drawer)
    : Texture(size, size, nullptr), drawer(std::move(drawer)) {}

CubeMap::~CubeMap() {
    if (name) glDeleteTextures(1, &name);
}

Vec3 CubeMap::forwardOf(Face face) {
    constexpr Vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    return axes[int(face)];
}

// For the two faces along y, (0, 1, 0) would be parallel to forward and make the cross product in
// `directionOf` zero.
Vec3 CubeMap::upOf(Face face) {
    if (face == PlusY) return {0, 0, -1};
    if (face == MinusY) return {0, 0, 1};
    return {0, 1, 0};
}

Vec3 CubeMap::directionOf(Face face, Vec2 point) {
    // Space is left-handed, so x to the right is up × forward.
    const Vec3 forward = forwardOf(face), up = upOf(face), right = glm::cross(up, forward);
    const Vec2 across = point * 2.f - 1.f;
    // y is subtracted because `point` runs down from the top. On PlusZ, (0, 0) gives across (-1,
    // -1) and so (-1, 1, 1) before scaling: left, up and ahead.
    return normalized(forward + right * across.x - up * across.y);
}

bool CubeMap::drawing() {
    return facesBeingDrawn > 0;
}

unsigned CubeMap::glName() {
    // `name` is set before painting or drawing starts, so a callback that asks for this same cube
    // map gets it back and does not start again.
    if (name) return name;
    Window::ensureContext();
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_CUBE_MAP, name);
    for (const Face face : allFaces) {
        glTexImage2D(targetOf(face), 0, GL_RGBA8, size(), size(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, axis, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (painter) paint();
    if (drawer) draw();
    return name;
}

void CubeMap::paint() {
    const DirectionPainter colorOf = std::exchange(painter, nullptr);
    Bitmap face{size(), size()};
    for (const Face each : allFaces) {
        for (int y = 0; y < size(); ++y) {
            for (int x = 0; x < size(); ++x) {
                // Takes the pixel's centre: at size 4 the first is 0.5 / 4 = 0.125.
                const Vec2 point = (Vec2{x, y} + 0.5f) / float(size());
                face.set(x, y, colorOf(directionOf(each, point)).withAlpha(1));
            }
        }
        glTexSubImage2D(targetOf(each), 0, 0, 0, size(), size(), GL_RGBA, GL_UNSIGNED_BYTE,
                        face.bytes.data());
    }
}

void CubeMap::draw() {
    // It may be first used in the middle of another drawing, whose target it leaves bound.
    GLint framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const FaceDrawer drawFace = std::exchange(drawer, nullptr);
    GLuint target = 0, depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size(), size());
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    ++*facesBeingDrawn;
    for (const Face face : allFaces) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, targetOf(face), name, 0);
        // Set again for each face, since the callback may have changed it.
        glViewport(0, 0, size(), size());
        drawFace(face);
    }
    --*facesBeingDrawn;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &depth);
}

Bitmap CubeMap::readFace(Face face) {
    // On first use this fills all six faces, not only the one read.
    const unsigned texture = glName();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, targetOf(face), texture, 0);
    Bitmap pixels{size(), size()};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size(), size(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glDeleteFramebuffers(1, &reader);
    return pixels;
}

}  // namespace engine::render
