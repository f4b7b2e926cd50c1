#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace menus {

/// OTHER is the "watch a video for coins" picture, and goes with an empty label.
NAMED_ENUM(PopupButtonColor, GRAY, YELLOW, OTHER)

/// One button of the popup's pool.
struct PopupButton {
    Ref<Node> gameObject;
    Ref<ui::Image> buttonSprite;
    Ref<ui::Text> buttonLabel, buttonIcon;
    Ref<ui::Button> button;
};

/// The one modal message box of a scene: call `display`, then `addButton` up to three times.
class PopupController : public SceneSingleton<PopupController> {
public:
    Ref<ui::Text> titleLabel, messageLabel;
    ui::Sprite yellowSprite, graySprite, otherSprite;
    std::vector<PopupButton> usableButtons, activeButtons;
    Ref<Node> container;  // active while the popup is open

    /// Closes any popup on show; this one opens at the end of the frame.
    static void display(std::string title, std::string message);
    /// A press closes the popup, then runs `buttonDelegate`, which may be none. Any colour but the
    /// three leaves the button's look as the pool had it.
    static void addButton(std::string text, std::function<void()> buttonDelegate,
                          PopupButtonColor color);
    static void hide();
    static bool isOpen();

    void buttonCloseClicked();

private:
    Routine openAtEndOfFrame(std::string title, std::string message);
    void style(PopupButton& button, PopupButtonColor color) const;
};

}  // namespace menus
