/*
 * Gives a texture the framebuffers it needs to be drawn into, on the first `bind` or `read`. With
 * one sample, drawing goes straight into the texture beside a depth buffer. With more, it goes
 * into multisampled buffers, and `resolve` must run before the texture shows the result. `read`
 * resolves by itself and then copies the pixels out.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/window.h"

namespace engine::render {

// The texture starts from a blank bitmap of the right size. A sample count of zero or less is
// taken as 1, and `samplesUsed` is provisional until `makeBuffers` knows the limit of GL.
RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(width, height,
              [width, height] {
                  return Bitmap{width, height};
              }),
      samplesAsked(std::max(samples, 1)),
      samplesUsed(samplesAsked) {}

// Names still at zero were never made, so a texture that was never bound deletes nothing here.
RenderTexture::~RenderTexture() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    if (smoothFramebuffer) glDeleteFramebuffers(1, &smoothFramebuffer);
    if (smoothBuffers[0]) glDeleteRenderbuffers(2, smoothBuffers);
}

namespace {

void checkComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("a render texture cannot be drawn into");
}

}  // namespace

// Makes the framebuffer around the texture and, for more than one sample, a second one around
// multisampled buffers. A nonzero `framebuffer` marks that this has run.
void RenderTexture::makeBuffers() {
    const unsigned color = glName();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 8 where GL offers 4 gives 4. The inner `max` keeps the upper bound from falling
    // below the lower one, which `clamp` requires.
    samplesUsed = std::clamp(samplesAsked, 1, std::max(int(most), 1));
    if (samplesUsed == 1) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
        checkComplete();
        return;
    }
    // With multisampling this framebuffer has no depth buffer: it merely receives the averaged
    // colour, and depth is tested in the other one.
    checkComplete();
    glGenRenderbuffers(2, smoothBuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, smoothBuffers[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesUsed, GL_RGBA8, width(), height());
    glBindRenderbuffer(GL_RENDERBUFFER, smoothBuffers[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesUsed, GL_DEPTH_COMPONENT32F, width(),
                                     height());
    glGenFramebuffers(1, &smoothFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, smoothFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              smoothBuffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              smoothBuffers[1]);
    checkComplete();
}

// Binds the multisampled framebuffer when there is one. It has to be called again after `resolve`
// or `read` to go on drawing, since both leave the plain framebuffer bound.
void RenderTexture::bind() {
    if (!framebuffer) makeBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, smoothFramebuffer ? smoothFramebuffer : framebuffer);
    glViewport(0, 0, width(), height());
}

void RenderTexture::resolve() {
    if (!smoothFramebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled blit in GL ES needs equal rectangles and matching colour formats on both
    // sides, so nothing can be scaled on the way.
    glBlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Bitmap RenderTexture::read() {
    if (!framebuffer) makeBuffers();
    resolve();
    // Needed for the single-sample case, where `resolve` returns without binding. `glReadPixels`
    // cannot read from a multisampled framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Drawing into a texture puts the top of the picture in its first row, as a bitmap has it.
    Bitmap pixels{width(), height()};
    // Rows must follow each other without padding, as the bitmap stores them. A width of 3 takes
    // 12 bytes a row, which an alignment of 8 would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

}  // namespace engine::render
