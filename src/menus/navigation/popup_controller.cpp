/*
 * Runs a scene's message box from a fixed pool of buttons. `display` clears the box at once but
 * opens it only at the end of the frame, so the caller can hand out buttons with `addButton`
 * before anything shows. A button moves from `usableButtons` to `activeButtons` when given out and
 * returns in `hide`, where a press and the close button both lead. With no instance in the scene,
 * the static calls do nothing and `isOpen` says false.
 */
#include "menus/navigation/popup_controller.h"

#include "app/game_colors.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace menus {
namespace {

// Material icons: a tick for going ahead, a cross for leaving it, a film for a video.
constexpr const char* yellowIcon = "\ue5ca";
constexpr const char* grayIcon = "\ue5cd";
constexpr const char* otherIcon = "\ue04a";

}  // namespace

// Call it before the `addButton` calls of the same popup: the `hide` here takes back buttons
// already given out.
void PopupController::display(std::string title, std::string message) {
    hide();
    const Ref<PopupController> popup = instance();
    if (!popup) return;
    popup->startRoutine(popup->openAtEndOfFrame(std::move(title), std::move(message)));
}

// Takes its strings by value, so the routine owns them across the wait.
Routine PopupController::openAtEndOfFrame(std::string title, std::string message) {
    co_await endOfFrame();
    container->setActive(true);
    titleLabel->text(std::move(title));
    messageLabel->text(std::move(message));
    app::playMenuSound(app::AudioType::UI_POPUP);
}

// Throws std::logic_error when the pool has run out.
void PopupController::addButton(std::string text, std::function<void()> buttonDelegate,
                                PopupButtonColor color) {
    const Ref<PopupController> popup = instance();
    if (!popup) return;
    if (popup->usableButtons.empty()) {
        throw std::logic_error("the popup has no free button left");
    }
    PopupButton button = popup->usableButtons.front();
    popup->usableButtons.erase(popup->usableButtons.begin());
    popup->activeButtons.push_back(button);

    button.buttonLabel->text(std::move(text));
    button.gameObject->setActive(true);
    // Buttons return to the back of the pool, so its order changes with use; moving each to the
    // end keeps them in the order of the calls.
    button.gameObject->setAsLastSibling();
    button.button->onClick.add({"PopupController.button", [action = std::move(buttonDelegate)] {
                                    app::playMenuSound(app::AudioType::UI_CLICK);
                                    // Closing comes first, so an action that calls `display` does
                                    // not have its own popup closed again.
                                    hide();
                                    if (action) action();
                                }});
    // A pooled button may still be Simple from an earlier use as OTHER.
    button.buttonSprite->type = ui::ImageType::Sliced;
    popup->style(button, color);
}

void PopupController::style(PopupButton& button, PopupButtonColor color) const {
    switch (color) {
        case PopupButtonColor::GRAY:
            button.buttonSprite->sprite(graySprite);
            button.buttonLabel->color(app::GameColors::popupButtonGray);
            button.buttonIcon->text(grayIcon);
            break;
        case PopupButtonColor::YELLOW:
            button.buttonSprite->sprite(yellowSprite);
            button.buttonLabel->color(app::GameColors::popupButtonYellow);
            button.buttonIcon->text(yellowIcon);
            break;
        case PopupButtonColor::OTHER:
            button.buttonSprite->sprite(otherSprite);
            button.buttonSprite->type = ui::ImageType::Simple;
            button.buttonLabel->color(colors::black);
            button.buttonIcon->text(otherIcon);
            break;
    }
    // Runs after the switch because the icon copies the label colour chosen there.
    button.buttonIcon->color(button.buttonLabel->color());
}

// Clears the press handlers too, or a reused button would also run its former action.
void PopupController::hide() {
    const Ref<PopupController> popup = instance();
    if (!popup) return;
    popup->container->setActive(false);
    for (PopupButton& button : popup->activeButtons) {
        button.button->onClick.clear();
        button.gameObject->setActive(false);
        popup->usableButtons.push_back(button);
    }
    popup->activeButtons.clear();
    services::QVGameSdkManager::Instance().HideBannerAd("");
}

// Still false between `display` and the end of that frame.
bool PopupController::isOpen() {
    const Ref<PopupController> popup = instance();
    return popup && popup->container->activeSelf();
}

void PopupController::buttonCloseClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    hide();
}

}  // namespace menus
