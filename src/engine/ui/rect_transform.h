#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// A node's rectangle, placed by anchors in its parent's. The pivot is the node's origin, so
/// moving, turning, scaling or re-parenting the node itself works too. It starts as 100 by 100 in
/// the middle. The setters chain; the getters first bring any pending layout up to date.
class RectTransform final : public Component {
public:
    /// In a row or column: its share of the spare length; 0 keeps its own size.
    float flex = 0;
    /// The parent's layout leaves it alone, as for a background.
    bool ignoresLayout = false;

    /// Puts both anchors and the pivot at `anchor`: `place(anchor::topLeft, {20, -20}, {200, 60})`.
    RectTransform& place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Fills the parent but for the margins.
    RectTransform& stretch(Edges margins = {}) { return stretch({0, 0}, {1, 1}, margins); }
    /// Fills the part of the parent between two anchors but for the margins, which may be negative:
    /// a bar 80 high along the top is `stretch({0, 1}, {1, 1}, {.bottom = -80})`.
    RectTransform& stretch(Vec2 min, Vec2 max, Edges margins = {});

    Vec2 anchorMin() const { return lowAnchor; }
    Vec2 anchorMax() const { return highAnchor; }
    RectTransform& anchors(Vec2 min, Vec2 max);
    RectTransform& anchors(Vec2 both) { return anchors(both, both); }
    Vec2 pivot() const { return origin; }
    RectTransform& pivot(Vec2 fraction);
    /// Of the pivot, from the matching point between the anchors.
    Vec2 anchoredPosition();
    RectTransform& anchoredPosition(Vec2 position);
    /// The size less the distance between the anchors.
    Vec2 sizeDelta();
    RectTransform& sizeDelta(Vec2 size);

    Vec2 size();
    float width() { return size().x; }
    float height() { return size().y; }
    /// These keep the anchors.
    RectTransform& size(Vec2 wanted) { return sizeDelta(delta + wanted - extent); }
    RectTransform& width(float wanted) { return sizeDelta({delta.x + wanted - extent.x, delta.y}); }
    RectTransform& height(float wanted) {
        return sizeDelta({delta.x, delta.y + wanted - extent.y});
    }

    /// In the node's own space.
    Rect rect() { return {-origin * size(), (1.f - origin) * size()}; }
    /// In pixels from the bottom left: the pivot, and the upright box around the rectangle.
    Vec2 screenPosition();
    void screenPosition(Vec2 pixels);
    Rect screenRect();
    /// The point of the node's own space under a pixel; none while it is seen edge on.
    std::optional<Vec2> screenToLocal(Vec2 pixels);

private:
    friend RectTransform& rectOf(Node& node);

    void awake() override { apply(); }
    void onEnable() override { tellParent(); }
    void onDisable() override { tellParent(); }
    void onParentChanged() override;

    Rect parentRect() const;
    /// Takes in any move of the node since `apply`.
    void absorbMove();
    /// Places the node and, if the rectangle has changed, its children.
    void apply();
    void tellParent();

    Vec2 lowAnchor{0.5f}, highAnchor{0.5f}, origin{0.5f}, anchored{0}, delta{100};
    // As of the last `apply`.
    Vec2 extent{100}, placedAt{0}, placedOrigin{0.5f};
};

/// The node's rectangle, which is added if it has none.
RectTransform& rectOf(Node& node);
/// A rectangle of the node's own space, as the upright box of pixels from the bottom left that it
/// covers on screen.
Rect screenBox(Node& node, const Rect& local);
inline RectTransform& rectOf(const Component& component) {
    return rectOf(component.node());
}
/// A new child node with a rectangle.
inline RectTransform& addRect(Node& parent, std::string name) {
    return rectOf(parent.addChild(std::move(name)));
}
/// A new child node with a rectangle and a `T`: `ui::add<ui::Image>(panel, "icon", "icons/coin")`.
template <class T, class... Args>
T& add(Node& parent, std::string name, Args&&... args) {
    return addRect(parent, std::move(name)).node().add<T>(std::forward<Args>(args)...);
}

}  // namespace engine::ui
