#pragma once

#include "engine/core/math.h"

namespace engine::ui {

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Edges all(float each) { return {each, each, each, each}; }
    static constexpr Edges symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    Vec2 low() const { return {left, bottom}; }
    Vec2 high() const { return {right, top}; }
    Vec2 total() const { return low() + high(); }
};

/// An upright rectangle; y is up.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    Vec2 center() const { return at(Vec2{0.5f}); }
    bool isEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect inset(Edges by) const { return {min + by.low(), max - by.high()}; }
    Rect overlap(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Places in a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

}  // namespace engine::ui
