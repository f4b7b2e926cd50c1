/*
 * Runs the menus as a state machine, with menuState naming the screen in front. Hiding and
 * displaying both act on its current value, so a change of screen hides first, then writes the
 * state, then displays. At the start, flags left in ApplicationController choose the opening
 * screen; without one the home opens, and a queue of start-up actions is worked through, one
 * action for each request. The back key goes to whatever lies in front, from the loading screen
 * down to the screen itself, and stops at the first taker. The logo's two animations share one
 * routine handle, so that leaving the home can stop the one under way.
 */
#include "menus/navigation/menu_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "app/utilities.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/custom/customize_ui_controller.h"
#include "menus/daily/daily_bonus_controller.h"
#include "menus/daily/daily_login_bonus_controller.h"
#include "menus/exit/exit_controller.h"
#include "menus/exit/play_center_controller.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/highlight_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/road_camera_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/profile/profile_editor_controller.h"
#include "menus/settings/settings_controller.h"
#include "menus/share/share_controller.h"
#include "menus/store/offer_popups.h"
#include "menus/store/store_controller.h"
#include "modes/career/map_controller.h"
#include "modes/freeride/daily_races_controller.h"
#include "modes/freeride/free_ride_controller.h"
#include "modes/gangs/gangs_controller.h"
#include "modes/missions/missions_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/online_races_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/trainer_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/publisher/qv_ad_manager.h"
#include "services/publisher/qv_game_sdk_manager.h"
#include "services/publisher/qv_utils.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController, app::MenuState, app::AudioType;

// A node that is not set is passed over, so callers need not check which ones their scene has.
void show(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

// Calls one of the shared bar's methods, or does nothing while there is no bar.
void withBar(void (SharedMenusController::*action)()) {
    if (const auto bar = SharedMenusController::instance()) ((*bar).*action)();
}

}  // namespace

void MenuController::awake() {
    app::LoadinManager::Instance().hide();
    menuState = MenuState::PLAYNOWSCREEN;
    prevMenuState = MenuState::PLAYNOWSCREEN;
    // The resting place is saved before an animation moves the logo; both animations and
    // forwardToRooms count from it.
    if (logoRect) logoRectPos = logoRect->anchoredPosition();
    engine::audio::Mixer::current().listenerVolume = 1;
    show(freeTicketGO, services::Analytics::GetGroupForABTest("mainMenuButtonColors") == 1);
    if (watchAndEarnReward) {
        const int reward = ApplicationController::instance()->syncedData.watchAndEarnReward;
        watchAndEarnReward->text(std::to_string(reward));
    }
}

void MenuController::onEnable() {
    listen(DataController::ticketsChanged, &MenuController::displayFreeTicketBadge);
    listen(StoreController::offersChanged, &MenuController::displayNextOfferIcon);
    if (auto* guide = modes::newTrainerController::Instanct()) {
        guide->StartEvent("Maingarage");
        guide->sske(garageButtonGO ? garageButtonGO->get<ui::RectTransform>() : nullptr);
    }
}

void MenuController::start() {
    app::MenuSoundController::startMenuMusic();
    if (const auto sound = app::MenuSoundController::instance()) {
        sound->sfxVolumeChanged(DataController::sfxVolume());
    }
    // With no bike chosen yet the scenario guide comes instead of a screen, and the forward flags
    // are not looked at.
    if (DataController::lastSelectedCarModel().empty()) {
        modes::TrainerController::display(app::TrainingTypes::Scenario, nullptr, 60, true, 0);
    } else {
        followForwardFlags();
    }
    // Cleared only after followForwardFlags has run, since that reads it to decide whether the
    // home should open.
    ApplicationController::shouldForwardToRooms = false;
}

