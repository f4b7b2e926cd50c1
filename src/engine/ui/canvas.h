#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// The root of a tree of UI, drawn over the 3D scene: 720 units high and as wide as the window's
/// shape makes it. A UI node's world position is in those units from the middle of the screen, so
/// nodes above a canvas must not be moved. A canvas inside another keeps its own rectangle, and
/// only lifts what is below it to its own sort order.
class Canvas final : public Element {
public:
    static constexpr float height = 720;

    /// Higher ones are drawn later and hit first; equals go by when they were enabled.
    int sortOrder = 0;

    /// A new child node with a canvas that has its size at once.
    static Canvas& create(Node& parent, std::string name, int sortOrder = 0);

    static Vec2 size();
    static float pixelsPerUnit();
    /// Pixels count from the bottom left.
    static Vec2 worldToScreen(Vec3 world);
    static Vec3 screenToWorld(Vec2 pixels);

    /// The enabled canvases, from the back to the front.
    static std::vector<Canvas*> all();
    /// For the engine: follows a change of the screen's size.
    static void fitAllToScreen();

private:
    void onEnable() override;
    void onDisable() override;
    void fitToScreen();

    std::uint64_t enabledAt = 0;  // a count of enablings, for the order among equals
};

}  // namespace engine::ui
