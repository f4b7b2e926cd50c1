#pragma once

#include "engine/prelude.h"

namespace menus {

/// The home screen's mode buttons, each under a lock until the player reaches its level.
class MainMenuController : public SceneSingleton<MainMenuController> {
public:
    // Each of these has a child "Lock", which covers it, with a text child "Text"; none for a
    // mode whose screen is not in the game yet.
    Ref<Node> btnFreeRide, btnCustomRace, btnMissions, btnDailyRaces, btnPolice, btnOnlineRaces;
    Ref<Node> mainPlay;

    void SetMenuButtonState(Node* button, bool state, int lockLevel);
    /// Says which level opens the mode under the lock pressed.
    void buttonLockClicked(Node& modeLock);

private:
    void onEnable() override;
    void start() override;
    void lockModes();
    /// The trainer's word on the first mode that has newly opened.
    void askTrainer();

    int missionsModeUnlockLevel = 3, policeModeUnlockLevel = 5, freeModeUnlockLevel = 7,
        onlineModeUnlockLevel = 9, dailyRaceModeUnlockLevel = 11, customModeUnlockLevel = 13;
};

}  // namespace menus