// The first flag set wins, in the order garage, map or races, multiplayer, store. Each branch
// clears its own flags once it has used them, so that the next visit to the menus does not follow
// them again.
void MenuController::followForwardFlags() {
    if (ApplicationController::shouldForwardToGarage) {
        // This must come before the state changes, as it hides the screen that menuState names at
        // the time.
        hideActiveScreen();
        menuState = MenuState::CARSELECT;
        displayActiveScreen();
        ApplicationController::shouldForwardToGarage = false;
    } else if (ApplicationController::shouldForwardToMap ||
               ApplicationController::shouldForwardToRaces) {
        hideActiveScreen();
        menuState = MenuState::MODESELECT;
        // After a career race the map moves on to its races; after any other, it stands.
        if (const auto map = modes::MapController::instance()) {
            // The map is displayed by hand because displayActiveScreen always passes true, while
            // here the argument depends on the races flag. That is why the container and the bar
            // are also set here.
            map->display(*ApplicationController::shouldForwardToRaces);
        }
        show(containerGO, false);
        showBarPanel();
        ApplicationController::shouldForwardToMap = false;
        ApplicationController::shouldForwardToRaces = false;
    } else if (ApplicationController::shouldForwardToMultiplayer) {
        hideActiveScreen();
        forwardToRooms();
        show(gameOfferIconGO, false);
        show(settingsButtonGO, false);
        show(rateIconGO, false);
        show(likeIconGO, false);
        menuState = MenuState::ONLINE_RACES_MENU;
        displayActiveScreen();
        ApplicationController::shouldForwardToMultiplayer = false;
    } else if (ApplicationController::shouldForwardToStore) {
        menuState = MenuState::PLAYNOWSCREEN;
        StoreController::display(StoreTypes::Coin);
        ApplicationController::shouldForwardToStore = false;
    } else if (!ApplicationController::shouldForwardToRooms) {
        menuState = MenuState::PLAYNOWSCREEN;
        displayActiveScreen();
        if (PromotionController::hasPromotion())
            startupActions.push_back(PromotionController::display);
        // A launch count of 16 is the first that passes.
        if (DataController::launchCount() > 15) checkHighlights();
        executeNextStartupAction();
        // Queued after the request above but still in time for it, as the routine lets three
        // frames go by before it looks at the queue.
        checkIfDailyLoginBonusShouldBeDisplayed();
    }
}

// Screens

void MenuController::hideActiveScreen() {
    // A pointer of the guide belongs to the screen that asked for it.
    if (auto* guide = modes::newTrainerController::Instanct()) guide->EndEvent();
    // Reads the state as it stands, so call this before writing a new one. States without a case
    // have nothing to hide.
    switch (*menuState) {
        case MenuState::PLAYNOWSCREEN: hideHome(); break;
        case MenuState::CARSELECT:
            if (garageController) garageController->hide();
            break;
        case MenuState::FREERIDE_MENU:
            if (const auto screen = modes::FreeRideController::instance()) screen->hide();
            break;
        case MenuState::MODESELECT:
            if (const auto map = modes::MapController::instance()) map->hide();
            break;
        case MenuState::POLICE_MODE_MENU:
            if (const auto screen = modes::PoliceController::instance()) screen->hide();
            break;
        case MenuState::GANGS_MENU:
            if (const auto screen = modes::GangsController::instance()) screen->hide();
            break;
        case MenuState::MISSIONS_MENU:
            if (const auto screen = modes::MissionsController::instance()) screen->hide();
            break;
        case MenuState::ONLINE_RACES_MENU:
            if (const auto screen = modes::OnlineRacesController::instance()) screen->hide();
            // The online screen's display switches the settings button off, so it is given back
            // here on leaving.
            show(settingsButtonGO, true);
            break;
        default: break;
    }
}

// Also called straight from playNowAnimation, which does not go through hideActiveScreen, and so
// it ends the guide's pointer itself.
void MenuController::hideHome() {
    // A pointer of the guide belongs to the screen that asked for it.
    if (auto* guide = modes::newTrainerController::Instanct()) guide->EndEvent();
    show(containerGO, false);
    show(logoGO, false);
    show(watchAndEarnGO, false);
    show(starterPackIconGO, false);
    // Without this a video that finished loading later would bring the earn button up over another
    // screen, since the handler shows it.
    services::AdManager::RemoveRewardedVideoLoadedHandler();
    show(dailyLoginRewardButton, false);
    if (roadCameraController) roadCameraController->HideMoto();
    show(roadCam, false);
    withBar(&SharedMenusController::HideMainMenu);
}

