#pragma once

#include "engine/prelude.h"

namespace engine {
class Animator;
}
namespace engine::audio {
class Source;
}
namespace engine::ui {
class Image;
}

namespace modes {

/// The intro ride that a new player sees once: it fades in from black, offers a skip after 3 s,
/// plays its ending, and hands over to the menu, which has been loading behind it meanwhile.
class ScenarioController : public SceneSingleton<ScenarioController> {
public:
    Ref<Node> sceneContainer;    // the ride's actors, cameras and lights
    Ref<engine::Animator> anim;  // holds "scenario_1" and the ending "scenario_2"
    Ref<audio::Source> music, carAudio;
    Ref<ui::Image> blackScreen;  // over the whole screen, for the fades
    Ref<Node> skipBtn;

    static constexpr float skipDelay = 3;     // seconds before the skip button shows
    static constexpr float carVolume = 0.6f;  // of `carAudio` once faded in

    bool scenarioEnded = false;  // the ending has been asked for
    bool isBack = false;         // leaving for the menu has been asked for

    /// From the beginning, each time it is called.
    void startScenario();
    void showSkipBtn();
    /// Once only: the ending follows 0.2 s later.
    void endScenario();
    void playerBusted();
    /// The menu replaces this scene as soon as it may.
    void goToMenu();
    /// From black, over `duration` seconds.
    void openScreen(float duration);
    /// To black.
    void hideScreen(float duration);

private:
    void awake() override;
    void start() override;
    void update() override;

    Routine startSyncScene();
    Routine fade(float duration, bool fromBlack);
    void showBlack(float alpha);

    RoutineHandle fading;
    bool isLoading = false;
};

}  // namespace modes
