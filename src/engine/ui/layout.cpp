/*
 * Places child rectangles in a line or a grid, and can size the parent to them. A request leads to
 * arrange(), which collects the children that take part, notes their order and passes them to
 * arrangeChildren(). Both versions of that total the content, call fitTo() for the room they
 * really have, and only then place the children with put(). lateUpdate() asks for the work again
 * when the set or order of children differs.
 */
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

std::vector<RectTransform*> arrangedChildren(Node& node) {
    std::vector<RectTransform*> list;
    for (Node* child : node.children()) {
        auto* rect = child->get<RectTransform>();
        if (rect && child->activeSelf() && !rect->ignoresLayout) list.push_back(rect);
    }
    return list;
}

}  // namespace

// An axis that is not fitted keeps its size, so the room may be larger or smaller than the
// content. The tolerance matters because a resize requests another arrange.
Vec2 Layout::fitTo(Vec2 content) {
    RectTransform& own = rect();
    const Vec2 wanted = content + padding.total();
    if (fitWidth && std::abs(own.width() - wanted.x) > 0.001f) own.width(wanted.x);
    if (fitHeight && std::abs(own.height() - wanted.y) > 0.001f) own.height(wanted.y);
    return glm::max(own.size() - padding.total(), Vec2{0});
}

void Layout::put(RectTransform& child, Vec2 corner, Vec2 size) const {
    const Vec2 pivot = child.pivot();
    // Anchored positions count upwards but corners count downwards, hence the minus. With left and
    // top padding of 10, corner (0, 30), size (100, 20) and a central pivot, this gives (60, -50).
    const Vec2 position{padding.left + corner.x + pivot.x * size.x,
                        -(padding.top + corner.y) - (1 - pivot.y) * size.y};
    if (child.anchorMin() != anchor::topLeft || child.anchorMax() != anchor::topLeft) {
        child.anchors(anchor::topLeft);
    }
    if (child.sizeDelta() != size) child.sizeDelta(size);
    if (child.anchoredPosition() != position) child.anchoredPosition(position);
}

void Layout::lateUpdate() {
    if (childOrder() != arrangedOrder) requestArrange();
}

void Layout::arrange() {
    const std::vector<RectTransform*> children = arrangedChildren(node());
    arrangedOrder = childOrder();
    arrangeChildren(children);
}

std::size_t Layout::childOrder() const {
    // A hash of which children take part, and in what order.
    std::size_t hash = 1469598103934665603ull;
    // Asked every frame, so it walks the children in place rather than listing them.
    const Node& own = node();
    for (int i = 0; i < own.childCount(); ++i) {
        const Node& child = own.child(i);
        const auto* rect = child.get<RectTransform>();
        // The same test as in arrangedChildren(); if the two differed, a change in what is
        // arranged could go unseen.
        if (!rect || !child.activeSelf() || rect->ignoresLayout) continue;
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(&child)) * 1099511628211ull;
    }
    return hash;
}

void LineLayout::arrangeChildren(Children children) {
    const int across = 1 - along;
    float fixed = 0, flexTotal = 0, thickest = 0;
    for (RectTransform* child : children) {
        if (child->flex > 0) {
            flexTotal += child->flex;
        } else {
            fixed += child->size()[along];
        }
        thickest = std::max(thickest, child->size()[across]);
    }
    const float gaps = children.empty() ? 0 : spacing * float(children.size() - 1);
    Vec2 content;
    content[along] = fixed + gaps;
    content[across] = thickest;
    const Vec2 room = fitTo(content);
    // With room for 300, fixed sizes of 100 and gaps of 20, 180 is spare: children of flex 1 and 2
    // get 60 and 120. A fitted axis leaves about nothing spare, so there they shrink away.
    const float spare = std::max(0.f, room[along] - fixed - gaps);

    // Where the line starts, and where each child stands across it, by the alignment: a column
    // counts downwards, and so does the cross axis of a row.
    const float alongShare = along == 0 ? alignment.x : 1 - alignment.y;
    const float acrossShare = along == 0 ? 1 - alignment.y : alignment.x;
    float at = flexTotal > 0 ? 0 : spare * alongShare;
    for (RectTransform* child : children) {
        Vec2 size = child->size();
        if (child->flex > 0) size[along] = spare * child->flex / flexTotal;
        if (stretchChildren) size[across] = room[across];
        Vec2 corner;
        corner[along] = at;
        corner[across] = (room[across] - size[across]) * acrossShare;
        put(*child, corner, size);
        at += size[along] + spacing;
    }
}

void GridLayout::arrangeChildren(Children children) {
    const auto count = int(children.size());
    int perRow = columns;
    if (perRow <= 0) {
        // A row of n cells has only n - 1 gaps, so one gap is added to the width before dividing:
        // 320 with cells of 100 and gaps of 10 holds 330 / 110 = 3.
        perRow = fitWidth ? std::max(1, count)
                          : std::max(1, int((rect().width() - padding.total().x + spacing.x) /
                                            (cellSize.x + spacing.x)));
    }
    const int used = std::max(1, std::min(perRow, count));
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 content{float(used) * cellSize.x + float(used - 1) * spacing.x,
                       float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y};
    const Vec2 room = fitTo(count ? content : Vec2{0});
    // Content larger than the room starts at its top left, whatever the alignment.
    const Vec2 offset = glm::max(room - content, Vec2{0}) * Vec2{alignment.x, 1 - alignment.y};
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{float(i % perRow), float(i / perRow)};
        put(*children[std::size_t(i)], offset + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine::ui
