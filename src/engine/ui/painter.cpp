/*
 * Gathers the visible graphics of a frame into one vertex buffer, then draws it in batches.
 * paintAll() takes a snapshot, sets the current node with its inherited state, and calls each
 * enabled graphic, which can ask for a region of a texture and hand in quads through local() or
 * pixels(). Both lead to add(), which moves the quads to screen pixels, drops unseen ones and
 * joins consecutive ones that share a texture. Only flush() draws, so the atlas may still be
 * filled, or even start again, while quads are being gathered.
 */
#include "engine/ui/painter.h"

#include <GLES3/gl3.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/sprite_store.h"

namespace engine::ui {
namespace {

constexpr int pageSize = 2048;
/// Pictures larger than this on a side get a texture of their own.
constexpr int largestInAtlas = 384;
/// The sizes of larger ones go up by this many pixels at a time.
constexpr int largeStep = 8;
/// Empty pixels around each picture in the atlas, so that filtering never reads a neighbour.
constexpr int gutter = 2;
constexpr int mostPages = 4;
/// A picture with its own texture is forgotten after this many frames unseen.
constexpr std::int64_t forgetAfterFrames = 300;

// Separate bits, joined into one number for each vertex: greyscale with straight alpha is 1 | 4 =
// 5.
enum ModeBits { greyBit = 1, spotlightBit = 2, straightBit = 4 };

struct GpuVertex {
    Vec2 position, uv;
    Vec4 color, clip, extra;
    float mode;
};

// A run of consecutive quads with one texture. The counts are in quads, each worth 4 vertices and
// 6 indices. The pointer keeps a page alive after the atlas has dropped it, until the next
// begin().
struct Batch {
    render::TexturePtr texture;
    std::size_t firstQuad, quads;
};

/// Shelves of pictures on a few large textures. When they are full they all start again.
class Atlas {
public:
    // An empty region means that the last allowed page has no room; the caller then clears the
    // atlas and tries once more.
    Region insert(const render::Bitmap& bitmap) {
        const int width = bitmap.width + 2 * gutter, height = bitmap.height + 2 * gutter;
        if (pages.empty() || !fits(width, height)) {
            if (pages.size() >= mostPages) return {};
            addPage();
        }
        Page& page = pages.back();
        // The next shelf starts beyond the tallest picture of this one: at x 1900 a width of 200
        // would pass 2048, so x returns to 0 and y grows by the shelf's height.
        if (page.x + width > pageSize) {
            page.x = 0;
            page.y += page.shelf;
            page.shelf = 0;
        }
        const int x = page.x + gutter, y = page.y + gutter;
        page.x += width;
        page.shelf = std::max(page.shelf, height);
        if (bitmap.width > 0 && bitmap.height > 0) page.texture->update(x, y, bitmap);
        Region region{page.texture,
                      Vec2(x, y) / float(pageSize),
                      Vec2(x + bitmap.width, y + bitmap.height) / float(pageSize),
                      {bitmap.width, bitmap.height}};
        return region;
    }

    Region white() {
        if (pages.empty()) addPage();
        return whiteRegion;
    }

    bool isFull() const { return pages.size() >= mostPages; }
    void clear() { pages.clear(); }

private:
    struct Page {
        render::TexturePtr texture;
        int x = 0, y = 0, shelf = 0;
    };

    // A picture fits on the current shelf, which may have to grow taller, or on a new shelf beyond
    // it. Only the last page is tried, so room left on earlier ones stays unused.
    bool fits(int width, int height) const {
        const Page& page = pages.back();
        if (page.x + width <= pageSize && page.y + std::max(page.shelf, height) <= pageSize)
            return true;
        return page.y + page.shelf + height <= pageSize && width <= pageSize;
    }

