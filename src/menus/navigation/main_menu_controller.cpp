#include "menus/navigation/main_menu_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "engine/ui/ui.h"
#include "menus/navigation/popup_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_utils.h"

namespace menus {

void MainMenuController::start() {
    if (app::ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        missionsModeUnlockLevel = policeModeUnlockLevel = freeModeUnlockLevel =
            onlineModeUnlockLevel = dailyRaceModeUnlockLevel = customModeUnlockLevel = 0;
    }
    lockModes();
}

void MainMenuController::onEnable() {
    if (mainPlay) mainPlay->setActive(engine::Prefs::getString("LeadLevel", "") != "noviceGuide");
    if (auto* guide = modes::newTrainerController::Instanct()) guide->StartEvent("Maingarage");
    lockModes();
    listen(app::DataController::levelChanged, &MainMenuController::lockModes);
    services::QVGameSdkManager::Instance().HideBannerAd("");
    services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Mode", 7);
}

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

void MainMenuController::SetMenuButtonState(Node* button, bool state, int lockLevel) {
    if (!button) return;
    Node& lock = button->at("Lock");
    const bool locked = !state && !services::QVGameSdkManager::Instance().DebugMode;
    lock.setActive(locked);
    if (Node* text = lock.findDescendant("Text"); locked && text) {
        text->require<ui::Text>().text(std::to_string(lockLevel));
    }
}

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
