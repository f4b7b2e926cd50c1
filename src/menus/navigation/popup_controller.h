#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine::ui {
class Image;
class Sprite;
class Text;
}  // namespace engine::ui

namespace menus {

/// OTHER is the "watch a video for coins" picture, and goes with an empty label.
enum class PopupButtonColor { GRAY, YELLOW, OTHER };

struct PopupButton {
    Ref<Node> gameObject;
    Ref<ui::Image> buttonSprite;
    Ref<ui::Text> buttonLabel;
};

/// The one modal message box: call `display`, then `addButton` up to three times.
class PopupController : public SceneSingleton<PopupController> {
public:
    Ref<ui::Text> titleLabel, messageLabel;
    std::shared_ptr<const ui::Sprite> yellowSprite, graySprite, otherSprite;
    std::vector<PopupButton> usableButtons, activeButtons;
    Ref<Node> container;  // active while the popup is open

    /// Closes any popup on show; this one opens at the end of the frame.
    static void display(std::string title, std::string message);
    /// A press closes the popup, then runs `buttonDelegate`, which may be none.
    static void addButton(std::string text, std::function<void()> buttonDelegate,
                          PopupButtonColor color);
    static void hide();
    static bool isOpen();

    void buttonCloseClicked();

private:
    Routine openAtEndOfFrame(std::string title, std::string message);
};

}  // namespace menus
