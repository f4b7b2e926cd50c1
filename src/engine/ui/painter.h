#pragma once

// Turns what the graphics ask for into a few batched draw calls. Only drawing makes one.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A part of a texture, by its corners' uv; (0, 0) is the texture's top left.
struct Region {
    render::TexturePtr texture;
    Vec2 uvMin{0}, uvMax{1};
    /// Its pixels, for a picture drawn at its own size.
    glm::ivec2 pixels{0};
    /// A texture from elsewhere, whose alpha is not premultiplied.
    bool straightAlpha = false;

    explicit operator bool() const { return bool(texture); }
    /// A point of the region, from its own uv.
    Vec2 uv(Vec2 within) const { return uvMin + (uvMax - uvMin) * within; }
};

/// Extra work for the fragment shader.
struct Effect {
    enum Kind { none, spotlight } kind = none;
    Vec4 values{0};  // a spotlight's centre, radius and softness, in the uv of its vertices
    bool greyscale = false;
};

/// Four corners of an upright quad, from the bottom left anticlockwise.
std::array<Vertex, 4> quadOf(Rect position, Vec2 uvBottomLeft, Vec2 uvTopRight, Color color);

class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    ~Painter();

    /// Draws every canvas; the GL state is as the renderer left it afterwards.
    void paintAll();

    // For the graphics, while they paint.

    Node& node() const { return *current; }
    const Inherited& state() const { return *inherited; }
    /// Pixels for each unit of the node's own space.
    float pixelScale() const;

    Region white();
    /// The sprite drawn at this many pixels; none if it cannot be.
    Region sprite(const Sprite& sprite, glm::ivec2 pixels);
    Region texture(const render::TexturePtr& texture);
    struct GlyphImage {
        Region region;
        int left = 0, top = 0;
    };
    GlyphImage glyph(fonts::Glyph glyph, int pixelSize);

    /// Quads in the node's own space, or already in pixels.
    void local(std::span<const Vertex> quads, const Region& region, Effect effect = {});
    void pixels(std::span<const Vertex> quads, const Region& region, Effect effect = {});

private:
    struct Shared;

    void begin();
    void flush();
    void add(std::span<const Vertex> quads, const Region& region, Effect effect, bool inPixels);

    std::unique_ptr<Shared> shared;
    Node* current = nullptr;
    const Inherited* inherited = nullptr;
};

/// The painter of the running engine, made at its first use.
Painter& painter();
void paintAllCanvases();

}  // namespace engine::ui
