/*
 * Keeps a picture as a size and a painter until its GL name is first asked for; that call paints,
 * uploads and lets go of the painter. A patch goes through the same call, so one sent before the
 * first draw lands on the painted picture.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace engine::render {

// The size is declared before the painter, so it is read before the bitmap is moved out. The
// painter gives the pixels away and so works once.
Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.width, bitmap.height),
      painter([kept = std::move(bitmap)]() mutable { return std::move(kept); }),
      options(options) {}

Texture::Texture(int width, int height, Painter painter, TextureOptions options)
    : size(width, height), painter(std::move(painter)), options(options) {}

Texture::~Texture() {
    // The name stays 0 until the first upload, so a texture that was not drawn makes no GL call
    // here.
    if (name) glDeleteTextures(1, &name);
}

void Texture::update(int x, int y, const Bitmap& patch) {
    glBindTexture(GL_TEXTURE_2D, glName());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.bytes.data());
}

namespace {

/// The levels of detail are made here rather than by the driver: on a renderer without a GPU,
/// making them costs a shader build per texture, much longer than the averaging itself.
void uploadSmallerLevels(const Bitmap& full) {
    if (full.bytes.empty()) return;
    Bitmap level = full.halved();
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.bytes.data());
        // GL needs every level down to 1 by 1 for mipmap filtering, so that one is uploaded before
        // the loop ends.
        if (level.width == 1 && level.height == 1) return;
        level = level.halved();
    }
}

}  // namespace

unsigned Texture::glName() {
    if (name) return name;
    Window::ensureContext();
    const Bitmap bitmap = painter();
    // Frees whatever the painter captured; the name guards against a second call.
    painter = nullptr;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (options.mipmaps) uploadSmallerLevels(bitmap);
    return name;
}

}  // namespace engine::render
