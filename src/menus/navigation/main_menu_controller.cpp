/*
 * Keeps the home screen's mode buttons in step with the player's level, paints the garage buttons
 * and picks the mode the trainer points at. The level limits are plain fields, which start may set
 * to zero; the locks, the trainer's choice and the message on a pressed lock all read them. The
 * locks are redrawn on enabling, on starting and when the level changes, through lockModes and
 * SetMenuButtonState.
 */
#include "menus/navigation/main_menu_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/trainer_controller.h"
#include "services/analytics/analytics.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_utils.h"

namespace menus {

void MainMenuController::start() {
    // Players whose first launch was on build 144 or lower get limits of zero, so a level of zero
    // or more opens each mode. The locks are drawn again afterwards, as they depend on the limits
    // just changed.
    if (app::ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        missionsModeUnlockLevel = policeModeUnlockLevel = freeModeUnlockLevel =
            onlineModeUnlockLevel = dailyRaceModeUnlockLevel = customModeUnlockLevel = 0;
    }
    lockModes();
}

/// At once, for a menu that opens on the map after a race, before the home is ever shown.
void MainMenuController::awake() {
    colourGarageButtons();
}

void MainMenuController::colourGarageButtons() {
    const bool orange = services::Analytics::GetGroupForABTest("mainMenuButtonColors") == 1;
    const std::pair<ui::Image*, const ui::Sprite*> buttons[] = {
        {garageBG.get(), orange ? &abGaragaBgOrange : &abGarageBgGray},
        {mapGarage.get(), orange ? &abMapGarageBgOrange : &abMapGarageBgGray}};
    for (const auto& [face, look] : buttons) {
        // Either picture may be unset, and then the other is still painted.
        if (!face) continue;
        face->sprite(*look);
        for (ui::Text* text : face->node().getAllInChildren<ui::Text>()) {
            text->color(orange ? abOrangeInk : abGrayInk);
        }
    }
}

void MainMenuController::onEnable() {
    if (mainPlay) mainPlay->setActive(engine::Prefs::getString("LeadLevel", "") != "noviceGuide");
    if (auto* guide = modes::newTrainerController::Instanct()) guide->StartEvent("Maingarage");
    lockModes();
    askTrainer();
    // A level gained while the home is up takes its locks away at once.
    listen(app::DataController::levelChanged, &MainMenuController::lockModes);
    services::QVGameSdkManager::Instance().HideBannerAd("");
    services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Mode", 7);
}

// The rows stand in order of priority: the first one wanted is shown and the rest wait for a later
// call. Clearing guideAsked first means it only ever tells of the latest call, also when nothing
// is shown.
void MainMenuController::askTrainer() {
    guideAsked.reset();
    using app::DataController, app::TrainingTypes;
    const float level = DataController::level();
    // Enabling can happen with another screen in front, and then no guide is shown.
    const bool home = *MenuController::menuState == app::MenuState::PLAYNOWSCREEN;
    const bool online = app::ApplicationController::instance()->syncedData.multiplayerEnabled;
    const struct {
        TrainingTypes occasion;
        const Ref<Node>& button;
        bool wanted;
    } guides[] = {
        {TrainingTypes::CaseOpen, caseOpenIcon,
         DataController::shouldDisplayTrainerForCaseOpen() && DataController::playCount() >= 4},
        {TrainingTypes::OnlineMode, btnOnlineRaces,
         DataController::shouldDisplayTrainerForOnlineMode() &&
             level >= float(onlineModeUnlockLevel) && online},
        {TrainingTypes::FreeMode, btnFreeRide,
         DataController::shouldDisplayTrainerForFreeMode() && level >= float(freeModeUnlockLevel)},
        {TrainingTypes::CustomizableMode, btnCustomRace,
         DataController::shouldDisplayTrainerForCustomizableMode() &&
             level >= float(customModeUnlockLevel)},
        {TrainingTypes::PoliceMode, btnPolice,
         DataController::shouldDisplayTrainerForPoliceMode() &&
             level >= float(policeModeUnlockLevel)},
    };
    for (const auto& guide : guides) {
        if (!home || !guide.wanted) continue;
        modes::TrainerController::display(guide.occasion, guide.button.get(), 60, true, 0);
        guideAsked = guide.occasion;
        return;
    }
}

// The level is a float and is not rounded: at 6.9 the missions (3) and police (5) are open, while
// free ride (7) stays locked until 7.0.
void MainMenuController::lockModes() {
    const float level = app::DataController::level();
    const std::pair<Ref<Node>*, int> modes[] = {
        {&btnMissions, missionsModeUnlockLevel},    {&btnPolice, policeModeUnlockLevel},
        {&btnDailyRaces, dailyRaceModeUnlockLevel}, {&btnFreeRide, freeModeUnlockLevel},
        {&btnOnlineRaces, onlineModeUnlockLevel},   {&btnCustomRace, customModeUnlockLevel}};
    for (const auto& [button, unlock] : modes) {
        SetMenuButtonState(button->get(), level >= float(unlock), unlock);
    }
}

// A true state means unlocked. The SDK manager's DebugMode lifts the lock whatever the level, and
// the number is written only when the lock is on show.
void MainMenuController::SetMenuButtonState(Node* button, bool state, int lockLevel) {
    if (!button) return;
    Node& lock = button->at("Lock");
    const bool locked = !state && !services::QVGameSdkManager::Instance().DebugMode;
    lock.setActive(locked);
    if (Node* text = lock.findDescendant("Text"); locked && text) {
        text->require<ui::Text>().text(std::to_string(lockLevel));
    }
}

// The mode is found by the name of the lock's parent, so these names must match the scene's. A
// name outside the table leaves the level at 0 in the message.
void MainMenuController::buttonLockClicked(Node& modeLock) {
    const Node* button = modeLock.parent();
    const std::string_view name = button ? std::string_view{button->name} : "";
    const std::pair<std::string_view, int> levels[] = {
        {"BtnMissions", missionsModeUnlockLevel},    {"BtnPolice", policeModeUnlockLevel},
        {"BtnFreeRide", freeModeUnlockLevel},        {"BtnOnlineRaces", onlineModeUnlockLevel},
        {"BtnDailyRaces", dailyRaceModeUnlockLevel}, {"BtnCustomRace", customModeUnlockLevel}};
    int level = 0;
    for (const auto& [each, unlock] : levels) {
        if (each == name) level = unlock;
    }
    PopupController::display(term("warning"), term("reachtounlockmode", level));
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

}  // namespace menus
