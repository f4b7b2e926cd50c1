#pragma once

#include <vector>

#include "art/kit/shape.h"

namespace art {

struct Occlusion {
    float reach = 0.3f;     // how near something must be to cast shade; about a sixth of the model
    float strength = 0.6f;  // how much a point that is closed in all round is darkened
    bool onGround = true;   // the plane y = 0 casts shade, too
};

/// Darkens the colours in creases and under overhangs. Shade lives in the points, so a large face
/// needs some in its middle to show it. Glowing points stay as they are.
Shape& bakeOcclusion(Shape& shape, Occlusion occlusion = {});
/// For a model of several meshes, given in one space, that shade each other.
void bakeOcclusion(const std::vector<Shape*>& shapes, Occlusion occlusion = {});

/// A dark patch in the plane y = 0, `size` (x, z) across at half strength, that fades out over
/// `softness`. It needs a blended material.
Shape blobShadow(Vec2 size, float softness = 0.4f, float opacity = 0.55f);

}  // namespace art
