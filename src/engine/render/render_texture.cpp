#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/platform/window.h"

namespace engine::render {

RenderTexture::RenderTexture(int width, int height)
    : Texture(width, height, [width, height] {
          return Bitmap{width, height};
      }) {}

RenderTexture::~RenderTexture() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTexture::bind() {
    if (!framebuffer) {
        const unsigned color = glName();
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("a render texture cannot be drawn into");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width(), height());
}

Bitmap RenderTexture::read() {
    bind();
    // Drawing into a texture puts the top of the picture in its first row, as a bitmap has it.
    Bitmap pixels{width(), height()};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

}  // namespace engine::render