void MenuController::displayActiveScreen() {
    switch (*menuState) {
        case MenuState::PLAYNOWSCREEN: displayHome(); break;
        case MenuState::CARSELECT:
            if (garageController) garageController->display();
            show(containerGO, false);
            break;
        case MenuState::MODESELECT:
            // True here for every ordinary way to the map; playNowAnimation passes false and the
            // forward from a race passes its flag.
            if (const auto map = modes::MapController::instance()) map->display(true);
            show(containerGO, false);
            break;
        case MenuState::FREERIDE_MENU:
            if (const auto screen = modes::FreeRideController::instance()) screen->display();
            showModeFrame();
            break;
        case MenuState::POLICE_MODE_MENU:
            if (const auto screen = modes::PoliceController::instance()) screen->display();
            showModeFrame();
            break;
        case MenuState::MISSIONS_MENU:
            if (const auto screen = modes::MissionsController::instance()) screen->display();
            showModeFrame();
            break;
        case MenuState::GANGS_MENU:
            if (const auto screen = modes::GangsController::instance()) screen->display();
            showModeFrame();
            break;
        case MenuState::ONLINE_RACES_MENU:
            showModeFrame();
            // The game offer comes back through displayNextOfferIcon when the home is next
            // displayed, the settings button when this screen is hidden.
            show(gameOfferIconGO, false);
            show(settingsButtonGO, false);
            if (const auto screen = modes::OnlineRacesController::instance()) screen->display();
            break;
        default: break;
    }
    showBarPanel();
}

// Each of the three panels is told to show or to hide on every call, so one left from the previous
// screen cannot stay. It goes by menuState, which must be up to date by now.
void MenuController::showBarPanel() {
    const auto bar = SharedMenusController::instance();
    if (!bar) return;
    const MenuState state = *menuState;
    state == MenuState::MODESELECT ? bar->DisplayMaps() : bar->HideMaps();
    state == MenuState::GANGS_MENU ? bar->DisplayGangsMenu() : bar->HideGangsMenu();
    state == MenuState::ONLINE_RACES_MENU ? bar->DisplayOnlineRacesMenu()
                                          : bar->HideOnlineRacesMenu();
}

/// A mode screen stands over the road, without the bike.
void MenuController::showModeFrame() {
    show(containerGO, true);
    show(roadCam, true);
}

void MenuController::displayHome() {
    show(containerGO, true);
    const app::SyncedData& settings = ApplicationController::instance()->syncedData;
    // The button needs a loaded video, the setting switched on and a player who has not gone
    // ad-free; if one of them is missing, an interstitial is cached instead.
    const bool earn = services::AdManager::isRewardBasedVideoLoaded() &&
                      settings.isWatchAndEarnEnable && !DataController::adFree();
    show(watchAndEarnGO, earn);
    if (earn && watchAndEarnReward) {
        watchAndEarnReward->text(std::to_string(settings.watchAndEarnReward));
    }
    if (!earn) ApplicationController::cacheInterstitial();
    // The video may not be loaded yet at this point; the handler brings the button up when it is.
    // hideHome and the play button take the handler away again.
    services::AdManager::SetRewardedVideoLoadedHandler(
        {this, &MenuController::EnableWatchAndEarndButton});
    displayStarterPackIcon();
    displayNextOfferIcon();
    show(dailyLoginRewardButton, true);
    if (garageController) garageController->hide();
    // Each display of the home asks for one more action, so what is left in the queue is spread
    // over later visits.
    executeNextStartupAction();
    displayFreeTicketBadge();
    show(roadCam, true);
    show(logoGO, true);
    if (roadCameraController) roadCameraController->ShowMoto();
    // Kept in the handle that the play animation uses too, so that pressing play or garage stops
    // the slide instead of leaving two routines to move the logo.
    playNowAnimationEnumerator = startRoutine(homeLogoAnimation());
    withBar(&SharedMenusController::DisplayMainMenu);
}

// The order matters: the old screen is hidden while the state still names it, and that state is
// kept for the garage's back button before the new one replaces it.
void MenuController::switchTo(MenuState state) {
    hideActiveScreen();
    prevMenuState = *menuState;
    menuState = state;
    displayActiveScreen();
}

