#pragma once

#include <functional>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine::ui {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace menus {

class GarageController;
class RoadCameraController;

/// Decides which screen of the menu is on show: the home screen, the garage, the mode screens and
/// their overlays, the back key, and what the race asked the menu to open next.
class MenuController : public SceneSingleton<MenuController> {
public:
    using StartupActions = std::function<void()>;

    Ref<Node> roadCam;  // the home screen's camera rig; active only while the home screen shows
    Ref<RoadCameraController> roadCameraController;
    Ref<Node> containerGO;  // the home screen's buttons and the mode screens' frame
    Ref<Node> starterPackIconGO, watchAndEarnGO, freeTicketGO, settingsButtonGO, garageButtonGO;
    Ref<ui::Text> watchAndEarnReward;
    Ref<Node> logoGO;
    Ref<ui::CanvasGroup> logoGroup;
    Ref<ui::RectTransform> logoRect;
    Ref<GarageController> garageController;
    Ref<Node> dailyLoginRewardButton;  // opens the login calendar
    Ref<Node> backButtonGO;            // shown whenever the top bar's home panel is not
    Ref<Node> questsIcon;              // where the quests are found, for the spotlight
    // The home's offer icons: rating the game, the social page and another game of ours.
    Ref<Node> rateIconGO, likeIconGO, gameOfferIconGO;
    Ref<ui::RawImage> gameOfferImageGO;  // the offered game's icon

    static inline Static<app::MenuState> menuState{app::MenuState::PLAYNOWSCREEN};
    static inline Static<app::MenuState> prevMenuState{app::MenuState::PLAYNOWSCREEN};

    RoutineHandle playNowAnimationEnumerator;
    std::vector<StartupActions> startupActions;  // first in, first out

    void hideActiveScreen();
    void displayActiveScreen();
    /// Runs the next queued start-up item at the end of the second frame from now.
    static void executeNextStartupAction();
    /// Queues the spotlight on the quests when it has not been shown for ten days.
    void checkHighlights();
    /// Queues the login calendar when a day of it can be collected; says whether it did.
    bool checkIfDailyLoginBonusShouldBeDisplayed();
    /// Queues the daily race bonus when today's can still be won; says whether it did.
    bool checkIfDailyBonusShouldBeDisplayed();
    /// Shows that bike in the garage, then goes on as Play now does.
    void displaySelectedCarModelInGarage(const std::string& model);
    /// Ends a running search for an online opponent, and the searching look of the screen that
    /// began it: the store and the profile open over it.
    static void cancelOpponentSearch();

    void buttonPlaynowClicked();
    void buttonGarageClicked();
    void buttonGarageBackClicked();
    void OnButtonFreeRideClicked();
    void OnButtonPoliceClicked();
    void OnButtonOnlineRacesClicked();
    void OnButtonMissionsClicked();
    /// The gangs, the way into the career by map.
    void OnButtonGangsClicked();
    void OnButtonCustomRaceClicked();
    void OnButtonDailyRacesClicked();
    void buttonSettingsClicked();
    void buttonPlayCenterClicked();
    void buttonDailyBonusClicked();
    void buttonDailyLoginRewardsClicked();
    /// Opens the case game.
    void buttonBonusGameClicked();
    void buttonProfileClicked();
    /// The back key, and any on-screen back button bound to it.
    void buttonBackClicked();

    void buttonWatchAndEarnClicked();
    void rewardedCompleted();
    void rewardedCanceled(const std::string& msg);
    void EnableWatchAndEarndButton(bool result);
    void OnAdFinished(bool isCompleted);
    void displayStarterPackIcon();
    void displayFreeTicketBadge();
    /// A video for the same coins as watch-and-earn, through the publisher's own player.
    void buttonStarterPackClicked();
    /// Each runs the store's free offer of its kind, or else does without it.
    void buttonRateUsClicked();
    void buttonLikeClicked();
    void buttonGameOfferClicked();
    /// Shows each offer icon while it has something left to offer.
    void displayNextOfferIcon();
    void PrivacyAgreement();
    void openGames();
    void hideAllUI();
    /// Clears the home away for the duel rooms, which open over it.
    void forwardToRooms();

private:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    void followForwardFlags();
    void displayHome();
    void hideHome();
    void showModeFrame();
    /// The top bar's panel of the screen on show, and none of the others'.
    void showBarPanel();
    /// Hides the screen on show and opens the one of `state`, remembering where it came from.
    void switchTo(app::MenuState state);
    bool closeOverlay();
    bool closePopup();
    void backByState();
    Routine runNextStartupAction();
    Routine homeLogoAnimation();
    Routine playNowAnimation();

    Vec2 logoRectPos{0};
};

}  // namespace menus
