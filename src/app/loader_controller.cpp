/*
 * Shows the logo for the current language, then loads the next scene while the splash, kept across
 * the load, fades out by itself. The splash has to be kept before Scene::load, or it would go with
 * the old scene.
 */
#include "app/loader_controller.h"

#include "app/data_controller.h"
#include "engine/platform/localization.h"
#include "engine/ui/element.h"

namespace app {

void LoaderController::start() {
    const auto& shown = sprites[engine::Localization::currentLanguage() == "Chinese" ? 1 : 0];
    if (logo) logo->sprite(shown.emblem);
    if (logoName) logoName->text(shown.name);
    startRoutine(loadNextScene());
}

Routine LoaderController::loadNextScene() {
    co_await seconds(0);
    fadeSplash();
    if (!nextScene.empty()) {
        Scene::load(nextScene);
    } else {
        Scene::load(DataController::shouldDisplayScenarioVideo() ? "scenario" : "mainmenu");
    }
}

void LoaderController::fadeSplash() {
    if (!splash) return;
    Scene::keep(*splash);
    auto& fade = splash->add<SplashFade>();
    fade.holdSeconds = splashSeconds;
    fade.fadeSeconds = fadeSeconds;
}

Routine SplashFade::fade() {
    co_await realSeconds(holdSeconds);
    auto* group = node().get<ui::CanvasGroup>();
    if (!group) group = &node().add<ui::CanvasGroup>();
    group->blocksPointer = false;
    const float begun = Time::realTime();
    // With a fade of 0.5 s, alpha is 0.5 after 0.25 s. A fade of 0 skips the loop, so there is no
    // division by zero.
    while (Time::realTime() - begun < fadeSeconds) {
        group->alpha(1 - (Time::realTime() - begun) / fadeSeconds);
        co_await nextFrame();
    }
    destroy(node());
}

}  // namespace app
