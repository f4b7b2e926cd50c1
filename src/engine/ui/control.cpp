/*
 * Turns the frame's pointer events, wheel and keys into calls on controls. `PointerState` lasts
 * from frame to frame and remembers what is hovered, pressed and dragged, while a `Frame` lives
 * for one frame and shares one snapshot of the UI among its steps. Pointer events go first, each
 * updating the hover before its press, move or release; then come the wheel, the shortcuts and
 * finally controls waiting for a key or pointer already held. A `pointerDown` raises the control's
 * count of presses, and `letGo` lowers it again with the matching `pointerUp`.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dispatcher.h"
#include "engine/ui/input_field.h"
#include "engine/ui/snapshot.h"

namespace engine::ui {
namespace {

/// In canvas units, the way the pointer goes from its press before it drags.
constexpr float dragThreshold = 8;

// `owner` has the shortcut; `target` is what its middle led to, which may be a control covering
// it, or null if nothing could be pressed. The pointer is kept so that the release reports the
// same place as the press.
struct KeyPress {
    Key key;
    Ref<Control> owner, target;
    Pointer pointer;
};

// `pressedHit` is the node under the press, kept even if no control took it, because a drag is
// looked for from there. `dragTried` limits that search to one per press.
struct PointerState {
    bool isDown = false, dragTried = false, mayClick = false;
    Ref<Node> pressedHit;
    Ref<Control> pressed, dragging;
    std::vector<Ref<Control>> hovered;
    Pointer pointer;
    std::vector<KeyPress> keys;
    Ref<Node> selected;
};

Static<PointerState> pointerState;
/// Every live control, so that a held key or pointer finds one that has just become live.
Static<std::vector<Ref<Control>>> liveControls;

// Goes from the node up to the root and returns the first live control that `wanted` accepts. A
// `wanted` that does work and returns false visits them all, which `hover` and `turnWheel` build
// on.
template <class Wanted>
Control* nearest(Node* from, Wanted wanted) {
    for (Node* node = from; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->isActiveAndEnabled() && wanted(*control)) return control;
        }
    }
    return nullptr;
}

}  // namespace

void Control::onEnable() {
    liveControls->emplace_back(this);
}

// The count of presses stays as it is: a press still under way is let go later, and that lowers
// it.
void Control::onDisable() {
    hovered = false;
    std::erase_if(*liveControls,
                  [this](const Ref<Control>& each) { return !each || each == this; });
}

// Not being interactable wins over a press, and a press over hovering. The squeeze multiplies, so
// a pressed control inside another pressed one is drawn at 0.96 * 0.96, about 0.92.
void Control::passDown(Inherited& state) const {
    if (!showsFeedback) return;
    if (!isUsable || !state.interactable) {
        state.greyscale = true;
        state.tint = state.tint.shaded(0.8f);
    } else if (presses > 0) {
        state.squeeze *= 0.96f;
        state.squeezeCenter = rect().screenRect().center();
        state.tint = state.tint.shaded(0.85f);
    } else if (hovered) {
        state.tint = state.tint.shaded(1.15f);
    }
}

std::vector<std::string> PointerArea::handlerNames() const {
    std::vector<std::string> names;
    for (const Handlers* each :
         {&onClick, &onDown, &onUp, &onEnter, &onExit, &onBeginDrag, &onDrag, &onEndDrag}) {
        for (std::string& name : each->names()) {
            // One method may handle several events; it is named once, at its first place.
            if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
        }
    }
    return names;
}

// Handlers for entering, leaving or dragging do not count, so a press goes on to the controls
// above an area that has only those.
bool PointerArea::takesPress() const {
    return !onDown.empty() || !onUp.empty() || !onClick.empty();
}

bool PointerArea::takesDrag(Vec2) const {
    return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty();
}

// Any enabled group up to the root can switch it off; a control above that is not interactable
// does not.
bool Dispatcher::isUsable(const Control& control) {
    if (!control.isUsable) return false;
    for (Node* node = &control.node(); node; node = node->parent()) {
        for (const auto& component : node->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.get());
            if (group && group->isActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

// Does not ask whether the control is usable. Callers check that afterwards, so an unusable
// control swallows the press instead of leaving it to one above.
Control* Dispatcher::pressTarget(Node* node) {
    return nearest(node, [](const Control& control) { return control.takesPress(); });
}

class Dispatcher::Frame {
public:
    void run() {
        for (const PointerEvent& event : Input::pointerEvents()) {
            Pointer& pointer = state().pointer;
            pointer.delta = event.position - pointer.position;
            pointer.position = event.position;
            hover();
            switch (event.phase) {
                case PointerEvent::Phase::Down: press(); break;
                case PointerEvent::Phase::Move: move(); break;
                case PointerEvent::Phase::Up: release(); break;
            }
        }
        if (Input::wheel() != 0) turnWheel(Input::wheel());
        pressKeys();
        pressHeld();
    }

private:
    static PointerState& state() { return *pointerState; }

    // Taken when first needed and kept for the frame. A node shown by a handler after that is not
    // in it until the next frame, while `hit` does notice components disabled since.
    const Snapshot& snapshot() {
        if (!taken) taken = Snapshot::take();
        return *taken;
    }

    // Every control from the hit node up to the root counts as hovered, so moving from a button to
    // its neighbour leaves their common parents alone. Exits are called before enters.
    void hover() {
        std::vector<Ref<Control>> now;
        nearest(snapshot().hit(state().pointer.position), [&](Control& control) {
            now.emplace_back(&control);
            return false;
        });
        for (const Ref<Control>& was : state().hovered) {
            if (was && std::ranges::find(now, was) == now.end()) {
                was->hovered = false;
                was->pointerExit(state().pointer);
            }
        }
        for (const Ref<Control>& is : now) {
            if (std::ranges::find(state().hovered, is) == state().hovered.end()) {
                is->hovered = true;
                is->pointerEnter(state().pointer);
            }
        }
        state().hovered = std::move(now);
    }

    void press() {
        PointerState& s = state();
        s.pointer.pressPosition = s.pointer.position;
        s.pointer.delta = Vec2{0};
        Node* hit = snapshot().hit(s.pointer.position);
        Control* target = Dispatcher::pressTarget(hit);
        if (target && !Dispatcher::isUsable(*target)) target = nullptr;
        // Pressing anything but the focused field ends its edit, also when the press meets nothing
        // usable.
        if (InputField* field = InputField::focused(); field && field != target) field->endEdit();
        // Set even without a target: a drag may still start from `pressedHit`, and `pressHeld` may
        // find a control later.
        s.isDown = true;
        s.dragTried = false;
        s.mayClick = target != nullptr;
        s.pressedHit = hit;
        s.pressed = target;
        s.dragging = nullptr;
        if (!target) return;
        s.selected = &target->node();
        // Raised before the call, so that a handler already sees `isPressed`.
        ++target->presses;
        target->pointerDown(s.pointer);
    }

    void move() {
        PointerState& s = state();
        if (!s.isDown) return;
        const Vec2 travel = s.pointer.position - s.pointer.pressPosition;
        if (!s.dragging && !s.dragTried &&
            glm::length(travel) >= dragThreshold * Canvas::pixelsPerUnit()) {
            s.dragTried = true;
            const Vec2 direction = glm::normalize(travel);
            Control* target = nearest(s.pressedHit.get(), [&](const Control& control) {
                return control.takesDrag(direction) && Dispatcher::isUsable(control);
            });
            if (target) {
                s.dragging = target;
                // When another control takes the drag, say a list around a button, the button is
                // let go without a click. A control that takes its own drag stays pressed and can
                // still be clicked.
                if (s.pressed && s.pressed != target) {
                    letGo(*s.pressed, s.pointer);
                    s.pressed = nullptr;
                    s.mayClick = false;
                }
                target->dragBegan(s.pointer);
            }
        }
        if (s.dragging) s.dragging->dragged(s.pointer);
    }

    // The order is the end of the drag, then `pointerUp`, then the click.
    void release() {
        PointerState& s = state();
        if (!s.isDown) return;
        s.isDown = false;
        if (Control* dragging = s.dragging) dragging->dragEnded(s.pointer);
        s.dragging = nullptr;
        if (Control* pressed = s.pressed) {
            letGo(*pressed, s.pointer);
            Node* hit = snapshot().hit(s.pointer.position);
            // Asked after `letGo`, since `pointerUp` may have hidden the control. The pointer must
            // also still be over the pressed control or something below it.
            if (s.mayClick && hit && pressed->isActiveAndEnabled() &&
                hit->isUnder(pressed->node())) {
                pressed->pointerClick(s.pointer);
            }
        }
        s.pressed = nullptr;
    }

    // The pointer and keys share the count: with both on a control it is 2, and letting go of one
    // leaves it pressed. `pointerUp` is called for each.
    static void letGo(Control& control, const Pointer& pointer) {
        control.presses = std::max(0, control.presses - 1);
        control.pointerUp(pointer);
    }

    void turnWheel(float notches) {
        nearest(snapshot().hit(Input::pointerPosition()), [&](Control& control) {
            // An unusable control is not asked, and the wheel goes on to those above it.
            return Dispatcher::isUsable(control) && control.wheelTurned(notches);
        });
    }

    void pressKeys() {
        PointerState& s = state();
        // Presses that are over end before new ones start. The index stays put after an erase,
        // because the next entry has moved into its place.
        for (std::size_t i = 0; i < s.keys.size();) {
            KeyPress& held = s.keys[i];
            if (Input::isHeld(held.key) && held.owner && held.owner->isActiveAndEnabled()) {
                ++i;
                continue;
            }
            endKey(held);
            s.keys.erase(s.keys.begin() + std::ptrdiff_t(i));
        }
        bool anyPressed = false;
        for (int key = 0; key < int(Key::Count); ++key) anyPressed |= Input::wasPressed(Key(key));
        // Spares the snapshot on frames without a new key.
        if (!anyPressed) return;
        for (const Snapshot::Entry& entry : snapshot().entries()) {
            for (const auto& component : entry.node->components()) {
                auto* control = dynamic_cast<Control*>(component.get());
                if (control && control->isActiveAndEnabled()) startKeys(*control);
            }
        }
    }

    void startKeys(Control& owner) {
        PointerState& s = state();
        for (const Key key : owner.shortcuts) {
            if (!Input::wasPressed(key)) continue;
            // A key pressed again while its earlier press is still recorded must not count twice.
            const bool already = std::ranges::any_of(s.keys, [&](const KeyPress& held) {
                return held.key == key && held.owner == &owner;
            });
            if (already) continue;
            const Vec2 middle = owner.rect().screenRect().center();
            KeyPress held{key, &owner, nullptr, {middle, middle, Vec2{0}}};
            Control* target = Dispatcher::pressTarget(snapshot().hit(middle));
            if (target && Dispatcher::isUsable(*target)) {
                held.target = target;
                s.selected = &target->node();
                ++target->presses;
                target->pointerDown(held.pointer);
            }
            // Recorded even without a target, which is how `keyIsWaiting` knows that the key may
            // still press something.
            s.keys.push_back(held);
            // A tap that came and went within the frame still presses and lets go.
            if (!Input::isHeld(key)) {
                endKey(s.keys.back());
                s.keys.pop_back();
            }
        }
    }

    /// A key or the pointer held down since before a control was live, or while something lay
    /// over it, presses it once it can be reached, if it acts while held. The UI is looked at only
    /// when there is such a control, so that holding a key allocates nothing.
    void pressHeld() {
        if (!std::ranges::any_of(*liveControls, [&](const Ref<Control>& each) {
                return each && isWaiting(*each);
            })) {
            return;
        }
        // A handler may show or hide controls.
        for (std::size_t i = 0; i < liveControls->size(); ++i) {
            Control* control = (*liveControls)[i].get();
            if (control && isWaiting(*control)) pressWaiting(*control);
        }
    }

    // The pointer is down but holds nothing: no drag, and what it pressed, if anything, is no
    // longer live.
    static bool pointerIsFree() {
        const PointerState& s = state();
        return s.isDown && !s.dragging && !(s.pressed && s.pressed->isActiveAndEnabled());
    }

    static KeyPress* keyPress(Key key, const Control& owner) {
        for (KeyPress& held : state().keys) {
            if (held.key == key && held.owner == &owner) return &held;
        }
        return nullptr;
    }

    // A key whose press went to a covering control has a target, so it is not waiting.
    static bool keyIsWaiting(Key key, const Control& owner) {
        if (!Input::isHeld(key)) return false;
        const KeyPress* held = keyPress(key, owner);
        return !held || !held->target;
    }

    // Uses only rectangles and key states, without a snapshot, so it may say yes for a covered
    // control; `pressWaiting` then finds out.
    static bool isWaiting(const Control& control) {
        if (!control.isActiveAndEnabled() || !control.takesHeldPress()) return false;
        if (pointerIsFree() && control.rect().screenRect().contains(state().pointer.position)) {
            return true;
        }
        return std::ranges::any_of(control.shortcuts,
                                   [&](Key key) { return keyIsWaiting(key, control); });
    }

    void pressWaiting(Control& control) {
        PointerState& s = state();
        for (const Key key : control.shortcuts) {
            if (!keyIsWaiting(key, control)) continue;
            const Vec2 middle = control.rect().screenRect().center();
            // Unlike in `startKeys`, the press must reach this very control; if something covers
            // it, the key goes on waiting.
            if (Dispatcher::pressTarget(snapshot().hit(middle)) != &control ||
                !Dispatcher::isUsable(control)) {
                continue;
            }
            KeyPress* held = keyPress(key, control);
            if (!held) held = &s.keys.emplace_back(KeyPress{key, &control, nullptr, {}});
            held->target = &control;
            held->pointer = {middle, middle, Vec2{0}};
            ++control.presses;
            control.pointerDown(held->pointer);
        }
        if (!pointerIsFree()) return;
        Node* hit = snapshot().hit(s.pointer.position);
        // This may be another control than the one passed in, as long as it acts while held.
        Control* target = Dispatcher::pressTarget(hit);
        if (!target || !target->takesHeldPress() || !Dispatcher::isUsable(*target)) return;
        // The control that went away gets its `pointerUp` now, because `release` will only know
        // the new one.
        if (Control* gone = s.pressed) letGo(*gone, s.pointer);
        // The distance to a drag counts from here, not from the original press.
        s.pointer.pressPosition = s.pointer.position;
        s.dragTried = false;
        s.pressedHit = hit;
        s.pressed = target;
        s.mayClick = false;  // it was pressed on something else
        s.selected = &target->node();
        ++target->presses;
        target->pointerDown(s.pointer);
    }

    static void endKey(KeyPress& held) {
        Control* target = held.target;
        if (!target) return;
        letGo(*target, held.pointer);
        // If a popup covered the owner, the popup's control got the press and release but is not
        // clicked. The owner must also still be live after its `pointerUp`.
        if (target == held.owner.get() && target->isActiveAndEnabled()) {
            target->pointerClick(held.pointer);
        }
    }

    std::optional<Snapshot> taken;
};

void Dispatcher::click(Control& control, const Pointer& pointer) {
    control.pointerClick(pointer);
}

// Canvases are fitted first, so that hits are tested against the current screen size.
void Dispatcher::frame() {
    Canvas::fitAllToScreen();
    Frame{}.run();
}

bool isPointerOverUi() {
    return hitTest(Input::pointerPosition()) != nullptr;
}

// Walks the whole UI on each call, and so sees changes that handlers have made within the frame.
Node* hitTest(Vec2 pixels) {
    return Snapshot::take().hit(pixels);
}

// Calls only `pointerClick`, with no press or release around it. Does nothing if no live control
// is found.
void sendClick(Node& node) {
    Control* control = nearest(&node, [](const Control&) { return true; });
    if (!control) return;
    const Vec2 middle = control->rect().screenRect().center();
    pointerState->selected = &control->node();
    Dispatcher::click(*control, {middle, middle, Vec2{0}});
}

// Shortcuts and `sendClick` set it too; a press that meets no usable control leaves it as it was.
Node* selectedNode() {
    return pointerState->selected.get();
}

}  // namespace engine::ui
