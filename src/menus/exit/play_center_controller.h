#pragma once

#include "engine/prelude.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace menus {

/// The platform's game services: sign-in while signed out; the leaderboard, achievements and
/// quests once the plug-in reports a sign-in.
class PlayCenterController : public SceneSingleton<PlayCenterController> {
public:
    Ref<Node> container, loginButtonGO, signoutIconGO;
    Ref<ui::Button> leaderbordButton, achievementButton, missionButton;
    Ref<ui::Text> loginLabel, logedLabel;

    static bool isOpen();
    static void display();
    void hide();
    void buttonCloseClicked();
    void updateButtons();
    void authenticationSucceeded(const std::string& userId);
    void authenticationFailed(int error);
    void buttonLoginClicked();
    void buttonSignoutClicked();
    void buttonHighScoresClicked();
    void buttonAchievementsClicked();
    void buttonQuestsClicked();

private:
    void onEnable() override;
    void start() override { updateButtons(); }
};

}  // namespace menus
