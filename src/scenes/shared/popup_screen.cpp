/*
 * Builds the message popup once, hidden, and hands its labels, button faces and a fixed set of
 * buttons to the PopupController on its canvas. The texts and button actions are left blank here,
 * so one popup can serve different messages.
 */
#include "scenes/shared/popup_screen.h"

#include "menus/navigation/popup_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

/// As many buttons as the largest popup has.
constexpr int pooledButtons = 3;
constexpr int popupSortOrder = 900;

}  // namespace

menus::PopupController& buildPopup(Node& root) {
    auto& canvas = ui::Canvas::create(root, "popup", popupSortOrder);
    auto& popup = canvas.node().add<menus::PopupController>();
    popup.yellowSprite = "kit/button_amber";
    popup.graySprite = "kit/button_steel";
    popup.otherSprite = "kit/button_video";

    auto& container = ui::addRect(canvas.node(), "container");
    container.stretch();
    popup.container = container.node();
    kit::backdrop(container.node());

    auto box = kit::dialog(container.node(), "panel", "");
    popup.titleLabel = box.title;
    popup.messageLabel = kit::paragraph(box.body, "message", "");
    auto& buttons = kit::buttonRow(box.body);
    // Each button is made hidden and with an empty action, and its check icon is only a starting
    // value. The names run from button1 to button3, the indexes in usableButtons from 0 to 2.
    for (int i = 0; i < pooledButtons; ++i) {
        auto parts = kit::button(buttons.node(), kit::icons::check, "", {});
        parts.face.node().name = fmt::format("button{}", i + 1);
        parts.face.node().setActive(false);
        popup.usableButtons.push_back(
            {parts.face.node(), parts.face, parts.label, parts.icon, parts.button});
    }

    auto& close = kit::iconButton(box.panel.node(), "close", kit::icons::close,
                                  BIND(popup, buttonCloseClicked));
    // Without this the panel's layout would place the button, not the corner offset below.
    close.rect().ignoresLayout = true;
    close.rect().place(ui::anchor::topRight, {-kit::grid::gap, -kit::grid::gap},
                       close.rect().size());
    container.node().setActive(false);
    return popup;
}

}  // namespace scenes