// Buttons

void MenuController::OnButtonFreeRideClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    switchTo(MenuState::FREERIDE_MENU);
}

void MenuController::OnButtonPoliceClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    switchTo(MenuState::POLICE_MODE_MENU);
}

void MenuController::OnButtonOnlineRacesClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    // Set before the switch, so that the online screen already finds the multiplayer type when it
    // displays.
    ApplicationController::currentGameType = app::GameType::Multiplayer;
    DataController::selectedGameType(app::GameType::Multiplayer);
    switchTo(MenuState::ONLINE_RACES_MENU);
}

void MenuController::OnButtonGangsClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    switchTo(MenuState::GANGS_MENU);
    ApplicationController::currentGameType = app::GameType::Racing;
    DataController::selectedGameType(app::GameType::Racing);
    services::QvUtils::adManager->showBannerAd(9);
    services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Level", 9);
}

void MenuController::OnButtonMissionsClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    switchTo(MenuState::MISSIONS_MENU);
    ApplicationController::currentGameType = app::GameType::Missions;
    DataController::selectedGameType(app::GameType::Missions);
}

// This opens over the home without a change of menuState, so closing it needs no screen displayed
// again; closeOverlay takes the back key for it. The daily races panel, the settings and the bonus
// boxes work the same way.
void MenuController::OnButtonCustomRaceClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    if (const auto screen = CustomizeUIController::instance()) screen->display();
}

void MenuController::OnButtonDailyRacesClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    if (const auto panel = modes::DailyRacesController::instance()) panel->display();
}

void MenuController::buttonSettingsClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    SettingsController::display();
}

void MenuController::buttonDailyBonusClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    DailyBonusController::display();
}

void MenuController::buttonDailyLoginRewardsClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    DailyLoginBonusController::display();
}

void MenuController::buttonBonusGameClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    if (const auto game = MiniGameController::instance()) game->display();
    services::Analytics::LogEvent("caseButtonClicked");
}

void MenuController::buttonPlayCenterClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    PlayCenterController::display();
}

void MenuController::buttonProfileClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    // A search left running could otherwise go on behind the editor.
    cancelOpponentSearch();
    ProfileEditorController::display();
}

// Does nothing unless a search is on. Both the online screen and the map are told, whichever of
// them exists, so the caller need not know where the search began.
void MenuController::cancelOpponentSearch() {
    if (!*modes::MultiplayerConnection::isSearching) return;
    if (const auto rooms = modes::OnlineRacesController::instance()) rooms->cancelFindOpponent();
    if (const auto map = modes::MapController::instance()) map->buttonCancelSearchClicked();
}

void MenuController::buttonGarageClicked() {
    services::QvUtils::hideMoreGamesWidget();
    // A play animation left running would go on to hide the home and bring up the map over the
    // garage.
    playNowAnimationEnumerator.stop();
    app::playMenuSound(AudioType::UI_CLICK);
    show(starterPackIconGO, false);
    switchTo(MenuState::CARSELECT);
    services::QvUtils::showInterstitialIfEnabled(this, "isShowInterstitial_Showroom", 8);
}

// Returns to the screen saved by switchTo: from gangs to the garage and back lands on gangs. When
// a forward flag opened the garage, nothing was saved and the home set in awake is the way back.
// The hiding comes first, while the state still names the garage.
void MenuController::buttonGarageBackClicked() {
    app::playMenuSound(AudioType::UI_BACK);
    hideActiveScreen();
    if (garageController) garageController->buttonCancelClicked();
    menuState = *prevMenuState;
    displayActiveScreen();
}

void MenuController::displaySelectedCarModelInGarage(const std::string& model) {
    if (garageController) garageController->displayCarModel(model);
    // Play now leaves the home screen; a bike won in a case opened from another screen, such as
    // the duel rooms' win ladder, takes that screen away first.
    if (*menuState != MenuState::PLAYNOWSCREEN) hideActiveScreen();
    buttonPlaynowClicked();
}

