#pragma once

#include <array>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

/// The first scene's logic: shows the logo of the player's language, then moves on to the intro or
/// the menu. The logo stays on a kept splash while the next scene comes in, and fades away.
class LoaderController : public SceneSingleton<LoaderController> {
public:
    /// The default logo, then the one for Chinese: an emblem and the name written under it.
    struct Logo {
        ui::Sprite emblem;
        std::string name;
    };
    std::array<Logo, 2> sprites;
    Ref<ui::Image> logo;
    Ref<ui::Text> logoName;
    /// The splash's root, which outlives the scene.
    Ref<Node> splash;
    /// Overrides the next scene: empty follows the stored choice of intro or menu.
    std::string nextScene;

    static constexpr float splashSeconds = 1.6f, fadeSeconds = 0.5f;

private:
    void start() override;
    Routine loadNextScene();
    void fadeSplash();
};

/// Fades its node's group out over real time, then destroys the node.
class SplashFade : public Component {
public:
    float holdSeconds = 0, fadeSeconds = 0;

private:
    Routine fade();
    void start() override { startRoutine(fade()); }
};

}  // namespace app
