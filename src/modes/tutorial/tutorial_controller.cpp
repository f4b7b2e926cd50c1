/*
 * Drives the control lesson as a state machine on tutorialStep, with separate cards for high
 * speed, wheelie and nitro beside it. The static display calls load the overlay when needed, and
 * displayStep starts a coroutine for the current step, which ends itself when it sees tutorialStep
 * change. A pedal step, wheelie card or nitro card closes a spotlight on its button, then slows
 * the game and enables a touch area, whose OnDown and OnUp pass the press to the input controller
 * according to tutorialButton. Time scale and engine volume are global, so whatever ends a lesson
 * or card has to bring them back.
 */
#include "modes/tutorial/tutorial_controller.h"

#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/player_keys.h"
#include "app/sound/menu_sound_controller.h"
#include "app/sound/sound_controller.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui.h"
#include "modes/onboarding/trainer_controller.h"
#include "race/input/input_controller.h"
#include "race/run/game_controller.h"
#include "services/analytics/analytics.h"

namespace modes {
namespace {

using app::DataController, app::TutorialStep, engine::Key, race::InputController;

constexpr const char* overlayPath = "UI/Tutorial";
// Steps 1 to 4 are the lesson; 5 is the value stored at its end, for which start shows nothing.
constexpr int finishedStep = 5;
constexpr float blinkSeconds = 0.75f, autoReleaseSeconds = 3;
constexpr float spotlightOpen = 2, spotlightTight = 0.2f, spotlightSeconds = 0.6f;
constexpr float spotlightTimeScale = 0.1f, tiltTimeScale = 0.3f;
constexpr float dimmedAlpha = 128.f / 255.f;

// An empty reference is skipped, so callers can pass parts that a given overlay lacks.
void show(const Ref<Node>& node, bool on) {
    if (Node* shown = node.get()) shown->setActive(on);
}

bool isShowing(const Ref<Node>& node) {
    const Node* shown = node.get();
    return shown && shown->activeSelf();
}

void tint(const Ref<ui::Text>& text, float alpha) {
    if (ui::Text* shown = text.get()) shown->color(Color{1, 1, 1, alpha});
}

void log(std::string_view event) {
    services::Analytics::LogEvent(event, {});
}

void click() {
    app::playMenuSound(app::AudioType::UI_CLICK);
}

void engineFadeOut() {
    if (app::SoundController* sound = app::SoundController::instance().get())
        sound->fadeOutCarEngineVolume();
}

void engineFadeIn() {
    if (app::SoundController* sound = app::SoundController::instance().get())
        sound->fadeInCarEngineVolume();
}

/// One of the two texts of a translation that holds them apart with "*".
std::string piece(std::string_view key, int index) {
    // With "Press gas*Press brake", index 0 gives "Press gas" and any other index "Press brake".
    // Without a star the whole text belongs to index 0 and the other piece is empty.
    const std::string whole = app::term(key);
    const std::size_t star = whole.find('*');
    if (star == std::string::npos) return index == 0 ? whole : std::string{};
    return index == 0 ? whole.substr(0, star) : whole.substr(star + 1);
}

/// The on-screen pedals of the riding mode now in use; none in modes without them.
const race::ControlModeMapping* currentMapping() {
    // Both the control mode and the acceleration mode have to match, and the first match wins. The
    // pointer refers to an element of the input controller's own list, so use it at once and don't
    // keep it.
    const InputController* input = InputController::instance().get();
    if (!input) return nullptr;
    for (const race::ControlModeMapping& mapping : input->controlModeMappings) {
        if (mapping.controlMode == input->controlMode &&
            mapping.accelerationMode == input->accelerationMode) {
            return &mapping;
        }
    }
    return nullptr;
}

template <class T>
Node* nodeOf(const Ref<T>& ref) {
    T* found = ref.get();
    return found ? &found->node() : nullptr;
}

// Null when there is no input controller, no mapping for the riding mode or no sprite in it. The
// spotlight then falls back to the middle of the screen, and keysOfButton hands the keys to the
// touch area.
Node* pedalNode(bool gas) {
    const race::ControlModeMapping* mapping = currentMapping();
    if (!mapping) return nullptr;
    return nodeOf(gas ? mapping->gasSprite : mapping->brakeSprite);
}

Node* boostButton(bool nitro) {
    const InputController* input = InputController::instance().get();
    if (!input) return nullptr;
    return (nitro ? input->nitroButtonGO : input->frontLiftButtonGO).get();
}

}  // namespace

// Loading

TutorialController* TutorialController::loadIfNeeded() {
    // The container reference goes empty with its scene, so the next call builds a fresh overlay.
    // Null means that no template is defined, and callers have to check for it.
    if (!(*containerGO).get()) {
        if (!Templates::isDefined(overlayPath)) return nullptr;
        containerGO = Ref<Node>(Templates::instantiate(overlayPath));
    }
    TutorialController* controller = (*containerGO)->get<TutorialController>();
    // Set here as well as in start, so that isOpen and closeActiveTutorial find the overlay
    // without depending on when start runs.
    instance = Ref<TutorialController>(controller);
    return controller;
}

void TutorialController::start() {
    instance = Ref<TutorialController>(*this);
    // A fresh overlay takes up the stored step, so a finished lesson (5) stays hidden and the
    // overlay serves only the later cards.
    tutorialStep = app::keys::tutorialStep.get();
    if (tutorialStep <= 4) displayStep();
}

void TutorialController::onEnable() {
    // A press on the real control closes its card too, not just one on the touch area. The
    // visibility test leaves ordinary presses during a race alone.
    listen(InputController::frontLiftPressed, [this] {
        if (isShowing(frontLiftGO)) frontLiftButtonClicked();
    });
    listen(InputController::nitroPressed, [this] {
        if (isShowing(nitroGO)) nitroButtonClicked();
    });
    listen(race::GameController::gameEnded, &TutorialController::runEnded);
}

void TutorialController::runEnded() {
    if (!isCardActive()) return;
    // The handles have to be stopped here: the step goes back to 1 below, so a gas routine testing
    // tutorialStep would carry on, and a spotlight still closing would slow the game again.
    for (RoutineHandle* routine : {&autoRelease, &stepRoutine, &spotlightRoutine}) routine->stop();
    for (const Ref<Node>* card : {&controlsGO, &highSpeedGO, &frontLiftGO, &nitroGO, &bgGO})
        show(*card, false);
    if (ui::Spotlight* mask = maskBackground.get()) mask->node().setActive(false);
    if (ui::PointerArea* area = eventButton.get()) area->node().setActive(false);
    // Only an unfinished lesson is put away for displayControls to bring back. At step 5 the card
    // was one of the later ones, and the step stays as it is.
    if (tutorialStep <= 4) {
        tutorialStep = 1;
        putAway = true;
    }
    // The card may have left the game at 0.1 (spotlight) or 0.3 (tilt) of its speed.
    Time::timeScale(1);
    engineFadeIn();
}

// What the race asks for

void TutorialController::displayControls() {
    // A newly loaded overlay shows its step from start, so only one that was put away needs
    // displayStep here. Clearing the flag first keeps later calls from restarting the lesson.
    TutorialController* overlay = loadIfNeeded();
    // A lesson that a run's end put away comes back with the next run.
    if (overlay && overlay->putAway) {
        overlay->putAway = false;
        overlay->displayStep();
    }
    engineFadeOut();
}

void TutorialController::displayHighSpeed() {
    TutorialController* overlay = loadIfNeeded();
    // Raised even when no overlay could be loaded, so listeners can't take it as proof that a card
    // shows.
    tutorialVisibilityChanged.raise(TutorialStep::HIGHSPEED);
    if (overlay) show(overlay->highSpeedGO, true);
    engineFadeOut();
}

void TutorialController::displayfrontLift() {
    TutorialController* overlay = loadIfNeeded();
    tutorialVisibilityChanged.raise(TutorialStep::FRONTLIFT);
    if (!overlay) return;
    show(overlay->controlsGO, false);
    show(overlay->frontLiftGO, true);
    overlay->startSpotlight(boostButton(false), 1.5f);
    // Setting this after startSpotlight is still in time: the routine waits at least one frame
    // before keysOfButton reads it.
    overlay->tutorialButton = TutorialButtons::FRONTLIFT;
    engineFadeOut();
}

void TutorialController::displayNitro() {
    TutorialController* overlay = loadIfNeeded();
    tutorialVisibilityChanged.raise(TutorialStep::NITRO);
    // A repeated call leaves a nitro card that is already up, and its spotlight, undisturbed. The
    // event above is still raised each time.
    if (!overlay || overlay->tutorialButton == TutorialButtons::NITRO) return;
    show(overlay->controlsGO, false);
    show(overlay->nitroGO, true);
    overlay->startSpotlight(boostButton(true), 1.5f);
    overlay->tutorialButton = TutorialButtons::NITRO;
    engineFadeOut();
}

bool TutorialController::isCardActive() const {
    return isShowing(controlsGO) || isShowing(highSpeedGO) || isShowing(frontLiftGO) ||
           isShowing(nitroGO);
}

bool TutorialController::isOpen() {
    const TutorialController* overlay = (*instance).get();
    return (*containerGO).get() && overlay && overlay->isCardActive();
}

// The controls, step by step

void TutorialController::buttonClicked() {
    click();
    // From step 4 this reaches 5, and displayStep then finishes the lesson.
    tutorialStep += 1;
    displayStep();
}

void TutorialController::displayStep() {
    if (tutorialStep >= 1 && tutorialStep < finishedStep) show(bgGO, true);
    switch (tutorialStep) {
        case 1:
        case 2:
            show(controlsGO, true);
            stepRoutine = startRoutine(pedalStep(tutorialStep));
            return;
        case 3:
            // Step 4 sets no time scale of its own and runs on at the one left by this step.
            Time::timeScale(tiltTimeScale);
            show(controlsGO, true);
            stepRoutine = startRoutine(tiltStep(3));
            return;
        case 4:
            show(controlsGO, true);
            log("racingTutorialStep3");
            stepRoutine = startRoutine(tiltStep(4));
            return;
        case finishedStep:
            show(controlsGO, false);
            show(bgGO, false);
            Time::timeScale(1);
            log("racingTutorialCompleted");
            // Stored before tutorialEnded is raised, so a listener already finds the lesson
            // finished. Steps 1 to 4 are not stored here.
            engine::Prefs::set(app::keys::tutorialStep.key, finishedStep);
            tutorialEnded.raise();
            // The stored step is what keeps the lesson from coming back, so this stays true.
            DataController::shouldDisplayTutorialForControls(true);
            return;
        default: return;
    }
}

/// A press that comes before the circle has closed ends it, so that it cannot slow the game down
/// again once the lesson has moved on.
void TutorialController::startSpotlight(Node* target, float radius) {
    spotlightRoutine.stop();
    spotlightRoutine = startRoutine(animateAndShow(target, radius));
}

Routine TutorialController::animateAndShow(Node* target, float radius) {
    (void)radius;  // the touch area covers the whole screen whatever the circle
    ui::Spotlight* mask = maskBackground.get();
    if (!mask) co_return;
    mask->node().setActive(true);
    const Vec2 p =
        target ? ui::rectOf(*target).screenRect().center()
               : Vec2{float(engine::Screen::width()), float(engine::Screen::height())} * 0.5f;
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Avoids dividing by a zero width below.
    if (w <= 0) co_return;
    // Both axes are measured in screen widths, with y shifted so that the middle of the screen is
    // (0.5, 0.5) at any aspect. At 1920 by 1080 the middle gives y = (540 + 420) / 1920 = 0.5, and
    // the top edge 1500 / 1920, about 0.78.
    mask->center = {p.x / float(w), (p.y + float(w - h) * 0.5f) / float(w)};
    mask->radius = spotlightOpen;
    // The touch area stays off until the circle has closed, so it can't take a press before its
    // keys are set.
    show(eventButton ? Ref<Node>(eventButton->node()) : Ref<Node>{}, false);

    for (float elapsed = 0; elapsed < spotlightSeconds; elapsed += Time::deltaTime()) {
        co_await endOfFrame();
        // The overlay can go away during the wait, which would leave the plain pointer dangling,
        // so the reference is tested before each use.
        if (!maskBackground) co_return;
        mask->radius =
            TrainerController::sinLerp(spotlightOpen, spotlightTight, elapsed / spotlightSeconds);
    }
    // Inside the loop elapsed stays below the full time, so the last frame stops short of the
    // final radius.
    mask->radius = spotlightTight;
    if (ui::PointerArea* area = eventButton.get()) {
        area->shortcuts = keysOfButton();
        area->node().setActive(true);
    }
    // Comes last, so the game slows only once the touch area is there to take the press. OnDown
    // sets the speed back to 1.
    Time::timeScale(spotlightTimeScale);
}

/// The pedal keys press the on-screen pedal, and so the touch area over it, in the modes that
/// have one; in the others the area takes the keys itself. The wheelie and nitro buttons always
/// have theirs.
std::vector<Key> TutorialController::keysOfButton() const {
    const race::ControlModeMapping* mapping = currentMapping();
    // Without a mapping stick is false, but pedalNode is then null as well, so the area still gets
    // the keys. In joystick mode it gets them even if the mapping has a pedal sprite.
    const bool stick = mapping && mapping->controlMode == app::ControlMode::JOYSTICK;
    switch (tutorialButton) {
        case TutorialButtons::GAS:
            if (stick || !pedalNode(true)) return {Key::Up, Key::W, Key::PadY};
            return {};
        case TutorialButtons::BRAKE:
            if (stick || !pedalNode(false)) return {Key::Down, Key::S, Key::PadB};
            return {};
        case TutorialButtons::NITRO:
        case TutorialButtons::FRONTLIFT: return {};
    }
    return {};
}

// Blinks the pedal's background and label until the step changes. The waits are in real time, so
// the slowed game doesn't stretch the blink, and the step is tested after each one so that an old
// routine can't draw over the next step.
Routine TutorialController::pedalStep(int step) {
    const bool gas = step == 1;
    tutorialButton = gas ? TutorialButtons::GAS : TutorialButtons::BRAKE;
    startSpotlight(pedalNode(gas), 3);
    if (ui::Text* description = descriptionLabel.get())
        description->text(piece("tutorialcontrols", gas ? 0 : 1));
    // The gas blink may have stopped with its background lit.
    if (!gas) show(gasBGGO, false);

    const auto dim = [&](bool on) {
        if (gas) {
            show(gasBGGO, !on);
            tint(gasLabel, on ? dimmedAlpha : 1);
        } else {
            show(brakeBGGO, !on);
            tint(brakeLabel, on ? dimmedAlpha : 1);
        }
    };
    while (tutorialStep == step) {
        co_await realSeconds(blinkSeconds);
        if (tutorialStep != step) break;
        // The two pedals blink in opposite phase: gas starts by dimming, brake by lighting up.
        dim(gas);
        co_await realSeconds(blinkSeconds);
        if (tutorialStep != step) break;
        dim(!gas);
    }
}

Routine TutorialController::tiltStep(int step) {
    show(buttonGO, false);
    show(gasBGGO, false);
    show(brakeBGGO, false);
    show(gasLabelGO, false);
    show(brakeLabelGO, false);
    show(carIconGO, true);
    show(phoneTransform, true);
    if (ui::Text* description = descriptionLabel.get())
        description->text(piece("steerbyrotation", step == 3 ? 0 : 1));

    // Step 3 turns the phone to -10 degrees and moves the bike to x = 100; step 4 mirrors this
    // with 10 degrees and x = -100.
    const float side = step == 3 ? 1.f : -1.f;
    const auto swing = [this](float toDegrees, Ease phoneEase, float toX) {
        if (Node* phone = phoneTransform.get()) {
            // Starting from the remembered angle lets a swing continue from wherever the previous
            // one, even that of the other tilt step, left the phone.
            const float from = phoneAngle;
            tween(1,
                  [this, phone = Ref<Node>(*phone), from, toDegrees](float t) {
                      phoneAngle = lerp(from, toDegrees, t);
                      if (phone) phone->localRotation(euler({0, 0, phoneAngle}));
                  })
                .ease(phoneEase)
                .unscaled();
        }
        if (Node* bike = carIconGO.get()) {
            const Vec2 from = ui::rectOf(*bike).anchoredPosition();
            tween(1, [bike = Ref<Node>(*bike), from, toX](float t) {
                if (bike) ui::rectOf(*bike).anchoredPosition(lerp(from, Vec2{toX, -40}, t));
            }).unscaled();
        }
    };
    while (tutorialStep == step) {
        swing(-10 * side, step == 3 ? Ease::OutSine : Ease::InOutSine, 100 * side);
        // Matches the one-second unscaled tweens, so each swing is over before the next begins.
        co_await realSeconds(1);
        if (tutorialStep != step) break;
        swing(0, step == 3 ? Ease::InOutSine : Ease::InSine, 0);
        co_await realSeconds(1);
    }
}

// The touch area over the spotlight

Routine TutorialController::NextTutorial() {
    // Ends a pedal press that is held too long, just as lifting the finger would.
    co_await seconds(autoReleaseSeconds);
    OnUp();
}

void TutorialController::OnDown() {
    // A press can arrive while the circle is still closing; left running, the routine would slow
    // the game after release has restored it.
    spotlightRoutine.stop();
    InputController* input = InputController::instance().get();
    const auto release = [this] {
        // Only the mask is hidden. The touch area has to stay active to receive the matching OnUp,
        // which hides it.
        show(maskBackground ? Ref<Node>(maskBackground->node()) : Ref<Node>{}, false);
        Time::timeScale(1);
        // Arms OnUp for this press.
        isEventButtonReleased = false;
    };
    switch (tutorialButton) {
        case TutorialButtons::GAS:
        case TutorialButtons::BRAKE:
            autoRelease.stop();
            autoRelease = startRoutine(NextTutorial());
            release();
            if (input) {
                if (tutorialButton == TutorialButtons::GAS) {
                    input->gasPressed();
                } else {
                    input->brakePressed();
                }
            }
            show(controlsGO, false);
            return;
        case TutorialButtons::NITRO:
            if (input) input->nitroPointerDown();
            release();
            nitroButtonClicked();
            return;
        case TutorialButtons::FRONTLIFT:
            if (input) input->frontLiftPointerDown();
            release();
            frontLiftButtonClicked();
            return;
    }
}

void TutorialController::OnUp() {
    // The timer and the finger can both end one press, and only the first counts. Without this, a
    // gas press released by the timer would move on to the brake step, and the finger lifting
    // later would count as a brake release and skip to step 3.
    if (isEventButtonReleased) return;
    isEventButtonReleased = true;
    InputController* input = InputController::instance().get();
    const auto hideArea = [this] {
        if (ui::PointerArea* area = eventButton.get()) area->node().setActive(false);
    };
    switch (tutorialButton) {
        case TutorialButtons::GAS:
        case TutorialButtons::BRAKE: {
            const bool gas = tutorialButton == TutorialButtons::GAS;
            hideArea();
            autoRelease.stop();
            if (input) {
                if (gas) {
                    input->gasReleased();
                } else {
                    input->brakeReleased();
                }
            }
            // The step is set outright rather than incremented: gas leads to 2, brake to 3, where
            // the tilt lesson begins.
            tutorialStep = gas ? 2 : 3;
            log(gas ? "racingTutorialStep1" : "racingTutorialStep2");
            displayStep();
            return;
        }
        case TutorialButtons::NITRO:
            hideArea();
            if (input) input->nitroPointerUp();
            race::GameController::SetWillDisplayTutorialForNitro();
            log("nitroTutorialCompleted");
            return;
        case TutorialButtons::FRONTLIFT:
            // No next step follows, because OnDown has already closed the card.
            if (input) input->frontLiftPointerUp();
            hideArea();
            log("frontLiftTutorialCompleted");
            return;
    }
}

// The cards

void TutorialController::highSpeedButtonClicked() {
    click();
    show(highSpeedGO, false);
    if (highSpeedTutorialEnded.hasListeners()) {
        log("tutorial100KmButtonClicked");
        // Raised after the card is hidden but before the engine sound returns and the flag is
        // cleared.
        highSpeedTutorialEnded.raise();
    }
    engineFadeIn();
    DataController::shouldDisplayTutorialForHighSpeed(false);
}

/// The card closes once, though its button, the touch area and the wheelie key may all ask.
void TutorialController::frontLiftButtonClicked() {
    if (!isShowing(frontLiftGO)) return;
    click();
    // Hidden before the event is raised, so a call back into this method from a listener stops at
    // the test above.
    show(frontLiftGO, false);
    frontLiftTutorialEnded.raise();
    engineFadeIn();
    DataController::shouldDisplayTutorialForFrontLift(false);
}

void TutorialController::nitroButtonClicked() {
    if (!isShowing(nitroGO)) return;
    click();
    show(nitroGO, false);
    nitroTutorialEnded.raise();
    engineFadeIn();
    DataController::shouldDisplayTutorialForNitro(false);
}

// The back key

void TutorialController::closeActiveTutorial() {
    TutorialController* overlay = (*containerGO).get() ? (*instance).get() : nullptr;
    if (!overlay) return;
    // The high speed card has no spotlight or control to press, so it closes through its own
    // button handler; the others go through the simulated press or step below.
    if (isShowing(overlay->controlsGO) || isShowing(overlay->frontLiftGO)) {
        overlay->closeActiveControlTutorial();
    } else if (isShowing(overlay->highSpeedGO)) {
        overlay->highSpeedButtonClicked();
    } else if (isShowing(overlay->nitroGO)) {
        overlay->closeActiveControlTutorial();
    }
}

void TutorialController::closeActiveControlTutorial() {
    if (tutorialStep == 3 || tutorialStep == 4) {
        // Tilt steps have no touch area to press, so the lesson simply advances. From step 1, four
        // back presses walk it through 2, 3 and 4 to 5.
        buttonClicked();
    } else if (tutorialStep == 1 || tutorialStep == 2 || tutorialButton == TutorialButtons::NITRO ||
               tutorialButton == TutorialButtons::FRONTLIFT) {
        // Plays a whole press at once, so the input controller gets a matching down and up. For a
        // pedal, OnUp also stops the timer that OnDown has just started.
        OnDown();
        OnUp();
    }
}

}  // namespace modes