void MenuController::buttonPlaynowClicked() {
    // There is nothing to ride without a chosen bike, so play leads to the garage, which makes its
    // own click sound.
    if (DataController::lastSelectedCarModel().empty()) {
        buttonGarageClicked();
        return;
    }
    app::playMenuSound(AudioType::UI_PASSBY);
    playNowAnimationEnumerator.stop();
    // These go at once rather than at the end of the animation, so they cannot be pressed during
    // the slide, and with the handler removed a video loaded meanwhile does not bring the earn
    // button back.
    show(starterPackIconGO, false);
    show(watchAndEarnGO, false);
    services::AdManager::RemoveRewardedVideoLoadedHandler();
    show(dailyLoginRewardButton, false);
    playNowAnimationEnumerator = startRoutine(playNowAnimation());
}

// Slides the logo from its resting place to x = -52 while it fades in. It starts from the saved
// position, not the present one, so each homecoming looks alike. Progress comes from the clock,
// not from a count of frames: 0.1 seconds in, t is 0.25 at any frame rate.
Routine MenuController::homeLogoAnimation() {
    const float start = Time::time();
    while (Time::time() - start < 0.4f) {
        const float t = (Time::time() - start) / 0.4f;
        if (logoRect)
            logoRect->anchoredPosition({smoothStep(logoRectPos.x, -52, t), logoRectPos.y});
        if (logoGroup) logoGroup->alpha(smoothStep(0, 1, t));
        co_await endOfFrame();
    }
    // The routine lets go of its own handle as it ends, so that the handle stands only for an
    // animation still running.
    playNowAnimationEnumerator = {};
}

// Fades the logo out over 0.2 seconds as the bike rides off, and only then swaps the home for the
// map, so the road stays in view during the ride.
Routine MenuController::playNowAnimation() {
    if (roadCameraController) roadCameraController->GoMoto();
    const float start = Time::time();
    while (Time::time() - start < 0.2f) {
        const float t = (Time::time() - start) / 0.2f;
        if (logoRect) logoRect->anchoredPosition({smoothStep(logoRectPos.x, 20, t), logoRectPos.y});
        if (logoGroup) logoGroup->alpha(smoothStep(1, 0, t));
        co_await endOfFrame();
    }
    if (roadCameraController) roadCameraController->HideMoto();
    show(logoGO, false);
    show(roadCam, false);
    show(containerGO, false);
    // Called directly, not through hideActiveScreen, because menuState may name another screen
    // when a bike won in a case led here.
    hideHome();
    if (const auto map = modes::MapController::instance()) map->display(false);
    showBarPanel();
    playNowAnimationEnumerator = {};
}

// The back key

void MenuController::update() {
    if (engine::Input::wasPressed(engine::Key::Escape)) buttonBackClicked();
}

// Closes one overlay at most for each press and tells the caller whether the key was used. The
// back sound is played only if it was.
bool MenuController::closeOverlay() {
    if (ExitController::isOpen()) {
        ExitController::instance()->hide();
    } else if (SettingsController::isOpen()) {
        SettingsController::instance()->hide();
    } else if (DailyBonusController::isOpen()) {
        DailyBonusController::instance()->hide();
    } else if (modes::DailyRacesController::isOpen()) {
        modes::DailyRacesController::instance()->hide();
    } else if (CustomizeUIController::isOpen()) {
        CustomizeUIController::instance()->hide();  // keeps the choice unsaved
    } else if (MiniGameController::isOpen()) {
        // Even when the game stays open the key counts as used, so it does not reach the screen
        // behind.
        MiniGameController::instance()->hide();  // stays while a case runs
    } else if (DailyLoginBonusController::isOpen()) {
        DailyLoginBonusController::instance()->hide();
    } else {
        return false;
    }
    app::playMenuSound(AudioType::UI_BACK);
    return true;
}

