#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/synced_data.h"
#include "engine/prelude.h"
#include "modes/multiplayer/match_records.h"

namespace modes {

/// The game's one client of the match service: finds an opponent's ride for the chosen room,
/// asks for a rematch, and uploads the player's ride. The match and the room outlive scene loads.
class MultiplayerConnection : public SceneSingleton<MultiplayerConnection> {
public:
    using RematchResultDelegate = std::function<void(bool isSuccess, const GameData* gameData)>;

    /// Makes the kept object on first use.
    static Ref<MultiplayerConnection> Instance();

    /// The address to which "/cmd/..." is appended; the game's setting when empty.
    static inline Static<std::string> serverAddress;

    static inline Static<MultiPlayerCarData> CarData;  // the player's, sent with every request
    static inline Static<std::optional<modes::GameData>> GameData;  // the current match
    static inline Static<app::MultiPlayerGameType> SelectedRoomType;
    static inline Static<std::shared_ptr<render::Texture>> OpponentCarPicture;
    static inline Static<bool> isConnected{true};
    static inline Static<bool> IsRematchRequested, isSearching;

    /// A match was found and the room's bet taken.
    static inline Event<modes::GameData> GameReady;
    static inline Event<> GameNotFound, MultiPlayerSettingsReceived;

    /// None while there is no match.
    static const MultiPlayerCarData* OpponentCarData();
    /// Rebuilds the player's card from the chosen bike.
    static void updateCarData(const app::CarData& bike);

    /// False, and nothing starts, when the coins do not cover the room's bet.
    bool FindRandomOpponent();
    void CancelFindRandomOpponent();
    /// The caller runs and keeps it; it reports exactly once.
    Routine RematchOpponent(RematchResultDelegate rematchResult);
    /// Either stream may be none, when the ride was not recorded.
    void SaveGame(const std::string* carPositions, const std::string* ingameData, bool didWin,
                  bool didFinish);

    void connectivityChanged(bool nowConnected);

private:
    void awake() override;
    void onEnable() override;

    static std::string url(std::string_view path);
    static int userID();
    Routine findRoutine();
    static Routine saveRoutine(engine::HttpForm form);
    /// Takes the match in, or throws with what is wrong with the reply; nothing changes then.
    static modes::GameData acceptMatch(const engine::HttpReply& reply);

    static inline Static<RoutineHandle> searchHandle;
};

}  // namespace modes
