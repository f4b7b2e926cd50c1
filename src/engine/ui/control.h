#pragma once

#include "engine/input/input.h"
#include "engine/ui/binding.h"
#include "engine/ui/element.h"

namespace engine::ui {

/// Something that answers the pointer, over its own rectangle and every graphic below it. An event
/// goes to the controls of the nearest node, at or above what was hit, that takes its kind.
class Control : public Element {
public:
    /// Keys and gamepad buttons that act as a finger on its middle: whatever covers it takes the
    /// press, though only the control itself can be clicked that way.
    std::vector<Key> shortcuts;
    /// Whether it, with all below it, lightens under the mouse, dips while pressed and greys when
    /// it is not interactable.
    bool showsFeedback = true;

    /// A control that is not interactable still stops the pointer.
    bool interactable() const { return isUsable; }
    void interactable(bool on) { isUsable = on; }
    bool isPressed() const { return presses > 0; }
    bool isHovered() const { return hovered; }

    /// What a tap on it would call.
    virtual std::vector<std::string> handlerNames() const { return {}; }

protected:
    virtual bool takesPress() const { return true; }
    /// Whether a key or the pointer that was already down when it became live presses it: true of
    /// what acts for as long as it is held, as a pedal does, and never of what acts on a click.
    virtual bool takesHeldPress() const { return false; }
    /// Asked once the pointer has moved a little way from its press, in this direction.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }

    virtual void pointerDown(const Pointer&) {}
    /// Follows a `pointerDown` even if the control has been hidden since.
    virtual void pointerUp(const Pointer&) {}
    virtual void pointerClick(const Pointer&) {}
    virtual void pointerEnter(const Pointer&) {}
    virtual void pointerExit(const Pointer&) {}
    virtual void dragBegan(const Pointer&) {}
    virtual void dragged(const Pointer&) {}
    virtual void dragEnded(const Pointer&) {}
    /// False leaves the wheel to the controls above.
    virtual bool wheelTurned(float /*notches*/) { return false; }

    /// An override of these must call them.
    void onEnable() override;
    void onDisable() override;
    void passDown(Inherited& state) const override;

private:
    friend class Dispatcher;
    friend class Snapshot;

    bool isUsable = true, hovered = false;
    int presses = 0;  // the mouse and the keys that hold it
};

class Button final : public Control {
public:
    Handlers onClick;

    explicit Button(Binding binding = {}) { onClick.add(std::move(binding)); }
    std::vector<std::string> handlerNames() const override { return onClick.names(); }

private:
    void pointerClick(const Pointer& pointer) override { onClick.raise(pointer); }
};

/// Hands the raw pointer events to its handlers, as for a pedal. It takes only the kinds it has
/// handlers for, and shows no feedback unless asked.
class PointerArea final : public Control {
public:
    Handlers onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    PointerArea() { showsFeedback = false; }
    std::vector<std::string> handlerNames() const override;

private:
    bool takesPress() const override;
    bool takesHeldPress() const override { return !onDown.empty(); }
    bool takesDrag(Vec2 direction) const override;
    void pointerDown(const Pointer& pointer) override { onDown.raise(pointer); }
    void pointerUp(const Pointer& pointer) override { onUp.raise(pointer); }
    void pointerClick(const Pointer& pointer) override { onClick.raise(pointer); }
    void pointerEnter(const Pointer& pointer) override { onEnter.raise(pointer); }
    void pointerExit(const Pointer& pointer) override { onExit.raise(pointer); }
    void dragBegan(const Pointer& pointer) override { onBeginDrag.raise(pointer); }
    void dragged(const Pointer& pointer) override { onDrag.raise(pointer); }
    void dragEnded(const Pointer& pointer) override { onEndDrag.raise(pointer); }
};

/// Whether the mouse is over anything of the UI that stops it.
bool isPointerOverUi();
/// The topmost node that stops a pointer at this pixel; none if there is none.
Node* hitTest(Vec2 pixels);
/// Clicks the nearest control at or above the node, whatever covers it.
void sendClick(Node& node);
/// The node of the control that was last pressed.
Node* selectedNode();

}  // namespace engine::ui
