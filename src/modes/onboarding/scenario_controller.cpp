/*
 * Runs the intro from its first fade to the change of scene. `start` blackens the screen, begins
 * the ride and schedules the skip button, whose appearance also starts loading the menu in the
 * background. Escape leads through `endScenario` to the ending animation, while `goToMenu` sets
 * the flag that lets the waiting load go ahead.
 */
#include "modes/onboarding/scenario_controller.h"

#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "engine/audio/source.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/animator.h"
#include "engine/ui/ui.h"

namespace modes {

using app::DataController;

void ScenarioController::awake() {
    render::Quality::level(DataController::qualityLevel());
    if (skipBtn) skipBtn->setActive(false);
}

void ScenarioController::start() {
    // Stored before anything plays, so that quitting midway does not show it again.
    DataController::shouldDisplayScenarioVideo(false);
    // `fade` first draws at the end of a frame, so the black is set directly to cover the screen
    // until then.
    showBlack(1);
    startScenario();
    invoke(&ScenarioController::showSkipBtn, skipDelay, "showSkipBtn");
}

void ScenarioController::update() {
    if (engine::Input::wasPressed(engine::Key::Escape)) endScenario();
}

void ScenarioController::startScenario() {
    if (sceneContainer) sceneContainer->setActive(true);
    if (anim) anim->play("scenario_1");
    if (music) {
        music->stop();  // from its beginning, as the ride is
        music->play();
    }
    openScreen(1);
}

void ScenarioController::showSkipBtn() {
    if (skipBtn) skipBtn->setActive(true);
    // `isLoading` is not cleared again, so calling this twice cannot start a second load.
    if (!isLoading) startRoutine(startSyncScene());
}

void ScenarioController::endScenario() {
    // Escape may be pressed again during the delay or the ending; without this the ending would be
    // scheduled anew.
    if (scenarioEnded) return;
    scenarioEnded = true;
    invoke(&ScenarioController::playerBusted, 0.2f, "playerBusted");
}

void ScenarioController::playerBusted() {
    if (anim) anim->play("scenario_2");
    openScreen(1);
}

void ScenarioController::goToMenu() {
    if (skipBtn) skipBtn->setActive(false);
    isBack = true;
    app::LoadinManager::Instance().show();
}

// The loaded menu is held until `isBack` is set. If it is set already, the loop is passed at once
// and only the short wait remains.
Routine ScenarioController::startSyncScene() {
    isLoading = true;
    Scene::loadHeld("mainmenu");
    Log::info("Loading mainmenu behind the intro");
    while (!isBack) co_await nextFrame();
    co_await seconds(0.2f);
    Scene::releaseLoad();
}

// The running fade is stopped first, or two routines would write the overlay and the car's volume
// in the same frame.
void ScenarioController::openScreen(float duration) {
    fading.stop();
    fading = startRoutine(fade(duration, true));
}

void ScenarioController::hideScreen(float duration) {
    fading.stop();
    fading = startRoutine(fade(duration, false));
}

Routine ScenarioController::fade(float duration, bool fromBlack) {
    float timer = duration;
    while (true) {
        co_await endOfFrame();
        if (timer <= 0) break;
        const float black = fromBlack ? timer / duration : (duration - timer) / duration;
        showBlack(black);
        if (carAudio) carAudio->volume = (1 - (fromBlack ? timer / duration : black)) * carVolume;
        timer -= Time::deltaTime();
    }
    // Frame times seldom add up to the duration exactly, so the end values are set outright.
    showBlack(fromBlack ? 0 : 1);
    if (carAudio) carAudio->volume = fromBlack ? carVolume : 0;
}

void ScenarioController::showBlack(float alpha) {
    if (blackScreen) blackScreen->color(Color{0, 0, 0, alpha});
}

}  // namespace modes