    void addPage() {
        Page page;
        page.texture = std::make_shared<render::Texture>(
            pageSize, pageSize, [] { return render::Bitmap(pageSize, pageSize); });
        pages.push_back(page);
        // A white block in the first page, for plain colours.
        if (pages.size() == 1) {
            // insert() works on the last page, so the page has to be in the list by now. The block
            // lies from 2 to 6, and both ends of its region then move to its centre, 4 / 2048, so
            // that a plain quad reads the same white point all over.
            whiteRegion = insert(render::Bitmap(4, 4, colors::white));
            whiteRegion.uvMin = whiteRegion.uvMax = (whiteRegion.uvMin + whiteRegion.uvMax) * 0.5f;
        }
    }

    std::vector<Page> pages;
    Region whiteRegion;
};

Vec4 linear(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

struct Painter::Shared {
    Atlas atlas;
    std::map<std::tuple<std::string, int, int>, Region> atlasSprites;
    std::map<std::tuple<int, unsigned, int>, GlyphImage> glyphs;
    struct Own {
        Region region;
        std::int64_t lastUsed;
    };
    std::map<std::tuple<std::string, int, int>, Own> ownSprites;
    std::vector<GpuVertex> vertices;
    std::vector<Batch> batches;
    unsigned program = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int screenUniform = -1;
    std::size_t indexedQuads = 0;

    void build() {
        const unsigned vertex = render::compileShader(
            GL_VERTEX_SHADER, Assets::bytes("shaders/ui.vert"), "shaders/ui.vert");
        const unsigned fragment = render::compileShader(
            GL_FRAGMENT_SHADER, Assets::bytes("shaders/ui.frag"), "shaders/ui.frag");
        program = render::linkProgram(vertex, fragment, "shaders/ui.vert and .frag");
        screenUniform = glGetUniformLocation(program, "screen");
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);

        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto stride = GLsizei(sizeof(GpuVertex));
        const auto attribute = [&](unsigned at, int count, std::size_t offset) {
            glEnableVertexAttribArray(at);
            glVertexAttribPointer(at, count, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
        };
        attribute(0, 2, offsetof(GpuVertex, position));
        attribute(1, 2, offsetof(GpuVertex, uv));
        attribute(2, 4, offsetof(GpuVertex, color));
        attribute(3, 4, offsetof(GpuVertex, clip));
        attribute(4, 4, offsetof(GpuVertex, extra));
        attribute(5, 1, offsetof(GpuVertex, mode));
        glBindVertexArray(0);
    }

    // Each quad uses the same six indices, shifted by 4, so the buffer is written again only when
    // a frame has more quads than it covers. It at least doubles then, so a slowly growing
    // interface does not rewrite it every frame. Quad 1 reads vertices 4, 5, 6, 6, 7, 4.
    void ensureIndices(std::size_t quads) {
        if (quads <= indexedQuads) return;
        indexedQuads = std::max(quads, indexedQuads * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedQuads * 6);
        for (std::uint32_t q = 0; q < indexedQuads; ++q) {
            for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
                indices.push_back(q * 4 + corner);
            }
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }

    // The two maps go with the pages: their regions hold the old textures, so entries left behind
    // would keep those in memory while new pages fill up.
    void forgetAtlas() {
        atlas.clear();
        atlasSprites.clear();
        glyphs.clear();
    }

    ~Shared() {
        if (program) {
            glDeleteProgram(program);
            glDeleteVertexArrays(1, &vertexArray);
            glDeleteBuffers(1, &vertexBuffer);
            glDeleteBuffers(1, &indexBuffer);
        }
    }
};

namespace {

Static<std::shared_ptr<Painter>> running;

}  // namespace

// The corners run bottom left, top left, top right, bottom right, the order that ensureIndices()
// splits into two triangles.
std::array<Vertex, 4> quadOf(Rect at, Vec2 uvLow, Vec2 uvHigh, Color color) {
    return {{{at.min, uvLow, color},
             {{at.min.x, at.max.y}, {uvLow.x, uvHigh.y}, color},
             {at.max, uvHigh, color},
             {{at.max.x, at.min.y}, {uvHigh.x, uvLow.y}, color}}};
}

Painter::Painter() : shared(std::make_unique<Shared>()) {}
Painter::~Painter() = default;

Painter& painter() {
    if (!*running) *running = std::make_shared<Painter>();
    return **running;
}

// With no canvas it returns before a painter is made or a GL context is asked for.
void paintAllCanvases() {
    if (Canvas::all().empty()) return;
    painter().paintAll();
}

float Painter::pixelScale() const {
    return Canvas::pixelsPerUnit() * std::abs(current->lossyScale().x);
}

Region Painter::white() {
    return shared->atlas.white();
}

Region Painter::texture(const render::TexturePtr& texture) {
    if (!texture) return {};
    return {texture, {0, 0}, {1, 1}, {texture->width(), texture->height()}, true};
}

// Three sources in turn: a sprite that has a texture passes it straight on, a large drawing gets a
// texture of its own, and the rest share the atlas. An empty region means nothing to draw, be it
// no sprite, no size or a failed rasterizing, and add() ignores it.
Region Painter::sprite(const Sprite& sprite, glm::ivec2 size) {
    if (sprite.texture()) return texture(sprite.texture());
    if (!sprite || size.x <= 0 || size.y <= 0) return {};
    size = glm::min(size, glm::ivec2{4096});
    const auto key = std::make_tuple(sprite.name(), size.x, size.y);
    if (size.x > largestInAtlas || size.y > largestInAtlas) {
        // Drawn again for every new size, so a picture that grows over a few frames is drawn
        // at steps of a few pixels, which filtering hides.
        size = (size + glm::ivec2{largeStep - 1}) / largeStep * largeStep;
        auto known = shared->ownSprites.find(key);
        if (known == shared->ownSprites.end()) {
            auto bitmap = sprites::rasterize(sprite.name(), size);
            if (!bitmap) return {};
            Region region{
                std::make_shared<render::Texture>(std::move(*bitmap)), {0, 0}, {1, 1}, size};
            known = shared->ownSprites.emplace(key, Shared::Own{region, 0}).first;
        }
        known->second.lastUsed = Time::frameCount();
        return known->second.region;
    }
    if (auto known = shared->atlasSprites.find(key); known != shared->atlasSprites.end()) {
        return known->second;
    }
    auto bitmap = sprites::rasterize(sprite.name(), size);
    if (!bitmap) return {};
    Region region = shared->atlas.insert(*bitmap);
    // The atlas was full, so it starts again. Quads already gathered this frame still draw from
    // the old pages, which their batches hold. The second insert has room, since 384 plus 4 of
    // gutter is well under 2048.
    if (!region) {
        shared->forgetAtlas();
        region = shared->atlas.insert(*bitmap);
    }
    shared->atlasSprites.emplace(key, region);
    return region;
}

Painter::GlyphImage Painter::glyph(fonts::Glyph glyph, int pixelSize) {
    const auto key = std::make_tuple(glyph.face, glyph.index, pixelSize);
    if (auto known = shared->glyphs.find(key); known != shared->glyphs.end()) {
        return known->second;
    }
    const fonts::Raster raster = fonts::rasterize(glyph, pixelSize);
    GlyphImage image{shared->atlas.insert(raster.bitmap), raster.left, raster.top};
    if (!image.region) {
        shared->forgetAtlas();
        image.region = shared->atlas.insert(raster.bitmap);
    }
    shared->glyphs.emplace(key, image);
    return image;
}

void Painter::local(std::span<const Vertex> quads, const Region& region, Effect effect) {
    add(quads, region, effect, false);
}

void Painter::pixels(std::span<const Vertex> quads, const Region& region, Effect effect) {
    add(quads, region, effect, true);
}

// Reads the current node and its inherited state, so it works only while paintAll() is on a node.
// Vertices count in fours, and any left over are ignored.
void Painter::add(std::span<const Vertex> quads, const Region& region, Effect effect,
                  bool inPixels) {
    if (!region || quads.size() < 4) return;
    const Inherited& state = *inherited;
    if (state.tint.a <= 0 || state.clip.isEmpty()) return;
    const Mat4& toWorld = current->localToWorld();
    const float ppu = Canvas::pixelsPerUnit();
    const Vec2 half = Vec2(Screen::width(), Screen::height()) * 0.5f;
    const Vec4 clip{state.clip.min, state.clip.max};
    int mode = (state.greyscale || effect.greyscale ? greyBit : 0) |
               (region.straightAlpha ? straightBit : 0);
    if (effect.kind == Effect::spotlight) mode |= spotlightBit;
    const Vec4 tint = linear(state.tint);

    auto& out = shared->vertices;
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4) {
        GpuVertex made[4];
        Rect box{Vec2{1e30f}, Vec2{-1e30f}};
        for (int c = 0; c < 4; ++c) {
            const Vertex& in = quads[q + std::size_t(c)];
            // World units become pixels, with the world's origin in the middle of the screen: at
            // 100 pixels per unit on 1920 by 1080, world (1, 0) lands on (1060, 540). Positions
            // already in pixels skip this, but not the squeeze.
            Vec2 at = inPixels ? in.position : Vec2(toWorld * Vec4{in.position, 0, 1}) * ppu + half;
            if (state.squeeze != 1)
                at = state.squeezeCenter + (at - state.squeezeCenter) * state.squeeze;
            const Vec2 uv = effect.kind == Effect::spotlight ? in.uv : region.uv(in.uv);
            made[c] = {at, uv, linear(in.color) * tint, clip, effect.values, float(mode)};
            box.min = glm::min(box.min, at);
            box.max = glm::max(box.max, at);
        }
        // Quads wholly outside the clip are dropped. A box without width or height has no area to
        // overlap with, so it is let through.
        if (box.overlap(state.clip).isEmpty() && !(box.width() == 0 || box.height() == 0)) continue;
        // Only the latest batch may take the quad: joining an older one would draw it beneath what
        // came between. Textures A, A, B, A make three batches.
        if (shared->batches.empty() || shared->batches.back().texture != region.texture) {
            shared->batches.push_back({region.texture, out.size() / 4, 0});
        }
        ++shared->batches.back().quads;
        out.insert(out.end(), made, made + 4);
    }
}

void Painter::begin() {
    shared->vertices.clear();
    shared->batches.clear();
    std::erase_if(shared->ownSprites, [](const auto& entry) {
        return Time::frameCount() - entry.second.lastUsed > forgetAfterFrames;
    });
}

void Painter::paintAll() {
    Window::ensureContext();
    if (!shared->program) shared->build();
    const Snapshot snapshot = Snapshot::take();
    begin();
    for (const Snapshot::Entry& entry : snapshot.entries()) {
        current = entry.node;
        inherited = &entry.state;
        for (const auto& component : entry.node->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            // A graphic that throws is logged and the others still paint; quads that it had
            // already added stay.
            try {
                graphic->paint(*this);
            } catch (const std::exception& failure) {
                Log::error("Drawing {}: {}", entry.node->path(), failure.what());
            }
        }
    }
    current = nullptr;
    inherited = nullptr;
    flush();
}

void Painter::flush() {
    if (shared->batches.empty()) return;
    // Textures are made before any state of ours is set, since making one binds it.
    for (const Batch& batch : shared->batches) batch.texture->glName();
    shared->ensureIndices(shared->vertices.size() / 4);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // This blending expects colours already multiplied by their alpha, which is why regions with
    // straight alpha are marked by a bit in the mode.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shared->program);
    glUniform2f(shared->screenUniform, float(Screen::width()), float(Screen::height()));
    glBindVertexArray(shared->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, shared->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(shared->vertices.size() * sizeof(GpuVertex)),
                 shared->vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared->indexBuffer);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : shared->batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
        // The offset is in bytes: a batch that starts at quad 3 skips 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
    }
    // The vertex array, vertex buffer, program and blending go back to GL's starting values; the
    // viewport and the disabled tests stay as set above.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
}

}  // namespace engine::ui
