/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and the handle.
 * Pressing and dragging turn the pointer's place along the track into a value, which goes through
 * the `value` setter and so raises the event only on a change.
 */
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

void placeAt(RectTransform& rect, float fraction, bool both) {
    Vec2 low = rect.anchorMin(), high = rect.anchorMax();
    high.x = fraction;
    if (both) low.x = fraction;
    if (low != rect.anchorMin() || high != rect.anchorMax()) rect.anchors(low, high);
}

}  // namespace

void Slider::value(float wanted) {
    const float before = current;
    setValueWithoutNotify(wanted);
    if (current != before) onValueChanged.raise(current);
}

void Slider::setValueWithoutNotify(float wanted) {
    wanted = clamp(wanted, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) wanted = float(roundToInt(wanted));
    current = wanted;
    if (fillRect) placeAt(*fillRect, normalizedValue(), false);
    if (handleRect) placeAt(*handleRect, normalizedValue(), true);
}

void Slider::onEnable() {
    Control::onEnable();
    // Fits the value to the range and moves the parts to match, without raising the event.
    setValueWithoutNotify(current);
}

void Slider::passDown(Inherited& state) const {
    Control::passDown(state);
}

void Slider::dragged(const Pointer& pointer) {
    RectTransform* track = nullptr;
    if (handleRect && handleRect->node().parent()) {
        track = &rectOf(*handleRect->node().parent());
    } else if (fillRect && fillRect->node().parent()) {
        track = &rectOf(*fillRect->node().parent());
    } else {
        track = &rect();
    }
    const auto local = track->screenToLocal(pointer.position);
    if (!local) return;
    const Rect along = track->rect();
    // On a track from -100 to 100, a pointer at 45 is 0.725 along, so a range of 0 to 10 gives
    // 7.25, or 7 in whole numbers. Places beyond the track end up within the range through
    // `value`.
    value(lerp(minValue, maxValue, inverseLerp(along.min.x, along.max.x, local->x)));
}

}  // namespace engine::ui
