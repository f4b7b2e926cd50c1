#pragma once

#include <array>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

namespace modes {

/// Puts the menu away for a race of the mode screens: the top bar, the daily panel and the screen
/// on show go, the loading screen comes and the menu's music stops.
void leaveMenuForRace();

/// The screen that starts a ride on one of the first four maps, each with the player's best there.
/// The free ride and the police chase are both this screen, over their own mode.
class MapRideController : public Component {
public:
    Ref<Node> container;
    std::array<Ref<Node>, 4> mapButtons;  // Village, Desert, Winter, City, each named by its map
    float dessertUnlockLevel = 8, winterUnlockLevel = 13, cityUnlockLevel = 17;

    bool isOpen() const;
    void display();
    void hide();
    void OnButtonStartRace(const std::string& buttonMap);
    void OnButtonBackClicked();

protected:
    MapRideController(app::GameType mode, app::MenuState state) : mode(mode), state(state) {}

private:
    void start() override;
    void onEnable() override;
    void showResults();
    void showLocks();
    void lock(Node& button, bool open, float level);
    void loadSceneDelayed();

    app::GameType mode;
    app::MenuState state;
};

class FreeRideController final : public MapRideController {
public:
    FreeRideController()
        : MapRideController(app::GameType::FreeRide, app::MenuState::FREERIDE_MENU) {}
    static Ref<FreeRideController> instance() { return Scene::findObject<FreeRideController>(); }
};

class PoliceController final : public MapRideController {
public:
    PoliceController()
        : MapRideController(app::GameType::Police, app::MenuState::POLICE_MODE_MENU) {}
    static Ref<PoliceController> instance() { return Scene::findObject<PoliceController>(); }
};

/// The best distance on a map, as the map buttons show it: "3.4 KM".
std::string distanceText(float kilometres);

}  // namespace modes
