#pragma once

#include <array>
#include <string>

#include "app/enums.h"
#include "engine/prelude.h"

namespace modes {

struct Maps;

/// The seven gangs, one for each map, in play order, each led by the boss of its map's last race:
/// the leader's portrait, how much of the map is done, and a lock by the player's level. An open
/// gang leads to its map.
class GangsController : public SceneSingleton<GangsController> {
public:
    Ref<Node> container;
    /// Each named exactly as its map, in play order, with the children "percentBack/percent",
    /// "bottomBar/title", "bottomBar/lock", "bottomBar/lockTitle", "titleBack", "leader",
    /// "half_transparent" and "half_transparent_bw".
    std::array<Ref<Node>, 7> mapButtons;
    bool isGangSelected = false;  // the player has just picked a gang; the map reads it
    int currentMapId = 0;
    app::LevelType currentMap = app::LevelType::Village;

    bool isOpen() const;
    void display();
    void hide();
    void OnButtonBackClicked();
    void OnButtonMapClicked(Node& button);
    /// A police chase on the button's map.
    void OnButtonStartRace(Node& button);
    /// What a locked gang's button says: the level that opens it.
    void showLockedPopup(Node& button);

    int unlockLevel(std::size_t index) const;

private:
    /// Players whose first build was 1.4.4 or older find every gang open. Checked on the first
    /// opening, since the screen starts hidden.
    void openLocksOfOldInstalls();
    void showLeader(Node& button, const Maps& map);
    void SetMenuButtonState(Node& button, bool state, bool saturateLeader, int lockLevel);
    void pointAtFirstGang();

    int desertUnlockLevel = 8, winterUnlockLevel = 13, cityUnlockLevel = 17,
        winter2UnlockLevel = 20, city2UnlockLevel = 22, desert2UnlockLevel = 25;
    bool oldInstallsChecked = false;
};

/// How much of a map is done, as the gangs screen shows it: its wins and its won bonuses, out of
/// two for each race. "%0" while no race is won.
std::string completionText(int lastRaceId, int bonusesWon, int raceCount);

}  // namespace modes
