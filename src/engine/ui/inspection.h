#pragma once

// What a player could see and press now, for the driver. Neither needs a GL context.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct ControlInfo {
    std::string path, handler, text;
    /// Where a tap reaches it, in pixels from the bottom left.
    Vec2 position;
};

struct TextInfo {
    std::string path, text;
    bool fits;
    /// The other visible texts, and the drawn controls, whose drawn rectangles meet this one's
    /// ink; the controls that hold this text are left out. A text's drawn rectangle is where its
    /// letters put ink, not the box that they are laid out in, so neighbours that merely share a
    /// panel do not count.
    std::vector<std::string> overlaps;
};

/// In drawing order, once for each handler.
std::vector<ControlInfo> reachableControls();
std::vector<TextInfo> visibleTexts();

}  // namespace engine::ui
