#pragma once

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

namespace race {

/// The panel that shows the run's figures while the game stands still.
class PauseController : public SceneSingleton<PauseController> {
public:
    static inline Static<bool> isOpen;

    Ref<Node> container, wrongLaneRowGO;
    Ref<ui::Text> scorePointsLabel, distancePointsLabel, nearpassPointsLabel;
    Ref<ui::Text> highspeedPointsLabel, frontliftPointsLabel, wronglanePointsLabel;
    Ref<Node> controlButtons;  // the riding controls, hidden behind the panel

    void display();
    void hide();

private:
    void onDisable() override { isOpen = false; }
};

}  // namespace race