/// On a desktop the back key is Escape, which players press to close whatever box is in front:
/// the popups close as their own close buttons do, topmost first, rather than letting the key
/// reach the screen behind them, which on the home screen would ask to leave the game.
bool MenuController::closePopup() {
    // Unlike closeOverlay this plays no sound of its own. The order of the checks decides which
    // box goes when several are open.
    if (PopupController::isOpen()) {
        if (const auto popup = PopupController::instance()) popup->buttonCloseClicked();
    } else if (FreeCarPopupController::isOpen()) {
        FreeCarPopupController::hide();
    } else if (PromotionController::isOpen()) {
        PromotionController::instance()->hide();
    } else if (StarterPackController::isOpen()) {
        StarterPackController::instance()->buttonCloseClicked();
    } else if (StoreController::isOpen()) {
        StoreController::instance()->buttonCloseClicked();
    } else {
        return false;
    }
    return true;
}

// The order of the checks is the order of what lies in front, and each press does one thing. While
// loading, the key is ignored altogether; the trainer moves on to its next step instead of
// closing; a running search is cancelled before a box or screen is touched.
void MenuController::buttonBackClicked() {
    if (app::LoadingController::isOpen()) return;
    if (modes::TrainerController::isOpen()) {
        modes::TrainerController::instance()->buttonNextClicked();
        return;
    }
    if (*modes::MultiplayerConnection::isSearching) {
        cancelOpponentSearch();
        return;
    }
    // The overlays are tried only when no popup has taken the key.
    if (closePopup() || closeOverlay()) return;
    // The editor and the services panel have buttons of their own, but the back key must not
    // fall through them to the screen below.
    if (ProfileEditorController::isOpen()) {
        ProfileEditorController::instance()->buttonCancelClicked();
        return;
    }
    if (PlayCenterController::isOpen()) {
        PlayCenterController::instance()->buttonCloseClicked();
        return;
    }
    backByState();
}

// Reached only when nothing lies over the screen. On the home the key asks to leave the game; the
// mode screens and the map handle it with their own back buttons' methods, so key and button do
// the same.
void MenuController::backByState() {
    switch (*menuState) {
        case MenuState::PLAYNOWSCREEN: services::QVGameSdkManager::Instance().GameExit(); break;
        case MenuState::CARSELECT:
            // The shared picture lies over the garage, so it closes first and a second press
            // leaves the garage.
            if (ShareController::isOpen) {
                if (const auto share = ShareController::instance())
                    share->buttonPictureCloseClicked();
            } else {
                buttonGarageBackClicked();
            }
            break;
        case MenuState::FREERIDE_MENU:
            if (const auto screen = modes::FreeRideController::instance()) {
                screen->OnButtonBackClicked();
            }
            break;
        case MenuState::MODESELECT:
            if (const auto map = modes::MapController::instance()) map->buttonBackClicked();
            break;
        case MenuState::POLICE_MODE_MENU:
            if (const auto screen = modes::PoliceController::instance()) {
                screen->OnButtonBackClicked();
            }
            break;
        case MenuState::GANGS_MENU:
            if (const auto screen = modes::GangsController::instance()) {
                screen->OnButtonBackClicked();
            }
            break;
        case MenuState::MISSIONS_MENU:
            if (const auto screen = modes::MissionsController::instance()) {
                screen->OnButtonBackClicked();
            }
            break;
        case MenuState::ONLINE_RACES_MENU:
            if (const auto screen = modes::OnlineRacesController::instance()) {
                screen->OnButtonBackClicked();
            }
            break;
        default: break;
    }
}

// The start-up queue

void MenuController::executeNextStartupAction() {
    // Starts the wait and returns at once; without a menu in the scene nothing happens.
    if (const auto menu = instance()) menu->startRoutine(menu->runNextStartupAction());
}

// Runs the front action after three frames, which give the screen time to be set up and callers
// time to add to the queue. The queue is checked only after the wait for that reason. One call
// runs one action; the rest wait for the next call.
Routine MenuController::runNextStartupAction() {
    co_await endOfFrame();
    co_await endOfFrame();
    co_await endOfFrame();
    if (startupActions.empty()) co_return;
    // A copy is run because an action may add to the queue, which could move the stored one while
    // it is still running. Additions go to the back, so the front is still this action when it is
    // erased.
    const StartupActions next = startupActions.front();
    next();
    startupActions.erase(startupActions.begin());
}

