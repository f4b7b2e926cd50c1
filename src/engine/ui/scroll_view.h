#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A window, which is also a mask, onto a larger child that is dragged or wheeled past it. Content
/// smaller than the window stands where its pivot says. It runs on real time.
class ScrollView final : public Control {
public:
    Ref<RectTransform> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    /// Whether a drag can pull the content past its ends, from where it springs back.
    bool elastic = true;
    /// The share of its speed that coasting content keeps after a second.
    float decelerationRate = 0.135f;
    /// A bar whose anchors span the part on show, and which hides when all is; may be none.
    Ref<RectTransform> thumb;
    /// A turn of the wheel counts as a whole drag.
    Handlers onBeginDrag, onDrag, onEndDrag;
    /// Whenever the content has moved.
    Handlers onValueChanged;

    ScrollView() { showsFeedback = false; }

    /// 0 shows the left or the bottom end, 1 the right or the top. Setting it stops the coasting.
    float horizontalNormalizedPosition() { return normalized(0); }
    void horizontalNormalizedPosition(float position) { normalized(0, position); }
    float verticalNormalizedPosition() { return normalized(1); }
    void verticalNormalizedPosition(float position) { normalized(1, position); }
    /// Scrolls at once to put a descendant as near the middle as it can be.
    void centerOn(RectTransform& item);

    /// Of the content, in canvas units a second.
    Vec2 velocity() const { return speed; }
    void velocity(Vec2 value) { speed = value; }
    bool isDragging() const { return dragging; }

private:
    void lateUpdate() override;
    void onDisable() override;
    void passDown(Inherited& state) const override;
    bool takesPress() const override { return false; }
    bool takesDrag(Vec2 direction) const override;
    void dragBegan(const Pointer& pointer) override;
    void dragged(const Pointer& pointer) override;
    void dragEnded(const Pointer& pointer) override;
    bool wheelTurned(float notches) override;

    bool scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    /// The content's local positions at which it shows its high and its low ends.
    Rect travel();
    Vec2 position();
    void moveTo(int axis, float place);
    float normalized(int axis);
    void normalized(int axis, float fraction);
    void coast(int axis, float seconds);
    void placeThumb();

    Vec2 speed{0}, lastPosition{0}, grabOffset{0};
    bool dragging = false;
};

}  // namespace engine::ui
