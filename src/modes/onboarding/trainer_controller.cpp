/*
 * Steps through queued lines of dialogue and closes the box when none is left. `buttonNextClicked`
 * drives it: `ShowScript` hands a line to the typer, whose events come back as a sound for the
 * letters and a pulsing hint once the line is whole. Closing fades the overlay and then switches
 * off `container`, the node that `isOpen` looks at.
 */
#include "modes/onboarding/trainer_controller.h"

#include "app/data_controller.h"
#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/ui/ui.h"
#include "modes/onboarding/text_typer.h"

namespace modes {
namespace {

constexpr float fadeRate = 2;  // alpha a second as the overlay closes

}  // namespace

void TrainerController::display(app::TrainingTypes, Node*, float, bool, float) {
    // The menus ask for the trainer on their occasions; this edition shows nothing for them.
}

bool TrainerController::isOpen() {
    const auto trainer = instance();
    return trainer && trainer->container && trainer->container->activeSelf();
}

void TrainerController::onEnable() {
    if (!textTyper) return;
    listen(textTyper->characterPrinted, &TrainerController::handleCharacterPrinted);
    listen(textTyper->printCompleted, &TrainerController::handlePrintCompleted);
}

// While a line is being typed, a press only completes it; the next press moves on.
void TrainerController::buttonNextClicked() {
    if (textTyper && textTyper->canSkip()) {
        textTyper->skip();
    } else {
        ShowScript();
    }
}

void TrainerController::ShowScript() {
    if (dialogueLines.empty()) {
        hide();
        return;
    }
    hintPulse.stop();
    if (touchToContinue) touchToContinue->node().setActive(false);
    // Copied, since `pop_front` destroys the string in the queue.
    const std::string line = dialogueLines.front();
    dialogueLines.pop_front();
    if (textTyper) {
        // The hint returns through the typer's `printCompleted`; a line put straight into the
        // label raises no such event.
        textTyper->type(line);
    } else if (label) {
        label->text(line);
    }
}

void TrainerController::hide() {
    close(true);
}

void TrainerController::hidefromToogle(bool) {
    close(false);
}

// `hiding` stays set until `fadeOut` ends, so further calls during the fade do nothing, even one
// that asks for the listeners to be cleared. `hidefromToogle` leaves the button, the toggle and
// their listeners in place.
void TrainerController::close(bool clearEvents) {
    if (hiding) return;
    hiding = true;
    if (arrow) arrow->setActive(false);
    if (clearEvents) {
        if (eventButton) {
            eventButton->onClick.clear();
            eventButton->node().setActive(false);
        }
        if (eventToggle) {
            eventToggle->onValueChanged.clear();
            eventToggle->node().setActive(false);
        }
        hintPulse.stop();
        if (touchToContinue) touchToContinue->node().setActive(false);
    }
    startRoutine(fadeOut());
}

// From 0.1 at 2 a second, the fade takes about 0.05 s. It uses unscaled time, so it also finishes
// while game time stands still.
Routine TrainerController::fadeOut() {
    float alpha = 0.1f;
    while (alpha > 0) {
        if (boxGroup) boxGroup->alpha(alpha);
        if (background) background->alpha(alpha);
        co_await nextFrame();
        alpha -= fadeRate * Time::unscaledDeltaTime();
    }
    // The loop leaves the last positive alpha on screen, so 0 is set here.
    if (boxGroup) boxGroup->alpha(0);
    if (background) background->alpha(0);
    if (container) container->setActive(false);
    hiding = false;
}

// Spaces and line breaks make no sound. The source is added only once a sound is really due, and
// its volume is set for each letter, so a changed setting is heard from the next one.
void TrainerController::handleCharacterPrinted(const std::string& printedCharacter) {
    if (printedCharacter == " " || printedCharacter == "\n") return;
    if (app::DataController::sfxVolume() <= 0 || !audio::Clips::isDefined(printSound)) return;
    if (!voice) voice = node().add<audio::Source>();
    voice->volume = app::DataController::sfxVolume();
    voice->playOneShot(printSound);
}

void TrainerController::handlePrintCompleted() {
    if (!touchToContinue) return;
    touchToContinue->node().setActive(true);
    // `printCompleted` comes once for each finished line, and stopping the old pulse keeps two of
    // them from writing the same alpha.
    hintPulse.stop();
    hintPulse = startRoutine(pulseHint());
}

// One round takes about two seconds: the hint brightens for one and stays full for one, then
// starts again from 0.
Routine TrainerController::pulseHint() {
    while (touchToContinue) {
        for (float t = 0; t < 1; t += Time::unscaledDeltaTime()) {
            touchToContinue->alpha(sinLerp(0, 1, t));
            co_await nextFrame();
        }
        touchToContinue->alpha(1);
        co_await realSeconds(1);
    }
}

// From 0 to 10, a value of 1/3 already gives 5, since the sine of 30 degrees is 0.5. Values
// outside 0 to 1 are held at the ends.
float TrainerController::sinLerp(float start, float end, float value) {
    return start + (end - start) * std::sin(clamp01(value) * engine::pi / 2);
}

Vec2 TrainerController::sinVecLerp(Vec2 start, Vec2 end, float value) {
    return start + (end - start) * std::sin(clamp01(value) * engine::pi / 2);
}

// The order of the replacements matters. "Hold <gas>" becomes "Hold <color=gas>", then "Hold
// <color=gas</color>", and last "Hold <color=#FF9933>gas</color>". Were the colour put in first,
// its own closing bracket would be turned into "</color>" as well. The text must not hold finished
// tags, for their brackets would be replaced too.
std::string TrainerController::applyColor(const std::string& text, const std::string& color) {
    std::string tagged =
        engine::replaceAll(engine::replaceAll(text, "<", "<color="), ">", "</color>");
    return engine::replaceAll(tagged, "<color=", "<color=" + color + ">");
}

}  // namespace modes
