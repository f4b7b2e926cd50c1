/*
 * Searches for an online opponent from the map screen and starts the duel once one is found. A
 * successful request raises searchStartedHere, and the found and not-found handlers do nothing
 * unless that flag is up; they lower it first, so one request gets at most one answer. While the
 * search runs, searchingGO stands in place of roomGO, and cancelling or failing swaps them back.
 */
#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/loading_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "menus/navigation/popup_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "menus/store/store_controller.h"
#include "modes/career/map_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/multiplayer/online_races_controller.h"

namespace modes {
namespace {

using app::ApplicationController, app::DataController;
using menus::PopupButtonColor, menus::PopupController;

void show(const Ref<Node>& node, bool visible) {
    if (Node* each = node.get()) each->setActive(visible);
}

}  // namespace

void MapController::buttonFindClicked() {
    app::playMenuSound(app::AudioType::UI_CLICK);
    if (*MultiplayerConnection::isSearching) return;
    // A refused request leads to the coin offer for the bet; flag and panels are still untouched
    // here, so the room stays on show.
    if (!MultiplayerConnection::Instance()->FindRandomOpponent()) {
        modes::OnlineRacesController::offerCoinsForTheBet();
        return;
    }
    searchStartedHere = true;
    show(searchingGO, true);
    show(roomGO, false);
}

void MapController::buttonCancelSearchClicked() {
    show(roomGO, true);
    show(searchingGO, false);
    cancelFindOpponent();
}

void MapController::cancelFindOpponent() {
    // Lowered before the connection is told, so that an answer arriving during or after the cancel
    // is ignored by both handlers.
    searchStartedHere = false;
    if (const auto connection = MultiplayerConnection::Instance()) {
        connection->CancelFindRandomOpponent();
    }
}

/// Only the screen that asked starts the race, so that one match is one race.
void MapController::onMultiPlayerGameReady(const GameData& /*gameData*/) {
    if (!searchStartedHere) return;
    searchStartedHere = false;
    show(searchingGO, false);
    if (const auto store = menus::StoreController::instance()) store->hide(true);
    startMultiPlayerGame();
}

void MapController::startMultiPlayerGame() {
    app::MenuSoundController::stopMenuMusic();
    ApplicationController::currentGameType = app::GameType::Multiplayer;
    DataController::selectedGameType(app::GameType::Multiplayer);
    // The duel is ridden on the map whose room it is.
    DataController::selectedLevel(currentMap);
    hide();
    if (const auto bar = menus::SharedMenusController::instance()) bar->hide();
    app::LoadingController::display(true, true);
    invoke(&MapController::loadSceneDelayed, 2, "loadSceneDelayed");
}

void MapController::onMultiPlayerGameNotFound() {
    if (!searchStartedHere) return;
    searchStartedHere = false;
    activateRoomGOAndDisableFlag();
    PopupController::display(app::term("error"), app::term("multiplayer_servererror"));
    PopupController::addButton(
        app::term("ok"),
        [self = Ref<MapController>(*this)] {
            // The popup can outlive the map screen, so the reference is tested when the button is
            // pressed.
            if (self) self->activateRoomGOAndDisableFlag();
        },
        PopupButtonColor::YELLOW);
}

void MapController::onMultiPlayerSettingsReceived() {
    // Redraws the same room from the new settings; setCurrentRoomInfo checks the index against the
    // list again.
    if (roomInfoContainer && roomInfoContainer->activeInHierarchy()) setCurrentRoomInfo(shownRoom);
}

void MapController::activateRoomGOAndDisableFlag() {
    show(roomGO, true);
    show(searchingGO, false);
}

}  // namespace modes
