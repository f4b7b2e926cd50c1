/*
 * Works out a node's place and size from its anchors, pivot, offset and size difference, and
 * converts between its own space and pixels. The chained setters first take in any outside move of
 * the node, change their fields and end in `apply`, which writes the node's position and works
 * down through the children when the size or pivot has changed. `placedAt` holds the position last
 * written, so a difference from the node's own means that something else moved it. Getters that
 * depend on layout settle pending layouts before they read.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/element.h"

namespace engine::ui {
namespace {

template <class Call>
void forEachElement(Node& node, Call call) {
    for (const auto& component : node.components()) {
        if (auto* element = dynamic_cast<Element*>(component.get())) call(*element);
    }
}

}  // namespace

RectTransform& rectOf(Node& node) {
    if (auto* found = node.get<RectTransform>()) return *found;
    return node.add<RectTransform>();
}

RectTransform& RectTransform::place(Vec2 anchor, Vec2 position, Vec2 wanted) {
    // Without this, `apply` would find an outside move still pending and add it to the position
    // just asked for.
    absorbMove();
    lowAnchor = highAnchor = origin = anchor;
    anchored = position;
    delta = wanted;
    apply();
    return *this;
}

RectTransform& RectTransform::stretch(Vec2 min, Vec2 max, Edges margins) {
    absorbMove();
    lowAnchor = min;
    highAnchor = max;
    // The margins fix the corners; the pivot stays where it is within the rectangle.
    delta = -margins.total();
    // In a parent 400 wide, margins of 10 and 30 with the pivot at 0.5 give a delta of -40 and an
    // offset of -10: the rectangle is 360 wide, from 10 to 370.
    anchored = margins.low() * (1.f - origin) - margins.high() * origin;
    apply();
    return *this;
}

RectTransform& RectTransform::anchors(Vec2 min, Vec2 max) {
    absorbMove();
    lowAnchor = min;
    highAnchor = max;
    apply();
    return *this;
}

RectTransform& RectTransform::pivot(Vec2 fraction) {
    absorbMove();
    origin = fraction;
    apply();
    return *this;
}

Vec2 RectTransform::anchoredPosition() {
    Element::settleLayouts();
    absorbMove();
    return anchored;
}

RectTransform& RectTransform::anchoredPosition(Vec2 position) {
    absorbMove();
    anchored = position;
    apply();
    return *this;
}

Vec2 RectTransform::sizeDelta() {
    Element::settleLayouts();
    return delta;
}

RectTransform& RectTransform::sizeDelta(Vec2 wanted) {
    absorbMove();
    delta = wanted;
    apply();
    return *this;
}

Vec2 RectTransform::size() {
    Element::settleLayouts();
    return extent;
}

Vec2 RectTransform::screenPosition() {
    Element::settleLayouts();
    return Canvas::worldToScreen(node().position());
}

void RectTransform::screenPosition(Vec2 pixels) {
    const Vec3 world = Canvas::screenToWorld(pixels);
    node().position({world.x, world.y, node().position().z});
    absorbMove();
}

Rect RectTransform::screenRect() {
    return screenBox(node(), rect());
}

Rect screenBox(Node& node, const Rect& local) {
    const Mat4& toWorld = node.localToWorld();
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    // Once the node is turned, any corner can be the outermost, so all four are measured.
    for (const Vec2 corner :
         {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 pixels = Canvas::worldToScreen(Vec3(toWorld * Vec4{corner, 0, 1}));
        box.min = glm::min(box.min, pixels);
        box.max = glm::max(box.max, pixels);
    }
    return box;
}

std::optional<Vec2> RectTransform::screenToLocal(Vec2 pixels) {
    Element::settleLayouts();
    const Mat4& m = node().localToWorld();
    const Vec2 target = Vec2(Canvas::screenToWorld(pixels)) - Vec2(m[3]);
    // Seen along z, the node's plane maps its x and y through this 2 by 2 part alone.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    // The point is found with the inverse of that 2 by 2 part, which breaks down as the
    // determinant nears 0: the plane is edge on, or the node is scaled to almost nothing.
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-6f) return std::nullopt;
    return Vec2{d * target.x - b * target.y, -c * target.x + a * target.y} / determinant;
}

void RectTransform::onParentChanged() {
    const Vec2 now = node().localPosition();
    if (now != placedAt) {
        // Keep the node where the move left it, within its new parent.
        const Rect parent = parentRect();
        const Vec2 low = parent.at(lowAnchor), high = parent.at(highAnchor);
        anchored = now - (low + (high - low) * origin);
        // Marks the move as counted, or `apply` would add it a second time.
        placedAt = now;
    }
    apply();
    tellParent();
}

Rect RectTransform::parentRect() const {
    Node* parent = node().parent();
    const RectTransform* above = parent ? parent->get<RectTransform>() : nullptr;
    if (!above) return {};
    // Reads the stored extent rather than `size()`, which would settle layouts in the middle of
    // placing a node.
    return {-above->origin * above->extent, (1.f - above->origin) * above->extent};
}

void RectTransform::absorbMove() {
    const Vec2 now = node().localPosition();
    if (now == placedAt) return;
    anchored += now - placedAt;
    placedAt = now;
}

void RectTransform::apply() {
    absorbMove();
    const Rect parent = parentRect();
    const Vec2 low = parent.at(lowAnchor), high = parent.at(highAnchor);
    const Vec2 at = low + (high - low) * origin + anchored;
    const Vec3 now = node().localPosition();
    if (Vec2(now) != at) node().localPosition({at, now.z});
    placedAt = at;
    const Vec2 newExtent = high - low + delta;
    const bool resized = newExtent != extent;
    const bool pivoted = origin != placedOrigin;
    // Both are stored before the children are placed, because they read them through `parentRect`.
    extent = newExtent;
    placedOrigin = origin;
    // After a plain move the children need nothing, as their places are relative to the node. A
    // new pivot shifts the rectangle around the node's origin, so they are placed again even at
    // the same size.
    if (!resized && !pivoted) return;
    for (Node* child : node().children()) {
        if (auto* below = child->get<RectTransform>()) below->apply();
    }
    if (!resized) return;
    forEachElement(node(), [](Element& element) {
        if (element.isActiveAndEnabled()) element.onResized();
    });
    tellParent();
}

void RectTransform::tellParent() {
    if (Node* parent = node().parent()) {
        forEachElement(*parent, [](Element& element) {
            if (element.isActiveAndEnabled()) element.onChildrenChanged();
        });
    }
}

}  // namespace engine::ui
