/*
 * Runs the menu screen where a player picks a duel room and looks for an opponent. display() fills
 * the rooms from the synced data, refreshes the win ladder and shows which rooms are locked; a
 * room click then sets the room that MultiplayerConnection searches in. The answer comes back
 * through the GameReady and GameNotFound events, and searchStartedHere decides whether this screen
 * acts on them. A match stores the chosen map and game type, puts up the loading screen and loads
 * the race scene two seconds later.
 */
#include "modes/multiplayer/online_races_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/store/store_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/multiplayer_controller.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController, app::LevelType, app::WeatherType;
using app::term;
using menus::MenuController, menus::PopupButtonColor, menus::PopupController;

// The order of mapButtons and of the unlock levels in showLocks, which must change together with
// it. It is not the order of the LevelType values, where City comes before Winter.
constexpr LevelType maps[] = {LevelType::Village, LevelType::Desert, LevelType::Winter,
                              LevelType::City};

void showChild(Node& button, std::string_view path, bool on) {
    if (Node* child = button.find(path)) child->setActive(on);
}

// Null when the child is missing or has no text, so a button may leave out any of its parts.
ui::Text* textAt(Node& button, std::string_view path) {
    Node* child = button.find(path);
    return child ? child->get<ui::Text>() : nullptr;
}

// The synced rooms are indexed by the map's LevelType value, not by button position. A map past
// the end of the list gives null, and the application object must exist before this is called.
const app::MultiPlayerGameType* roomOf(LevelType map) {
    const auto& rooms = ApplicationController::instance()->syncedData.gameTypes;
    const auto index = std::size_t(map);
    return index < rooms.size() ? &rooms[index] : nullptr;
}

void lockMenuButtons(bool locked) {
    if (const auto menu = MenuController::instance()) {
        // Either button may be absent; a null entry is skipped.
        for (Node* button : {menu->garageButtonGO.get(), menu->backButtonGO.get()}) {
            if (auto* control = button ? button->get<ui::Button>() : nullptr) {
                control->interactable(!locked);
            }
        }
    }
}

}  // namespace

bool OnlineRacesController::isOpen() const {
    return container && container->activeSelf();
}

void OnlineRacesController::start() {
    // Players whose first launch was on build 144 or lower get these rooms without a level; 145
    // and up keep the limits. The map's Day must still be open for them, as showLocks tests it
    // separately.
    if (ApplicationController::GetFirstLaunchBuildVersionIntValue() <= 144) {
        dessertUnlockLevel = cityUnlockLevel = winterUnlockLevel = 0;
    }
}

void OnlineRacesController::onEnable() {
    listen(MultiplayerConnection::GameReady, &OnlineRacesController::onMultiPlayerGameReady);
    listen(MultiplayerConnection::GameNotFound, &OnlineRacesController::onMultiPlayerGameNotFound);
    // showLocks puts its texts together from translated terms, so they have to be rebuilt when the
    // language changes. A closed screen gets them on its next display().
    listen(engine::Localization::changed, [this] {
        if (isOpen()) showLocks();
    });
}

void OnlineRacesController::display() {
    MenuController::menuState = app::MenuState::ONLINE_RACES_MENU;
    container->setActive(true);
    MultiplayerConnection::Instance();
    // A search that something else started does not count: the button offers to cancel only this
    // screen's own.
    showSearching(*MultiplayerConnection::isSearching && searchStartedHere);
    if (const app::MultiPlayerGameType* room = roomOf(lastSelectedMap)) {
        // The connection's room has to match the marked button even when the player presses find
        // without touching a room.
        MultiplayerConnection::SelectedRoomType = *room;
    }
    fillRooms();
    if (MultiPlayerController* ladder = multiplayerController.get()) {
        // The reset comes first, so that wins of a cycle that has run out are not shown once more.
        ladder->calculateReset();
        ladder->SetMultiplayerInformation();
    }
    markSelected();
    showLocks();
    DataController::shouldDisplayTrainerForOnlineMode(false);
}

void OnlineRacesController::hide() {
    if (container) container->setActive(false);
}

