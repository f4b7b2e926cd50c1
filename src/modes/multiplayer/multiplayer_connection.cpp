/*
 * Runs the exchanges with the match service as coroutines and keeps their outcome in static state
 * shared by the whole game. A search or rematch posts a form, waits, parses the reply into a local
 * match and only then replaces GameData, so a bad reply leaves the previous match standing.
 * Searches report through events, rematches through the caller's callback, and saves only log a
 * failure. CarData and SelectedRoomType have to be set before a search, since they fill its form.
 */
#include "modes/multiplayer/multiplayer_connection.h"

#include "app/car_data.h"
#include "app/data_controller.h"
#include "app/utilities.h"
#include "engine/core/json.h"
#include "services/bridge/vantorel_manager.h"

namespace modes {

using app::DataController;

Ref<MultiplayerConnection> MultiplayerConnection::Instance() {
    if (const Ref<MultiplayerConnection> connection = instance()) return connection;
    Node& node = Scene::create("MultiplayerConnection");
    Scene::keep(node);
    return node.add<MultiplayerConnection>();
}

void MultiplayerConnection::awake() {
    keepFirstCopy();
}

void MultiplayerConnection::onEnable() {
    listen(services::VantorelManager::connectivityChangedEvent,
           &MultiplayerConnection::connectivityChanged);
}

void MultiplayerConnection::connectivityChanged(bool nowConnected) {
    isConnected = nowConnected;
}

const MultiPlayerCarData* MultiplayerConnection::OpponentCarData() {
    // One star on GameData reaches the optional, two reach the match. The returned pointer refers
    // into that shared match, so it must not be relied on to keep the old card after a new match
    // is stored.
    return (*GameData).has_value() ? &GameData->Opponent.CarData : nullptr;
}

void MultiplayerConnection::updateCarData(const app::CarData& bike) {
    CarData = MultiPlayerCarData::ofPlayersBike(bike);
}

std::string MultiplayerConnection::url(std::string_view path) {
    const std::string& address = *serverAddress;
    return (address.empty() ? app::Utilities::gameServer() : address) + std::string(path);
}

int MultiplayerConnection::userID() {
    return DataController::user_id();
}

bool MultiplayerConnection::FindRandomOpponent() {
    // Coins equal to the bet are enough. This only tests the balance; findRoutine() takes the bet
    // once an opponent is found.
    if (DataController::coins() < SelectedRoomType->Bet) return false;
    searchHandle = startRoutine(findRoutine());
    return true;
}

void MultiplayerConnection::CancelFindRandomOpponent() {
    searchHandle->stop();
    searchHandle = RoutineHandle{};
    // The stopped routine never reaches its own last line, so the flag has to be cleared here.
    isSearching = false;
}

// Turns a failed request and an unusable body into exceptions alike, so each caller handles both
// in one catch.
modes::GameData MultiplayerConnection::acceptMatch(const engine::HttpReply& reply) {
    if (!reply.ok()) throw engine::DataError(reply.error);
    return GameData::fromJson(reply.body);
}

Routine MultiplayerConnection::findRoutine() {
    isSearching = true;
    // Copied because the selection is shared and could change during the waits; the bet taken must
    // be that of the room searched.
    const app::MultiPlayerGameType room = SelectedRoomType;
    const engine::HttpRequest request =
        engine::Http::post(url("/cmd/findgame"),
                           findForm(userID(), DataController::playerLevel(), room.RoomID, CarData));
    co_await request.finished();
    // Added after the reply has arrived: room 2 waits a further 3 to 5 seconds.
    co_await seconds(Random::range(1.f, 3.f) + float(room.RoomID));
    try {
        modes::GameData match = acceptMatch(request.reply());
        isConnected = true;
        IsRematchRequested = false;
        GameData = std::move(match);
        GameData->MultiplayerData.ResetIndexes();
        // With no listener the match is still stored, but no coins are taken.
        if (GameReady.hasListeners()) {
            DataController::removeCoins(room.Bet, app::CoinTransactionType::MULTIPLAYERBET);
            GameReady.raise(**GameData);
        }
    } catch (const std::exception& failure) {
        Log::warning("No opponent was found: {}", failure.what());
        GameNotFound.raise();
    }
    isSearching = false;
}

Routine MultiplayerConnection::RematchOpponent(RematchResultDelegate rematchResult) {
    if (IsRematchRequested || !(*GameData).has_value()) {
        rematchResult(false, nullptr);
        co_return;
    }
    // Set before the first wait, so a second call meanwhile is refused at once. A refused rematch
    // leaves it set, and the next successful search clears it.
    IsRematchRequested = true;
    co_await seconds(Random::range(2.f, 5.f));
    const engine::HttpRequest request =
        engine::Http::post(url("/cmd/findgame"), rematchForm(userID(), **GameData, CarData));
    co_await request.finished();
    // Declared outside the try so that the success report below also lies outside it; an exception
    // from that callback cannot cause a second, failing report.
    std::optional<modes::GameData> match;
    try {
        match = acceptMatch(request.reply());
    } catch (const std::exception& failure) {
        Log::warning("The rematch was refused: {}", failure.what());
        rematchResult(false, nullptr);
        co_return;
    }
    IsRematchRequested = false;
    // The texture must be taken over before the assignment below replaces the old match that holds
    // it.
    if ((*GameData).has_value()) match->Opponent.PictureTexture = GameData->Opponent.PictureTexture;
    GameData = std::move(match);
    GameData->MultiplayerData.ResetIndexes();
    rematchResult(true, &**GameData);
}

void MultiplayerConnection::SaveGame(const std::string* carPositions, const std::string* ingameData,
                                     bool didWin, bool didFinish) {
    if (!(*GameData).has_value()) return;
    const SaveResult result{carPositions, ingameData, didWin, didFinish};
    // The form is built before the routine starts and passed by value, so the coroutine owns its
    // data and the caller's streams need to live only for this call.
    startRoutine(saveRoutine(
        saveForm(userID(), DataController::playerLevel(), **GameData, CarData, result)));
}

Routine MultiplayerConnection::saveRoutine(engine::HttpForm form) {
    const engine::HttpRequest request = engine::Http::post(url("/cmd/savegame"), form);
    co_await request.finished();
    if (!request.reply().ok()) Log::warning("The ride was not saved: {}", request.reply().error);
}

}  // namespace modes
