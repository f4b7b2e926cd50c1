#pragma once

#include "engine/render/texture.h"

namespace engine::render {

/// A texture, with a depth buffer, that a camera draws into. It is made in GL on first use.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Makes it the target of drawing.
    void bind();
    /// The pixels as they stand; where they are translucent, colour is premultiplied.
    Bitmap read();

private:
    unsigned framebuffer = 0, depthBuffer = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine::render
