#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Picks a number by dragging from the left to the right.
class Slider final : public Control {
public:
    Handlers onValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// The fill's right anchor and both of the handle's follow the value across their parents, and
    /// the handle's parent is the track that the pointer moves along. Each may be none.
    Ref<RectTransform> fillRect, handleRect;

    explicit Slider(Binding binding = {}) { onValueChanged.add(std::move(binding)); }

    float value() const { return current; }
    /// Kept within the range; raises the event if that is a change.
    void value(float wanted);
    void setValueWithoutNotify(float wanted);
    float normalizedValue() const { return inverseLerp(minValue, maxValue, current); }

    std::vector<std::string> handlerNames() const override { return onValueChanged.names(); }

private:
    void onEnable() override;
    void passDown(Inherited& state) const override;
    bool takesDrag(Vec2) const override { return true; }
    void pointerDown(const Pointer& pointer) override { dragged(pointer); }
    void dragged(const Pointer& pointer) override;

    float current = 0;
};

}  // namespace engine::ui
