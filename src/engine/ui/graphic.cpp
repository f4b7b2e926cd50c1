/*
 * Paints the simpler graphics: each turns its rectangle into quads in the node's own space and
 * hands them to the painter with a texture or plain white.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"

namespace engine::ui {

void VertexGraphic::paint(Painter& painter) {
    std::vector<Vertex> vertices;
    fillVertices(vertices);
    const render::TexturePtr texture = mainTexture();
    painter.local(vertices, texture ? painter.texture(texture) : painter.white());
}

void RawImage::paint(Painter& painter) {
    if (!shown) return;
    Rect at = rect().rect();
    if (preserveAspect && at.height() > 0) {
        // Width over height of the part shown: a whole 400 by 200 texture gives 2, and so fills
        // 100 by 50 of a 100 by 100 rectangle.
        const float aspect = float(shown->width()) * uvRect.width() /
                             std::max(1.f, float(shown->height()) * uvRect.height());
        const Vec2 size = aspect > at.width() / at.height()
                              ? Vec2{at.width(), at.width() / aspect}
                              : Vec2{at.height() * aspect, at.height()};
        at = {at.center() - size * 0.5f, at.center() + size * 0.5f};
    }
    // `uvRect` counts up from the bottom but vertices count down from the top, so v is flipped.
    const auto quad =
        quadOf(at, {uvRect.min.x, 1 - uvRect.min.y}, {uvRect.max.x, 1 - uvRect.max.y}, color());
    painter.local(quad, painter.texture(shown));
}

void Spotlight::paint(Painter& painter) {
    const Rect at = rect().rect();
    const float high = at.height();
    if (high <= 0) return;
    // The uv count heights of the rectangle from the corner of the square about its middle.
    const Vec2 squareCorner{at.min.x, at.center().y - at.width() * 0.5f};
    // Both axes are divided by the height, which keeps the circle round: a 200 by 100 rectangle
    // runs from (0, 0.5) to (2, 1.5).
    const Vec2 low = (at.min - squareCorner) / high, top = (at.max - squareCorner) / high;
    const auto quad = quadOf(at, low, top, color());
    Effect effect{Effect::spotlight, {center * (at.width() / high), radius, softness}};
    painter.local(quad, painter.white(), effect);
}

}  // namespace engine::ui
