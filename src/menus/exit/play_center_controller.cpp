/*
 * Shows the game services panel and keeps its buttons in step with the sign-in state. That state
 * is ApplicationController::isLoggedIn, shared with the rest of the game: the plug-in's success
 * and failure events change it here, then updateButtons redraws and userProfileChanged tells the
 * others. The handlers are connected in onEnable, so they work whether or not the panel's
 * container is shown.
 */
#include "menus/exit/play_center_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/ui/ui.h"
#include "services/bridge/vantorel_manager.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController;

void click() {
    app::playMenuSound(app::AudioType::UI_CLICK);
}

}  // namespace

void PlayCenterController::onEnable() {
    listen(services::VantorelManager::authenticationSucceededEvent,
           &PlayCenterController::authenticationSucceeded);
    listen(services::VantorelManager::authenticationFailedEvent,
           &PlayCenterController::authenticationFailed);
    listen(services::VantorelManager::userSignedOutEvent,
           &PlayCenterController::buttonSignoutClicked);
}

bool PlayCenterController::isOpen() {
    const auto panel = instance();
    return panel && panel->container && panel->container->activeSelf();
}

// The buttons are brought up to date before the container appears, so the panel doesn't open with
// an old state.
void PlayCenterController::display() {
    const auto panel = instance();
    if (!panel) return;
    panel->updateButtons();
    panel->container->setActive(true);
}

void PlayCenterController::hide() {
    if (container) container->setActive(false);
}

void PlayCenterController::buttonCloseClicked() {
    click();
    hide();
}

// Reads the shared flag afresh and may be called at any time, as parts that aren't set are
// skipped. Signed out, the login button shows and the leaderboard, achievement and mission buttons
// stay visible but can't be pressed.
void PlayCenterController::updateButtons() {
    if (loginLabel) loginLabel->term("signin");
    if (logedLabel) logedLabel->term("signout");
    const bool signedIn = ApplicationController::isLoggedIn;
    if (signoutIconGO) signoutIconGO->setActive(signedIn);
    if (loginButtonGO) loginButtonGO->setActive(!signedIn);
    for (ui::Button* button :
         {leaderbordButton.get(), achievementButton.get(), missionButton.get()}) {
        if (button) button->interactable(signedIn);
    }
}

// The flag is set before the buttons and the profile event, so whoever reads it in response finds
// the new value. Success also withdraws a stored refusal.
void PlayCenterController::authenticationSucceeded(const std::string&) {
    ApplicationController::isLoggedIn = true;
    DataController::rejectedSignIn(false);
    updateButtons();
    ApplicationController::userProfileChanged();
}

void PlayCenterController::authenticationFailed(int) {
    // A failure counts when it ends a sign-in. While already signed out it changes nothing: no
    // refusal is stored and no profile event is sent.
    if (!ApplicationController::isLoggedIn) return;
    Log::info("auth_fail");
    ApplicationController::isLoggedIn = false;
    DataController::rejectedSignIn(true);
    updateButtons();
    ApplicationController::userProfileChanged();
}

void PlayCenterController::buttonLoginClicked() {
    click();
}
void PlayCenterController::buttonSignoutClicked() {
    click();
}
void PlayCenterController::buttonHighScoresClicked() {
    click();
}
void PlayCenterController::buttonAchievementsClicked() {
    click();
}

void PlayCenterController::buttonQuestsClicked() {
    click();
    // Records when the quests button was last pressed.
    DataController::featureUsageQuests(app::Utilities::currentTimestamp());
}

}  // namespace menus
