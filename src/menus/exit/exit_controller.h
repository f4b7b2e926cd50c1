#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine::ui {
class Button;
class RawImage;
class Text;
}  // namespace engine::ui

namespace menus {

/// One row of the exit dialog: another app of ours, with its icon.
struct ExitAppUI {
    Ref<Node> container;
    Ref<ui::Button> button;
    Ref<ui::Text> name;
    Ref<ui::RawImage> icon;
};

/// Asks before the game closes, and shows other apps of ours from the remote settings.
class ExitController : public SceneSingleton<ExitController> {
public:
    Ref<Node> container, exitAppsContainer;
    std::vector<ExitAppUI> exitAppsUI;

    static bool isOpen();
    static void display();
    void hide();
    void buttonCancelClicked();
    void buttonExitClicked();
    void updateApps();

private:
    void onEnable() override;
};

/// The largest picture, on either side, that an app's icon may be.
inline constexpr int largestIconSide = 1024;

}  // namespace menus