void MenuController::checkHighlights() {
    const int now = app::Utilities::currentTimestamp();
    // The hint is left out until more than 864000 has passed since its stamp. With a stamp of
    // 1000000, a now of 1864000 still returns and 1864001 queues it.
    if (DataController::featureUsageQuests() >= now - 864000 || !questsIcon) return;
    // The action runs frames or even visits later, so it checks the menu and the icon again. The
    // stamp is written only when the hint is really shown; one that never gets its turn stays due.
    startupActions.push_back([self = Ref<MenuController>(*this), now] {
        if (!self || !self->questsIcon) return;
        DataController::featureUsageQuests(now);
        HighlightController::show(*self->questsIcon, 50, term("featureQuestsTitle"),
                                  term("featureQuestsDescription"));
    });
}

// Only queues the box and does not start the queue; the result says whether there was anything to
// queue.
bool MenuController::checkIfDailyLoginBonusShouldBeDisplayed() {
    if (!DailyLoginBonusController::canClaimBonus()) return false;
    startupActions.push_back(&DailyLoginBonusController::display);
    return true;
}

bool MenuController::checkIfDailyBonusShouldBeDisplayed() {
    if (!DailyBonusController::canClaimBonus()) return false;
    startupActions.push_back(&DailyBonusController::display);
    return true;
}

// Rewards and offers

void MenuController::buttonWatchAndEarnClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    // The coins are paid from the success callback alone; a failure only shows its message.
    services::QvUtils::adManager->showReardVideoAd(
        {{this,
          [this] {
              services::QvUtils::showMsg("激励视频播放成功！");
              rewardedCompleted();
          }},
         {this, [](const std::string& failure) { services::QvUtils::showMsg(failure); }}});
}

// The one place where the earn button's reward is paid, for both the video callback and
// OnAdFinished. The amount is read when the video ends, not when the button was pressed.
void MenuController::rewardedCompleted() {
    DataController::addCoins(ApplicationController::instance()->syncedData.watchAndEarnReward,
                             app::CoinTransactionType::DAILYBONUS);
    show(watchAndEarnGO, true);
}

// OnAdFinished has no reason to pass on and sends an empty message, for which the stock text
// stands in.
void MenuController::rewardedCanceled(const std::string& msg) {
    PopupController::display(term("sorry"), msg.empty() ? "暂未有可用广告，请稍后重试~！" : msg);
    PopupController::addButton(term("ok"), {}, PopupButtonColor::GRAY);
}

void MenuController::OnAdFinished(bool isCompleted) {
    Log::info("Ad Finished Resul: {}", isCompleted ? "True" : "False");
    if (isCompleted) {
        rewardedCompleted();
    } else {
        rewardedCanceled("");
    }
}

// The argument is ignored, and the ad manager is asked afresh whether a video is loaded.
void MenuController::EnableWatchAndEarndButton(bool) {
    show(watchAndEarnGO, services::AdManager::isRewardBasedVideoLoaded());
}

void MenuController::displayStarterPackIcon() {
    const app::SyncedData& settings = ApplicationController::instance()->syncedData;
    // Without a starter pack in the synced settings there is no duration to reckon with, so the
    // icon stays away.
    if (!settings.starterPack) {
        show(starterPackIconGO, false);
        return;
    }
    const int now = app::Utilities::utcTimestamp();
    const int stamp = DataController::installTimeStamp();
    const int duration = settings.starterPack->duration;
    // Inside the window, which opens at the install itself, the icon shows whenever the home does.
    if (stamp <= now && stamp + duration > now) {
        show(starterPackIconGO, true);
        return;
    }
    // The icon is hidden before the stamp moves. A stamp of 0 or 1 is left as it is, so no new
    // window is planned from it.
    show(starterPackIconGO, false);
    // A window that has run out opens again five durations later; one still to come stands, or
    // a player who comes home within those five durations would never see it open.
    if (stamp > 1 && stamp <= now) DataController::installTimeStamp(now + 5 * duration);
}

void MenuController::displayFreeTicketBadge() {
    show(freeTicketGO, true);
}

