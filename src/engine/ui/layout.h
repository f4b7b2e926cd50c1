#pragma once

#include <span>

#include "engine/ui/element.h"

namespace engine::ui {

/// Places the active children that have a rectangle, again whenever they or its own size change.
class Layout : public Element {
public:
    Edges padding;
    /// Where the children stand when there is room to spare.
    Vec2 alignment = anchor::center;
    /// Its own rectangle takes the width, or the height, that the children need.
    bool fitWidth = false, fitHeight = false;

    /// Call it after changing a setting of a layout that is already on show.
    void refresh() { requestArrange(); }

protected:
    using Children = std::span<RectTransform* const>;

    virtual void arrangeChildren(Children children) = 0;
    /// Fits the rectangle to content of this size, where asked; gives the room inside the padding.
    Vec2 fitTo(Vec2 content);
    /// `corner` is the child's top left: rightwards and downwards from that of the room.
    void put(RectTransform& child, Vec2 corner, Vec2 size) const;

private:
    void onEnable() override { requestArrange(); }
    void lateUpdate() override;
    void onResized() override { requestArrange(); }
    void onChildrenChanged() override { requestArrange(); }
    void arrange() override;
    std::size_t childOrder() const;

    std::size_t arrangedOrder = 0;
};

/// Children keep their own sizes, but for `RectTransform::flex` and `stretchChildren`.
class LineLayout : public Layout {
public:
    float spacing;
    /// Children are as high as a row, or as wide as a column.
    bool stretchChildren = false;

protected:
    LineLayout(int axis, float spacing) : spacing(spacing), along(axis) {}

private:
    void arrangeChildren(Children children) override;

    int along;
};

/// From the left to the right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

/// Equal cells, row after row.
class GridLayout final : public Layout {
public:
    Vec2 cellSize, spacing;
    /// 0 is as many as the width holds.
    int columns;

    explicit GridLayout(Vec2 cellSize, Vec2 spacing = Vec2{0}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

private:
    void arrangeChildren(Children children) override;
};

}  // namespace engine::ui
