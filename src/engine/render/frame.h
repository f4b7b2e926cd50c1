#pragma once

#include "engine/render/texture.h"

namespace engine::render {

/// Makes the screen the target of drawing: the multisampled picture while a frame is drawn at a
/// quality that smooths edges, else the window itself. The viewport covers it.
void bindScreen();
/// Whether Paint and Road shade only at their vertices.
bool shadesPerVertex();
/// One white pixel, for materials with no texture.
const TexturePtr& plainTexture();
/// The noise that the sky's clouds are drawn from.
const TexturePtr& cloudTexture();

/// A framebuffer with multisampled colour and depth, for drawing with smooth edges.
class SmoothTarget {
public:
    SmoothTarget() = default;
    SmoothTarget(const SmoothTarget&) = delete;
    ~SmoothTarget();

    /// Makes it this size, if it is not yet, and binds it. Its colour must match the target's
    /// that it is copied to. False when GL offers no samples.
    bool bind(int width, int height, bool withAlpha);
    /// Copies it into the framebuffer that is bound for drawing, which stays bound.
    void resolve();

private:
    void release();

    unsigned framebuffer = 0, buffers[2] = {};
    int width = 0, height = 0;
    bool alpha = true;
};

}  // namespace engine::render
