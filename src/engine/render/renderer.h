#pragma once

#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine::render {

struct FrameStats {
    int drawCalls = 0, triangles = 0;
};

struct Quality {
    /// 0 to 3; edges are multisampled from 2.
    static int level();
    static void level(int level);
    /// Below 250, or at quality 0, paint and dry roads are shaded at their vertices only, and the
    /// sky is a plain gradient with its sun and one layer of cloud.
    static int shaderCeiling();
    static void shaderCeiling(int ceiling);
};

/// Draws every enabled camera, or black when there is none. It leaves the screen bound with a full
/// viewport, and depth test, culling, blending and scissor off, for the UI to paint on.
void drawScene();
/// Of the frame being drawn, or else of the last one. Whoever draws adds to it.
FrameStats& frameStats();
/// How many times the scene has been drawn.
std::int64_t drawnFrames();
/// Waits until all drawing so far is done.
void finish();
/// The drawn frame, opaque. Read it before it is presented.
Bitmap readScreen();

}  // namespace engine::render
