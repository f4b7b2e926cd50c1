#pragma once

#include <optional>

#include "app/enums.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Image;
}

namespace menus {

/// The home screen's mode buttons, each under a lock until the player reaches its level.
class MainMenuController : public SceneSingleton<MainMenuController> {
public:
    // Each of these has a child "Lock", which covers it, with a text child "Text"; none for a
    // mode whose screen is not in the game yet.
    Ref<Node> btnFreeRide, btnCustomRace, btnMissions, btnDailyRaces, btnPolice, btnOnlineRaces;
    Ref<Node> btnRaces;      // the gangs; never locked
    Ref<Node> caseOpenIcon;  // the case game's button, which the guide points at
    Ref<Node> mainPlay;
    /// The home's and the map's garage buttons wear the look of the player's group in the test
    /// "mainMenuButtonColors": the orange one for group 1, the grey one otherwise.
    Ref<ui::Image> garageBG, mapGarage;
    ui::Sprite abGaragaBgOrange, abGarageBgGray, abMapGarageBgOrange, abMapGarageBgGray;
    Color abOrangeInk{}, abGrayInk{};  // of the icon and the label on each look

    /// The occasion the trainer was last asked for on coming home, if any.
    std::optional<app::TrainingTypes> guideAsked;

    void SetMenuButtonState(Node* button, bool state, int lockLevel);
    /// Says which level opens the mode under the lock pressed.
    void buttonLockClicked(Node& modeLock);

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void lockModes();
    void colourGarageButtons();
    /// The trainer's word on the first mode that has newly opened.
    void askTrainer();

    int missionsModeUnlockLevel = 3, policeModeUnlockLevel = 5, freeModeUnlockLevel = 7,
        onlineModeUnlockLevel = 9, dailyRaceModeUnlockLevel = 11, customModeUnlockLevel = 13;
};

}  // namespace menus
