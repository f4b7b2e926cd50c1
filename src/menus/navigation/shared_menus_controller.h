#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace menus {

class PrizeFlight;

/// The menu's top bar: the player's name and picture, coins, tickets, level and VIP, each change
/// counted up while its label blinks; and the panels of the bar that the screens switch.
class SharedMenusController : public SceneSingleton<SharedMenusController> {
public:
    Ref<Node> containerGO;
    Ref<ui::Text> usernameLabel, coinsLabel, ticketsLabel, levelLabel;
    Ref<ui::Image> userPicture, levelBar, levelGlow, vipLevel;
    Ref<Node> mainMenu, gangsMenu, freeRideMenu, onlineRacesMenu, policeModeMenu, maps, carArea;
    /// Coins and tickets that fly into their count as it rises.
    Ref<PrizeFlight> coinParticles, ticketParticles;
    ui::Sprite coinSprite, ticketSprite;
    std::vector<ui::Sprite> vipIcons;  // one for each VIP level, 0 to 5

    // Seconds that a change takes to count up; the case game lengthens the coins'.
    static inline Static<float> coinChangeAnimationDuration{1.f},
        ticketChangeAnimationDuration{1.f}, levelChangeAnimationDuration{1.f};

    void hide();
    void display();
    /// The home panel and the on-screen back button stand in each other's place.
    void HideMainMenu();
    void DisplayMainMenu();
    void HideGangsMenu();
    void DisplayGangsMenu();
    void HideFreeRideMenu();
    void DisplayFreeRideMenu();
    void HideOnlineRacesMenu();
    void DisplayOnlineRacesMenu();
    void HidePoliceModeMenu();
    void DisplayPoliceModeMenu();
    void HideMaps();
    void DisplayMaps();
    void hideCarArea();
    void displayCarArea();
    void ShowCenterUI();

    /// Each opens the store on its page.
    void buttonCoinClicked();
    void buttonTicketClicked();
    void buttonVipLevelClicked();

    void updateCoins();
    void updateTickets();
    void updateLevel();
    void updateVipLevel();
    void updateUserInfo();

private:
    void onEnable() override;
    void start() override;

    Routine countCoins();
    Routine countTickets();
    Routine animateLevel();
    /// From the middle of the screen into the count.
    void flyInto(PrizeFlight* flight, const ui::Sprite& sprite, const ui::Text& count);

    int oldCoins = -1, oldTickets = -1;
    float oldLevel = -1;
};

/// The share of a level's XP drawn by the bar: a sliver shows even at none, and it never quite
/// fills.
float levelBarFill(float fraction);
/// The blink of a counting label: towards the new colour in the first half of each second, back
/// in the second.
Color blinkColor(Color from, Color to, float elapsed);

}  // namespace menus
