#pragma once

#include <vector>

#include "app/enums.h"
#include "engine/input/input.h"
#include "engine/prelude.h"

namespace engine::ui {
class Image;
class PointerArea;
class Spotlight;
class Text;
}  // namespace engine::ui

namespace modes {

/// Which control the touch area over the spotlight stands for.
NAMED_ENUM(TutorialButtons, GAS, BRAKE, NITRO, FRONTLIFT)

/// The race's overlay that teaches the controls: on the first race gas, brake, tilt right and tilt
/// left, one after the other; later, once each, the cards on high speed, the wheelie and nitro.
/// The race decides when each shows; the input feeds the tilt steps and the back key.
class TutorialController : public Component {
public:
    using TutorialEndedDelegate = Event<>;

    static inline Static<Ref<TutorialController>> instance;
    static inline Static<Ref<Node>> containerGO;  // the loaded overlay, gone with its scene

    static inline Event<app::TutorialStep> tutorialVisibilityChanged;
    static inline TutorialEndedDelegate tutorialEnded, frontLiftTutorialEnded;
    static inline TutorialEndedDelegate highSpeedTutorialEnded, nitroTutorialEnded;

    // Set by the overlay's builder.
    Ref<Node> controlsGO, highSpeedGO, frontLiftGO, nitroGO, bgGO;
    Ref<Node> gasBGGO, gasLabelGO, brakeBGGO, brakeLabelGO;
    Ref<ui::Text> gasLabel, brakeLabel, descriptionLabel;
    Ref<Node> phoneTransform, carIconGO, buttonGO;
    Ref<ui::Spotlight> maskBackground;
    Ref<ui::PointerArea>
        eventButton;  // a clear area over the whole screen: down is `OnDown`, up `OnUp`

    int tutorialStep = 1;
    TutorialButtons tutorialButton = TutorialButtons::GAS;
    bool isEventButtonReleased = false;

    static void displayControls();
    static void displayHighSpeed();
    static void displayfrontLift();
    static void displayNitro();
    /// An overlay is loaded and one of its cards shows.
    static bool isOpen();
    /// The back key.
    static void closeActiveTutorial();

    void buttonClicked();
    void highSpeedButtonClicked();
    void frontLiftButtonClicked();
    void nitroButtonClicked();
    void OnDown();
    void OnUp();
    int GetTutorialStep() const { return tutorialStep; }

private:
    void start() override;
    void onEnable() override;

    static TutorialController* loadIfNeeded();
    void displayStep();
    void closeActiveControlTutorial();
    bool isCardActive() const;
    /// A run that ends under a card takes the card with it, so that nothing covers the results;
    /// an unfinished lesson starts again from its first step in the next run.
    void runEnded();

    void startSpotlight(Node* target, float radius);
    Routine animateAndShow(Node* target, float radius);
    Routine pedalStep(int step);
    Routine tiltStep(int step);
    Routine NextTutorial();
    /// Keys of the control to hand the touch area when no on-screen control of the riding mode
    /// claims them.
    std::vector<engine::Key> keysOfButton() const;

    RoutineHandle autoRelease, stepRoutine, spotlightRoutine;
    float phoneAngle = 0;  // degrees about the view's axis
    bool putAway = false;  // the last run ended under the lesson
};

}  // namespace modes
