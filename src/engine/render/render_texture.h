#pragma once

#include "engine/render/texture.h"

namespace engine::render {

/// A texture, with a depth buffer, that a camera draws into. It is made in GL on first use.
///
/// With more than one sample a pixel, drawing goes into multisampled buffers beside the texture,
/// which `resolve` averages into it; a camera does so when it has drawn.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    /// Makes it the target of drawing.
    void bind();
    /// Puts what was drawn into the texture, when it is multisampled.
    void resolve();
    /// The pixels as they stand, resolved; where they are translucent, colour is premultiplied.
    Bitmap read();
    /// As many as were asked for, or the most that GL offers when fewer; known once it is bound.
    int samples() const { return samplesUsed; }

private:
    void makeBuffers();

    unsigned framebuffer = 0, depthBuffer = 0;
    unsigned smoothFramebuffer = 0, smoothBuffers[2] = {};
    int samplesAsked, samplesUsed;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine::render
