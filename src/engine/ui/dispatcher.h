#pragma once

// Hands the frame's pointer, wheel and shortcut keys to the controls.

namespace engine {
class Node;
}

namespace engine::ui {

class Control;
struct Pointer;

class Dispatcher {
public:
    /// For the engine, right after the input of the frame has come in.
    static void frame();

    /// The nearest live control at or above the node that takes a press, interactable or not.
    static Control* pressTarget(Node* node);
    /// Whether it and every group above it is interactable.
    static bool isUsable(const Control& control);
    static void click(Control& control, const Pointer& pointer);

private:
    class Frame;
};

}  // namespace engine::ui
