#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public Component {
public:
    /// Whether a click on the toggle that is on switches it off. If not, it raises its event again.
    bool allowSwitchOff = false;

    /// None when all are off.
    Toggle* active() const;

private:
    friend class Toggle;

    Ref<Toggle> chosen;
};

class Toggle final : public Control {
public:
    /// With the new state. In a group, the toggle that goes off raises it first.
    Handlers onValueChanged;
    /// Each may be none.
    Ref<Node> shownWhenOn, shownWhenOff;

    explicit Toggle(Binding binding = {}) { onValueChanged.add(std::move(binding)); }

    bool isOn() const { return state; }
    /// Raises the event if that is a change.
    void isOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const { return siblings; }
    void group(ToggleGroup* value);

    std::vector<std::string> handlerNames() const override { return onValueChanged.names(); }

private:
    void onEnable() override;
    /// Catches up with shown nodes given after it woke.
    void lateUpdate() override { showState(); }
    void pointerClick(const Pointer& pointer) override;
    void set(bool on, bool notify);
    void showState();

    Ref<ToggleGroup> siblings;
    bool state = false;
};

}  // namespace engine::ui