void OnlineRacesController::fillRooms() {
    for (std::size_t i = 0; i < mapButtons.size(); ++i) {
        Node* button = mapButtons[i].get();
        const app::MultiPlayerGameType* room = roomOf(maps[i]);
        // A map without a synced room keeps the texts its button already has.
        if (!button || !room) continue;
        if (ui::Text* title = textAt(*button, "titleBack/title")) {
            title->text(room->Name);
            title->color(room->Color);
        }
        if (ui::Text* online = textAt(*button, "titleBack/userCount")) {
            online->text(formatThousands(room->Online));
        }
        if (ui::Text* distance = textAt(*button, "bottomBar/distance")) {
            distance->text(formatFixed(float(room->TargetDistance), 1) + " KM");
        }
        if (ui::Text* prize = textAt(*button, "bottomBar/prize")) {
            prize->text(formatThousands(room->Bet) + "©");
        }
        // The winner takes both stakes.
        if (ui::Text* paid = textAt(*button, "winnerBar/winnerPaid")) {
            // A room with a bet of 500 shows 500 as its stake and 1000 here.
            paid->text(formatThousands(2 * room->Bet) + "©");
        }
    }
}

void OnlineRacesController::showLocks() {
    const float level = DataController::level();
    // In the order of maps[]: Winter before City, although Winter needs the higher level. Village
    // has no limit.
    const float unlock[] = {0, dessertUnlockLevel, winterUnlockLevel, cityUnlockLevel};
    for (std::size_t i = 0; i < mapButtons.size(); ++i) {
        Node* button = mapButtons[i].get();
        if (!button) continue;
        const bool reached = level >= unlock[i];
        // A room is ridden in its map's Day, which has to be open first. The lock names the map
        // in the player's language.
        const bool dayOpen = DataController::isWeatherUnlockedForLevel(maps[i], WeatherType::Day);
        // At level 10 with the default limits, Desert is reached but still needs its Day, while
        // City shows a lock with "Level 13".
        const bool open = reached && dayOpen;
        for (const char* shownWhenOpen : {"bottomBar/labelDistance", "bottomBar/distance",
                                          "bottomBar/labelPrize", "bottomBar/prize", "winnerBar"}) {
            showChild(*button, shownWhenOpen, open);
        }
        showChild(*button, "bottomBar/lock", !reached);
        showChild(*button, "bottomBar/lockTitle", !reached);
        if (ui::Text* title = textAt(*button, "bottomBar/lockTitle")) {
            title->text(term("Level") + " " + engine::formatGeneral(unlock[i]));
        }
        // The two reasons are never shown together: the missing level comes first, and the closed
        // Day is named only once the level is reached.
        showChild(*button, "roomLocked", reached && !dayOpen);
        if (ui::Text* why = textAt(*button, "roomLocked/description")) {
            // The map's name in lower case is itself a term key, so the inner term() translates it
            // before it goes into the sentence.
            why->text(term("roomnotunlockedshort", term(engine::toLower(enumName(maps[i])))));
        }
        // This keeps a locked room from being picked by a click; OnRoomButtonClicked takes the map
        // it is given.
        if (auto* control = button->get<ui::Button>()) control->interactable(open);
        for (auto* image : button->getAllInChildren<ui::Image>()) image->greyscale = !open;
    }
}

void OnlineRacesController::markSelected() {
    for (std::size_t i = 0; i < mapButtons.size(); ++i) {
        if (Node* button = mapButtons[i].get()) {
            showChild(*button, "selected", maps[i] == lastSelectedMap);
        }
    }
}

void OnlineRacesController::OnRoomButtonClicked(const std::string& buttonMap) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    // A name that matches no LevelType falls back to Village.
    const LevelType map = parseEnum<LevelType>(buttonMap).value_or(LevelType::Village);
    // Another room while searching: the search was for the room left.
    if (map != lastSelectedMap && *MultiplayerConnection::isSearching) cancelFindOpponent();
    lastSelectedMap = map;
    if (const app::MultiPlayerGameType* room = roomOf(map)) {
        MultiplayerConnection::SelectedRoomType = *room;
    }
    markSelected();
}

void OnlineRacesController::showSearching(bool searching) {
    // Everything that differs between the two states is set on both paths, so the call can be
    // repeated in any order.
    if (Node* indicator = searchingGO.get()) indicator->setActive(searching);
    // While it searches the main button is the plain one that cancels.
    if (ui::Text* label = buttonSearchLabel.get()) {
        label->term(searching ? "cancel" : "findopponent");
        label->color(searching ? rgb(0xeef1f6) : rgb(0x422f00));
    }
    if (ui::Image* face = buttonSearchFace.get()) {
        face->color(searching ? rgb(0x3a4458) : rgb(0xffb21f));
    }
    // While a search runs the player can leave neither through the garage nor through the back
    // button; the same call with false opens both again.
    lockMenuButtons(searching);
}

