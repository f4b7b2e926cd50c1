#pragma once

// The UI as it stands, flattened in drawing order; what drawing, hit tests and inspection share.

#include <vector>

#include "engine/ui/element.h"

namespace engine::ui {

class Canvas;
class Control;

class Snapshot {
public:
    struct Entry {
        Node* node;
        /// After the node's own elements have passed theirs down.
        Inherited state;
    };

    /// Every active node under the enabled canvases, from the back to the front.
    static Snapshot take();
    /// What reaches a node from the canvases above it, not counting the node itself.
    static Inherited above(Node& node);

    const std::vector<Entry>& entries() const { return list; }
    /// The frontmost node that stops the pointer at this pixel.
    Node* hit(Vec2 pixels) const;

    static bool isLive(const Control& control);

private:
    void walk(Node& node, Inherited state, bool isRoot);

    std::vector<Entry> list;
};

/// What is drawn over the whole screen before anything passes a state down.
Inherited screenState();

}  // namespace engine::ui
