#pragma once

#include <array>
#include <string>

#include "engine/prelude.h"
#include "engine/ui/binding.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace menus {

/// Darkens the screen but for a circle round one control, which shrinks onto it, with a box of
/// text beside it. A tap inside the circle closes it and goes on to the control; any other is
/// swallowed.
class HighlightController : public SceneSingleton<HighlightController> {
public:
    Ref<Node> container;          // active while open
    Ref<ui::RectTransform> hole;  // the dark picture with its clear circle, an eighth of its side
    std::array<Ref<ui::RectTransform>, 4> shades;  // the dark round it: left, right, below, above
    Ref<Node> boxGO, arrowTLGO, arrowTRGO, arrowBLGO, arrowBRGO;
    Ref<ui::RectTransform> box;
    Ref<ui::Text> title, description;

    static inline Static<Ref<Node>> target;
    static inline Static<Vec2> targetPosition;  // pixels from the bottom left
    static inline Static<float> targetRadius;   // pixels

    static void show(Node& target, float radius, std::string title, std::string description);
    void hide();
    static bool isOpen();
    /// A tap on the dark.
    void click(const ui::Pointer& pData);

private:
    Routine spotlight(float radius, std::string titleText, std::string descriptionText);
    void placeCircle(float radiusPixels);
    void placeBox(Vec2 at, float radius);
};

/// Lerp of the quarter sine: fast at first, settling at the end.
float sinLerp(float start, float end, float value);

}  // namespace menus
