/*
 * Keeps a toggle's state, its shown nodes and its group's `chosen` in step, with `set` making each
 * change of state.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

Toggle* ToggleGroup::active() const {
    return chosen && chosen->isOn() ? chosen.get() : nullptr;
}

void Toggle::group(ToggleGroup* value) {
    if (siblings && siblings->chosen == this) siblings->chosen = nullptr;
    siblings = value;
    if (siblings && state) {
        if (Toggle* other = siblings->active(); other && other != this) {
            // Joining while on switches off the group's current toggle, and its event is raised.
            other->set(false, true);
        }
        siblings->chosen = this;
    }
}

void Toggle::onEnable() {
    Control::onEnable();
    showState();
}

void Toggle::pointerClick(const Pointer&) {
    if (state && siblings && !siblings->allowSwitchOff) {
        onValueChanged.raise(true);
        return;
    }
    isOn(!state);
}

void Toggle::set(bool on, bool notify) {
    if (on == state) return;
    if (on && siblings) {
        Toggle* other = siblings->active();
        // Comes first, so the other's `set` leaves `chosen` alone. While its handlers run,
        // `active` gives none, as this toggle is not yet on.
        siblings->chosen = this;
        if (other && other != this) other->set(false, notify);
    }
    state = on;
    if (!on && siblings && siblings->chosen == this) siblings->chosen = nullptr;
    showState();
    if (notify) onValueChanged.raise(on);
}

void Toggle::showState() {
    if (shownWhenOn) shownWhenOn->setActive(state);
    if (shownWhenOff) shownWhenOff->setActive(!state);
}

}  // namespace engine::ui
