/*
 * Runs one frame of the scene: it clears the window, lets each active camera draw, and hands the
 * screen over to the UI in a known GL state. When quality is 2 or more and a camera draws to the
 * screen, drawing is diverted into a multisampled `SmoothTarget` that is resolved into the window
 * at the end. The quality settings, frame counters and diversion flag are shared static state,
 * which `bindScreen` and `shadesPerVertex` consult. Two shared textures, plain white and tiling
 * cloud noise, are also made here on first request.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"

namespace engine::render {
namespace {

/// Below this ceiling, paint and dry roads shade at their vertices.
constexpr int perPixelShaderLevel = 250;
// The most samples a pixel that `SmoothTarget` asks for; GL may offer fewer.
constexpr int smoothSamples = 4;
constexpr int cloudSize = 256;

struct FrameState {
    FrameStats stats;
    std::int64_t drawn = 0;
    bool drawing = false;
    bool smoothing = false;  // the screen is drawn into `screenTarget` meanwhile
    // Empty until the window has been asked once; the answer is then kept for later frames.
    std::optional<bool> screenAlpha;
};

Static<FrameState> frame;
// Starts at 1, so the screen is not multisampled until the level is raised to 2.
Static<int> qualityLevel{1};
Static<int> shaderLevelCeiling{std::numeric_limits<int>::max()};
Static<std::unique_ptr<SmoothTarget>> screenTarget;
Static<TexturePtr> plain, clouds;

// The scissor and the write masks also limit `glClear`, so whatever the last drawing left is reset
// first. `drawScene` relies on this state and clear colour for its second clear.
void clearScreenToBlack() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void leaveForTheInterface() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0);
}

bool drawsToScreen(const Camera* camera) {
    return !camera->targetTexture;
}

/// Adds one octave of smooth noise that tiles: `cells` random values across, blended between.
void addOctave(std::vector<float>& sum, int cells, float amplitude, RandomGenerator& random) {
    std::vector<float> lattice(std::size_t(cells * cells));
    for (float& value : lattice) value = random.value();
    const auto at = [&](int x, int y) {
        // Wrapping by the remainder makes the last cell blend into the first, which is what lets
        // the noise tile. With 4 cells, pixel 255 lies in cell 3 and its right neighbour 4 becomes
        // 0.
        return lattice[std::size_t((y % cells) * cells + x % cells)];
    };
    for (int y = 0; y < cloudSize; ++y) {
        for (int x = 0; x < cloudSize; ++x) {
            // The pixel's place in cells: with 4 cells over 256 pixels, x = 96 gives 1.5, which is
            // cell 1, halfway to cell 2.
            const float fx = float(x * cells) / cloudSize, fy = float(y * cells) / cloudSize;
            const int ix = int(fx), iy = int(fy);
            const float tx = smoothStep(0, 1, fx - float(ix));
            const float ty = smoothStep(0, 1, fy - float(iy));
            const float top = lerp(at(ix, iy), at(ix + 1, iy), tx);
            const float bottom = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
            sum[std::size_t(y * cloudSize + x)] += lerp(top, bottom, ty) * amplitude;
        }
    }
}

/// Tiling noise of a few octaves, for clouds, stretched to use the whole range.
Bitmap paintClouds() {
    // A fixed seed, so the clouds come out alike on every run.
    RandomGenerator random{7};
    std::vector<float> sum(std::size_t(cloudSize * cloudSize), 0);
    float amplitude = 0.5f;
    // Five octaves, of 4, 8, 16, 32 and 64 cells, each half as strong as the one before. Their
    // amplitudes add up to 0.96875.
    for (int cells = 4; cells <= 64; cells *= 2, amplitude *= 0.5f) {
        addOctave(sum, cells, amplitude, random);
    }
    Bitmap noise{cloudSize, cloudSize};
    for (std::size_t i = 0; i < sum.size(); ++i) {
        // Sums from 0.2 to 0.94 are spread over 0 to 1, and those outside are clamped. A sum of
        // 0.57 becomes 0.5.
        const float value = clamp01((sum[i] - 0.2f) / 0.74f);
        noise.set(int(i % cloudSize), int(i / cloudSize), Color{value, value, value, 1});
    }
    return noise;
}

}  // namespace

SmoothTarget::~SmoothTarget() {
    release();
}

// A zero `framebuffer` means that nothing is held, so a second call does nothing. `bind` also uses
// this to clean up after an incomplete framebuffer.
void SmoothTarget::release() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers);
    framebuffer = 0;
}

// Keeps the buffers between frames and remakes them only when the size or the alpha changes. A
// false result means that the caller must draw without them, either because GL offers fewer than
// two samples or because the framebuffer is incomplete.
bool SmoothTarget::bind(int wanted, int high, bool withAlpha) {
    if (framebuffer && (wanted != width || high != height || withAlpha != alpha)) release();
    if (!framebuffer) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        const int samples = std::min(smoothSamples, int(most));
        if (samples < 2) return false;
        width = wanted, height = high, alpha = withAlpha;
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        // The format follows the alpha of the destination, because GL ES refuses to resolve
        // between colour formats that differ.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, alpha ? GL_RGBA8 : GL_RGB8,
                                         width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            release();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    return true;
}

// Resolves into whatever framebuffer is bound for drawing at the call, so the caller chooses the
// destination beforehand. That framebuffer ends up bound for both reading and drawing.
void SmoothTarget::resolve() {
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(destination));
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination));
}

namespace {

/// Whether the window keeps alpha, which its multisampled stand-in must match.
bool screenHasAlpha() {
    // The query concerns the window's own framebuffer, so this unbinds whatever was bound.
    // `bindSmoothScreen` binds its target afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
    return bits > 0;
}

bool bindSmoothScreen() {
    if (!*screenTarget) screenTarget = std::make_unique<SmoothTarget>();
    if (!frame->screenAlpha) frame->screenAlpha = screenHasAlpha();
    // The size is passed anew each time, so a resized window gets new buffers.
    return (*screenTarget)->bind(Screen::width(), Screen::height(), *frame->screenAlpha);
}

}  // namespace

void bindScreen() {
    if (frame->smoothing && bindSmoothScreen()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
}

// `programFor` asks at every lookup, so a changed setting takes effect with the next one. Programs
// already built for the other way stay in its map.
bool shadesPerVertex() {
    return shaderLevelCeiling < perPixelShaderLevel || qualityLevel == 0;
}

const TexturePtr& plainTexture() {
    if (!*plain) plain = std::make_shared<Texture>(Bitmap{1, 1, colors::white});
    return plain;
}

const TexturePtr& cloudTexture() {
    if (!*clouds) {
        // The painting function itself is passed, not a finished bitmap. Repeating is seamless
        // because the noise tiles.
        clouds = std::make_shared<Texture>(cloudSize, cloudSize, paintClouds,
                                           TextureOptions{.repeats = true, .mipmaps = true});
    }
    return clouds;
}

int Quality::level() {
    return qualityLevel;
}

void Quality::level(int level) {
    // Levels outside the range are pulled in: 7 becomes 3 and -1 becomes 0.
    qualityLevel = std::clamp(level, 0, 3);
}

int Quality::shaderCeiling() {
    return shaderLevelCeiling;
}

void Quality::shaderCeiling(int ceiling) {
    shaderLevelCeiling = ceiling;
}

void drawScene() {
    Window::ensureContext();
    frame->stats = {};
    frame->drawing = true;
    const std::vector<Camera*> cameras = Camera::all();
    const bool anyOnScreen = std::ranges::any_of(cameras, drawsToScreen);
    // The order of the tests matters: the multisampled buffers are not made unless a camera draws
    // to the screen and the quality asks for them. If they cannot be made, the frame goes straight
    // to the window.
    frame->smoothing = anyOnScreen && qualityLevel >= 2 && bindSmoothScreen();
    clearScreenToBlack();
    if (frame->smoothing) bindScreen(), glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Ref<Camera>& camera : std::vector<Ref<Camera>>{cameras.begin(), cameras.end()}) {
        // Tested at each camera's own turn, so one that was switched off while an earlier camera
        // drew is skipped.
        if (!camera || !camera->isActiveAndEnabled()) continue;
        guarded("drawing the camera " + camera->node().name, [&] { camera->render(); });
    }
    if (frame->smoothing) {
        bindSmoothScreen();
        // Only the drawing side moves to the window, which `resolve` then reads back as its
        // destination.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        (*screenTarget)->resolve();
    }
    // Must follow the resolve and precede the UI, so that `bindScreen` leads to the window again.
    frame->smoothing = false;
    frame->drawing = false;
    ++frame->drawn;
    leaveForTheInterface();
}

FrameStats& frameStats() {
    return frame->stats;
}

std::int64_t drawnFrames() {
    return frame->drawn;
}

void finish() {
    Window::ensureContext();
    glFinish();
}

// Reads the window's framebuffer, so with multisampling the picture is there only after
// `drawScene` has resolved it.
Bitmap readScreen() {
    Window::ensureContext();
    const int width = Screen::width(), height = Screen::height();
    Bitmap picture{width, height};
    std::vector<std::uint8_t> rows(picture.bytes.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up.
    const auto rowSize = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Turns the picture upside down: with a height of 3, row 0 is taken from row 2 and row 2
        // from row 0.
        std::memcpy(&picture.bytes[std::size_t(y) * rowSize],
                    &rows[std::size_t(height - 1 - y) * rowSize], rowSize);
    }
    // Every fourth byte is alpha, and whatever the window held there is overwritten as opaque.
    for (std::size_t i = 3; i < picture.bytes.size(); i += 4) picture.bytes[i] = 255;
    return picture;
}

}  // namespace engine::render
