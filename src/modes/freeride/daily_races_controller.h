#pragma once

#include "engine/prelude.h"

namespace modes {

/// The panel that starts today's daily race, on the map the player has reached.
class DailyRacesController : public SceneSingleton<DailyRacesController> {
public:
    Ref<Node> container;

    static bool isOpen();
    void display();
    void hide();
    void OnButtonClose();
    void gotoDailyRace();

private:
    void loadSceneDelayed();
};

}  // namespace modes