void OnlineRacesController::buttonFindClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    DataController::shouldDisplayTutorialForOnlineModeMap(false);
    // One button does both jobs: a second press during a search cancels it.
    if (*MultiplayerConnection::isSearching) {
        cancelFindOpponent();
        return;
    }
    // A refusal is answered with the offer of coins, and the screen stays as it was.
    if (!MultiplayerConnection::Instance()->FindRandomOpponent()) {
        offerCoinsForTheBet();
        return;
    }
    // Set only after the search was accepted. Without it both event handlers would ignore the
    // answer.
    searchStartedHere = true;
    showSearching(true);
}

// Uses nothing of the screen's own state, so it can be called while the rooms are closed.
void OnlineRacesController::offerCoinsForTheBet() {
    PopupController::display(term("warning"), term("notenoughcoinsforroom"));
    PopupController::addButton(term("no"), {}, PopupButtonColor::GRAY);
    PopupController::addButton(
        term("yes"), [] { menus::StoreController::display(app::StoreTypes::Coin); },
        PopupButtonColor::YELLOW);
}

void OnlineRacesController::cancelFindOpponent() {
    // Cleared before the connection is told, so that an answer arriving during or after the cancel
    // starts no race and shows no error.
    searchStartedHere = false;
    showSearching(false);
    if (const auto connection = MultiplayerConnection::Instance()) {
        connection->CancelFindRandomOpponent();
    }
}

void OnlineRacesController::InfoClicked(const std::string& buttonMap) {
    app::playMenuSound(app::AudioType::UI_CLICK);
    const app::MultiPlayerGameType* room =
        roomOf(parseEnum<LevelType>(buttonMap).value_or(LevelType::Village));
    if (!room) return;
    // The rule reads in metres; a room's distance is kept in kilometres.
    const std::string rule = room->TargetDistance > 0
                                 ? engine::replaceAll(term("firstwhoreachdistance"), "%1",
                                                      formatThousands(room->TargetDistance * 1000))
                                 : engine::replaceAll(term("firstwhoreachscore"), "%1",
                                                      formatThousands(room->TargetPoint));
    PopupController::display(term("multiplayergametype"), rule);
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

void OnlineRacesController::CollectReward(int reward) {
    if (MultiPlayerController* ladder = multiplayerController.get()) ladder->CollectReward(reward);
}

/// Only the screen that asked starts the race, so that one match is one race.
void OnlineRacesController::onMultiPlayerGameReady(const GameData& /*gameData*/) {
    if (!searchStartedHere) return;
    searchStartedHere = false;
    // Only the indicator goes. showSearching(false) is not used here, so the garage and back
    // buttons stay locked while the race loads.
    if (Node* indicator = searchingGO.get()) indicator->setActive(false);
    if (const auto store = menus::StoreController::instance()) store->hide(true);
    app::MenuSoundController::stopMenuMusic();
    ApplicationController::currentGameType = app::GameType::Multiplayer;
    // Still the room that was searched, since choosing another one cancels the search. The duel's
    // result screen later counts a win on this map.
    ApplicationController::currentLevelType = lastSelectedMap;
    // The stored choice is set along with the current one: the duel's screen in the race checks
    // both to tell whether it is needed.
    DataController::selectedGameType(app::GameType::Multiplayer);
    DataController::selectedLevel(lastSelectedMap);
    hide();
    if (const auto menu = MenuController::instance()) {
        if (menu->containerGO) menu->containerGO->setActive(false);
    }
    if (const auto bar = menus::SharedMenusController::instance()) bar->hide();
    app::LoadingController::display(true, true);
    // Leaves the loading screen up for two seconds before the scene changes.
    invoke(&OnlineRacesController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void OnlineRacesController::loadSceneDelayed() {
    Scene::load("game");
}

void OnlineRacesController::onMultiPlayerGameNotFound() {
    if (!searchStartedHere) return;
    searchStartedHere = false;
    // Also gives back the garage and back buttons, so the player can leave or search again after
    // the error.
    showSearching(false);
    PopupController::display(term("error"), term("multiplayer_servererror"));
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

void OnlineRacesController::OnButtonBackClicked() {
    app::playMenuSound(app::AudioType::UI_BACK);
    // Done before the screen closes, since cancelling also unlocks the menu buttons that the
    // search had disabled.
    if (*MultiplayerConnection::isSearching) cancelFindOpponent();
    hide();
    // Set before displayActiveScreen(), so that the menu is already in its new state when it is
    // asked to show a screen.
    MenuController::menuState = app::MenuState::PLAYNOWSCREEN;
    if (const auto menu = MenuController::instance()) {
        // The rooms put the settings away while they show.
        if (Node* settings = menu->settingsButtonGO.get()) settings->setActive(true);
        menu->displayActiveScreen();
    }
}

}  // namespace modes
