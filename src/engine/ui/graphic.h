#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

class Painter;

/// A corner of something drawn, in its node's own space. uv (0, 0) is a texture's top left.
struct Vertex {
    Vec2 position{0}, uv{0};
    Color color;
};

/// Something drawn in a rectangle. Parents are drawn before children, and siblings in order.
class Graphic : public Element {
public:
    /// Whether the pointer stops at its rectangle, and so reaches the nearest control at or above
    /// it.
    bool blocksPointer = true;

    Color color() const { return tint; }
    void color(Color value) { tint = value; }
    void alpha(float value) { tint.a = value; }

    virtual void paint(Painter& painter) = 0;

private:
    Color tint;
};

/// A graphic that fills its own vertex list.
class VertexGraphic : public Graphic {
public:
    /// Four vertices a quad, with their final colours; the list arrives empty.
    virtual void fillVertices(std::vector<Vertex>& vertices) = 0;
    /// None is plain white.
    virtual render::TexturePtr mainTexture() const { return nullptr; }

private:
    void paint(Painter& painter) final;
};

/// A texture, such as a camera's, stretched over the rectangle. With none it draws nothing.
class RawImage final : public Graphic {
public:
    /// The part shown; (0, 0) is the picture's bottom left.
    Rect uvRect{{0, 0}, {1, 1}};
    bool preserveAspect = false;

    explicit RawImage(render::TexturePtr texture = nullptr) : shown(std::move(texture)) {}
    const render::TexturePtr& texture() const { return shown; }
    void texture(render::TexturePtr value) { shown = std::move(value); }

private:
    void paint(Painter& painter) override;

    render::TexturePtr shown;
};

/// Covers its rectangle with its colour, but for a soft-edged circle.
class Spotlight final : public Graphic {
public:
    /// In the square, as wide as the rectangle and centred on it, whose corners are (0, 0) and (1,
    /// 1).
    Vec2 center{0.5f};
    /// Of the clear circle, and the width of the fade outside it: in heights of the rectangle.
    float radius = 2, softness = 0.04f;

    Spotlight() { color(colors::black.withAlpha(0.75f)); }

private:
    void paint(Painter& painter) override;
};

}  // namespace engine::ui