void MenuController::buttonStarterPackClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    // Plays a video and pays the same amount as the earn button, read from the settings once the
    // video has succeeded. On failure a popup gives the reason, or a stock text if none came.
    services::QVGameSdkManager::Instance().ShowVideoAD(
        {this,
         [] {
             DataController::addCoins(
                 ApplicationController::instance()->syncedData.watchAndEarnReward,
                 app::CoinTransactionType::DAILYBONUS);
         }},
        {this, [](const std::string& failure) {
             PopupController::display(
                 term("warning"), failure.empty() ? "视频未有效播放完成，无法获得奖励" : failure);
             PopupController::addButton(term("ok"), {}, PopupButtonColor::GRAY);
         }});
}

namespace {

constexpr const char* storePage = "market://details?id=mobi.vantorel.velocrest";

// Empty both when there is no store and when the store has no offer of that type, so callers test
// one thing only.
Ref<FreeOffer> offerOf(app::FreeOfferType type) {
    const auto store = StoreController::instance();
    return store ? store->getOfferWithType(type) : Ref<FreeOffer>{};
}

/// Runs the store's offer of that kind; false when it has none.
bool runOffer(app::FreeOfferType type) {
    const Ref<FreeOffer> offer = offerOf(type);
    if (!offer) return false;
    // The store needs no check of its own here: an offer was found, so there is a store.
    StoreController::instance()->buttonOfferClicked(*offer);
    return true;
}

}  // namespace

void MenuController::buttonRateUsClicked() {
    if (!runOffer(app::FreeOfferType::RATE)) {
        DataController::offerRateCompleted(true);
        // With no offer to pay for it the rating is still wanted: the icon leads to the store
        // page as the offer would, and goes once it has.
        engine::System::openUrl(storePage);
    }
    // The press may have marked the offer done, so the icons are worked out again at once.
    displayNextOfferIcon();
}

void MenuController::buttonLikeClicked() {
    // With an offer the store handles the press; without one the like is marked done here and the
    // store is asked for the page.
    if (!runOffer(app::FreeOfferType::FBLIKE)) {
        DataController::offerFacebookCompleted(true);
        if (const auto store = StoreController::instance()) store->displayFacebookPage();
    }
    displayNextOfferIcon();
}

void MenuController::buttonGameOfferClicked() {
    // The result is not needed: without a game on offer the press does nothing.
    runOffer(app::FreeOfferType::APP);
}

void MenuController::displayNextOfferIcon() {
    // An icon whose offer is done would only mark it done again, and the game offer has nothing
    // to show or open without an offered game. The social page opens nothing in this edition, so
    // the like icon shows only while an offer stands behind it.
    show(rateIconGO, !DataController::offerRateCompleted() || offerOf(app::FreeOfferType::RATE));
    // Reckoned from the offers as they are now, which is why this also runs whenever the store
    // announces a change in them.
    show(likeIconGO, bool(offerOf(app::FreeOfferType::FBLIKE)));
    const Ref<FreeOffer> game = offerOf(app::FreeOfferType::APP);
    show(gameOfferIconGO, bool(game));
    // The offer's picture may have no texture yet; the icon then shows with the image it already
    // had.
    if (game && gameOfferImageGO && game->appIcon && game->appIcon->texture()) {
        gameOfferImageGO->texture(game->appIcon->texture());
    }
}

void MenuController::PrivacyAgreement() {
    services::QVGameSdkManager::Instance().GamePrivacyAgreement();
}

void MenuController::openGames() {
    services::QVGameSdkManager::Instance().OpenMoreGame();
}

// Clears the home away at once, without the play animation. The logo goes back to its resting
// place, fully transparent, which is where homeLogoAnimation begins.
void MenuController::forwardToRooms() {
    show(containerGO, false);
    if (logoRect) logoRect->anchoredPosition(logoRectPos);
    if (logoGroup) logoGroup->alpha(0);
    show(logoGO, false);
    show(starterPackIconGO, false);
}

void MenuController::hideAllUI() {
    withBar(&SharedMenusController::hide);
    show(containerGO, false);
    // The container has just been switched off, or there is none, so the condition holds and the
    // back button appears as the way out of the emptied screen.
    show(backButtonGO, !containerGO || !containerGO->activeSelf());
}

}  // namespace menus
