/*
 * Moves a larger content node behind a window, which is the rectangle of the content's parent.
 * `travel` gives the range of positions between the two ends, and dragging, the wheel, coasting
 * and the normalized setters all go through `moveTo`, which updates the thumb and raises the
 * event. A drag measures the content's speed frame by frame; once it ends, `lateUpdate` hands that
 * speed to `coast`, which slows it down or springs the content back from past an end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace engine::ui {
namespace {

/// Canvas units that one notch of the wheel scrolls.
constexpr float notchLength = 60;
/// Seconds that content pulled past an end takes, about, to spring back.
constexpr float springTime = 0.1f;
/// Below this speed, in units a second, coasting stops.
constexpr float restingSpeed = 1;

/// How far content pulled `overshoot` past an end is shown to go, in a window `length` long.
float rubberBand(float overshoot, float length) {
    if (length <= 0) return 0;
    // Pulled 100 past the end of a window 200 long, content shows only about 43 further. The
    // result nears one window length but does not pass it.
    const float sign = overshoot < 0 ? -1.f : 1.f;
    return sign * (1 - 1 / (std::abs(overshoot) * 0.55f / length + 1)) * length;
}

}  // namespace

Rect ScrollView::travel() {
    RectTransform& moved = *content;
    Node* parent = moved.node().parent();
    const Rect window = parent ? rectOf(*parent).rect() : rect().rect();
    const Vec2 size = moved.size(), pivot = moved.pivot();
    Rect ends;
    for (int axis = 0; axis < 2; ++axis) {
        // These are positions of the content's pivot. A window from -50 to 50 and content 300 long
        // with its pivot at 0.5 give 100 here and -100 below, so the content travels from -100 to
        // 100.
        const float showsLow = window.min[axis] + pivot[axis] * size[axis];
        const float showsHigh = window.max[axis] - (1 - pivot[axis]) * size[axis];
        if (showsHigh > showsLow) {
            // Smaller than the window: it stands where its pivot says.
            const float at = window.min[axis] + (window.size()[axis] - size[axis]) * pivot[axis] +
                             pivot[axis] * size[axis];
            ends.min[axis] = ends.max[axis] = at;
        } else {
            ends.min[axis] = showsHigh;
            ends.max[axis] = showsLow;
        }
    }
    return ends;
}

Vec2 ScrollView::position() {
    return Vec2(content->node().localPosition());
}

void ScrollView::moveTo(int axis, float place) {
    Vec2 at = position();
    if (at[axis] == place) return;
    at[axis] = place;
    const Vec3 now = content->node().localPosition();
    content->node().localPosition({at, now.z});
    // The thumb goes first, so that handlers find it in step with the content.
    placeThumb();
    onValueChanged.raise(axis == 0 ? normalized(0) : normalized(1));
}

float ScrollView::normalized(int axis) {
    if (!content) return 0;
    const Rect ends = travel();
    // The low end shows at the larger position.
    return inverseLerp(ends.max[axis], ends.min[axis], position()[axis]);
}

void ScrollView::normalized(int axis, float fraction) {
    if (!content) return;
    const Rect ends = travel();
    speed[axis] = 0;
    moveTo(axis, ends.max[axis] + (ends.min[axis] - ends.max[axis]) * clamp01(fraction));
}

void ScrollView::centerOn(RectTransform& item) {
    if (!content) return;
    Node* parent = content->node().parent();
    if (!parent) return;
    const Rect window = rectOf(*parent).rect();
    const Vec3 middle = item.node().transformPoint(Vec3{item.rect().center(), 0});
    const Vec2 inWindow = Vec2(parent->inverseTransformPoint(middle));
    const Rect ends = travel();
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        speed[axis] = 0;
        // An item seen 80 right of the window's middle needs the content 80 further left, as far
        // as the ends allow.
        const float wanted = position()[axis] + window.center()[axis] - inWindow[axis];
        moveTo(axis, clamp(wanted, ends.min[axis], ends.max[axis]));
    }
}

bool ScrollView::takesDrag(Vec2 direction) const {
    if (!content) return false;
    const bool mostlyAcross = std::abs(direction.x) > std::abs(direction.y);
    return (horizontal && (mostlyAcross || !vertical)) ||
           (vertical && (!mostlyAcross || !horizontal));
}

void ScrollView::dragBegan(const Pointer& pointer) {
    Node* parent = content->node().parent();
    // From where the finger came down, so that the way it went before the drag began counts.
    const auto local = parent ? rectOf(*parent).screenToLocal(pointer.pressPosition) : std::nullopt;
    // With `dragging` left false, the rest of this drag is ignored, so no onDrag or onEndDrag
    // comes without its onBeginDrag.
    if (!local) return;
    dragging = true;
    speed = Vec2{0};
    // Keeps the grabbed point under the pointer: pressed at 30 with the content at 100, the offset
    // is -70, so a pointer at 50 asks for 120.
    grabOffset = *local - position();
    lastPosition = position();
    onBeginDrag.raise(pointer);
}

void ScrollView::dragged(const Pointer& pointer) {
    if (!dragging) return;
    Node* parent = content->node().parent();
    const auto local = rectOf(*parent).screenToLocal(pointer.position);
    if (!local) return;
    const Rect ends = travel(), window = rectOf(*parent).rect();
    const Vec2 wanted = *local - grabOffset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis)) continue;
        float place = wanted[axis];
        const float low = ends.min[axis], high = ends.max[axis];
        if (elastic) {
            if (place < low) place = low + rubberBand(place - low, window.size()[axis]);
            if (place > high) place = high + rubberBand(place - high, window.size()[axis]);
        } else {
            place = clamp(place, low, high);
        }
        moveTo(axis, place);
    }
    onDrag.raise(pointer);
}

void ScrollView::dragEnded(const Pointer& pointer) {
    if (!dragging) return;
    // The speed is left as it is, for `lateUpdate` to coast with.
    dragging = false;
    onEndDrag.raise(pointer);
}

bool ScrollView::wheelTurned(float notches) {
    const int axis = scrolls(1) ? 1 : 0;
    if (!scrolls(axis)) return false;
    const Rect ends = travel();
    const Pointer still;
    onBeginDrag.raise(still);
    speed[axis] = 0;
    // Away from the player shows what lies above, or to the right.
    const float step = -notches * notchLength;
    // Clamped even when elastic, so the wheel does not pull content past an end.
    moveTo(axis, clamp(position()[axis] + step, ends.min[axis], ends.max[axis]));
    onDrag.raise(still);
    onEndDrag.raise(still);
    return true;
}

void ScrollView::lateUpdate() {
    if (!content) return;
    const float seconds = Time::unscaledDeltaTime();
    if (seconds <= 0) return;
    if (dragging) {
        const Vec2 now = position();
        // At 60 frames a second this goes a sixth of the way to the newest measurement each frame,
        // so a single jerky frame does not decide the throw, and a finger held still before
        // letting go lets the speed fade.
        if (inertia) speed = lerp(speed, (now - lastPosition) / seconds, seconds * 10);
        lastPosition = now;
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (scrolls(axis)) coast(axis, seconds);
        }
        lastPosition = position();
    }
    placeThumb();
}

void ScrollView::coast(int axis, float seconds) {
    const Rect ends = travel();
    const float at = position()[axis], low = ends.min[axis], high = ends.max[axis];
    const float outside = at < low ? at - low : at > high ? at - high : 0;
    if (outside != 0 && elastic) {
        // A critically damped spring back to the end.
        const float target = at - outside, omega = 2 / springTime, x = omega * seconds;
        // Approximates exp(-x) and stays between 0 and 1 however long the frame is, which keeps
        // the spring stable. At 60 frames a second x is about 0.33 and the fade 0.72, so content
        // at rest 50 past the end moves to about 47.8.
        const float fade = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float change = at - target;
        const float kept = (speed[axis] + omega * change) * seconds;
        speed[axis] = (speed[axis] - omega * kept) * fade;
        float next = target + (change + kept) * fade;
        // The spring only creeps nearer to the end; without this cut it would go on moving the
        // content and raising events for invisible steps.
        if (std::abs(next - target) < 0.01f) {
            next = target;
            speed[axis] = 0;
        }
        moveTo(axis, next);
        return;
    }
    if (outside != 0) {
        speed[axis] = 0;
        moveTo(axis, clamp(at, low, high));
        return;
    }
    if (!inertia || speed[axis] == 0) return;
    // A power of the elapsed time makes this independent of the frame rate: at 0.135, 1000 units a
    // second fall to 135 after one second, in however many frames.
    speed[axis] *= std::pow(decelerationRate, seconds);
    if (std::abs(speed[axis]) < restingSpeed) speed[axis] = 0;
    float next = at + speed[axis] * seconds;
    // Elastic content may run past the end here with its speed kept, and the spring above catches
    // it on the next frame.
    if (!elastic) next = clamp(next, low, high);
    moveTo(axis, next);
}

void ScrollView::placeThumb() {
    if (!thumb || !content) return;
    const int axis = scrolls(1) ? 1 : 0;
    Node* parent = content->node().parent();
    const float window = parent ? rectOf(*parent).size()[axis] : rect().size()[axis];
    const float length = content->size()[axis];
    const float shown = length > 0 ? clamp01(window / length) : 1;
    const bool needed = shown < 0.999f;
    if (thumb->node().activeSelf() != needed) thumb->node().setActive(needed);
    if (!needed) return;
    // With a window of 200 onto content of 800, the thumb covers 0.25 of its track; halfway
    // through, it spans 0.375 to 0.625.
    const float start = normalized(axis) * (1 - shown);
    Vec2 low = thumb->anchorMin(), high = thumb->anchorMax();
    low[axis] = start;
    high[axis] = start + shown;
    if (low != thumb->anchorMin() || high != thumb->anchorMax()) thumb->anchors(low, high);
}

void ScrollView::onDisable() {
    Control::onDisable();
    dragging = false;
    speed = Vec2{0};
}

void ScrollView::passDown(Inherited& state) const {
    Control::passDown(state);
    // The overlap keeps any clip from further up, so a view inside another shows only what lies
    // within both.
    state.clip = state.clip.overlap(rect().screenRect());
}

}  // namespace engine::ui
