/*
 * Fills and shows the pause panel, and swaps it with the riding controls and the banner. The
 * figures are read once, in display, so values that change later need another call to appear.
 */
#include "race/run/pause_controller.h"

#include "app/application_controller.h"
#include "app/localization_terms.h"
#include "engine/ui/ui.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"

namespace race {
namespace {

// A label that is not bound is skipped, so a panel may lack some of them.
void write(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* shown = label.get()) shown->text(std::move(text));
}

std::string seconds(const std::string& figure) {
    return figure + " " + app::term("seconds");
}

}  // namespace

/// The figures are those of the moment of the pause: the run does not move while it is shown.
void PauseController::display() {
    isOpen = true;
    // Riding in the wrong lane has a meaning just on a two-way road, so the row is hidden on
    // others.
    if (Node* row = wrongLaneRowGO.get()) {
        row->setActive(app::ApplicationController::currentLaneType == app::LaneType::Twoway);
    }
    // Score and distance are the copies made by GameController::prepareFinalValues, whereas the
    // near-pass count below grows with each near pass.
    write(scorePointsLabel, formatThousands(GameController::finalScore));
    write(distancePointsLabel, formatFixed(GameController::finalDistance, 1) + " KM");
    write(nearpassPointsLabel, std::to_string(*GameController::finalNearPassCount));
    write(highspeedPointsLabel, seconds(GameController::getFinalHighSpeed()));
    write(frontliftPointsLabel, seconds(GameController::getFinalFrontLift()));
    write(wronglanePointsLabel, seconds(GameController::getFinalWrongLane()));
    if (Node* content = container.get()) content->setActive(true);
    if (Node* controls = controlButtons.get()) controls->setActive(false);
    app::ApplicationController::displayBanner();
}

void PauseController::hide() {
    // Undoes display step by step, and also brings back the pause button.
    isOpen = false;
    if (Node* content = container.get()) content->setActive(false);
    if (Node* controls = controlButtons.get()) controls->setActive(true);
    if (InputController* input = InputController::instance().get()) input->showPauseButton(true);
    app::ApplicationController::hideBanner();
}

}  // namespace race
