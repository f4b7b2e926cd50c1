#pragma once

// The records of the match protocol and its three forms. A match arrives as the JSON of one
// `GameData`, keys equal to the field names and byte streams in Base64.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http.h"
#include "modes/multiplayer/ride_records.h"

namespace engine {
class JsonReader;
namespace render {
class Texture;
}
}  // namespace engine

namespace app {
struct CarData;
}

namespace modes {

/// A bike as a duel shows it: which one, its paint, and what it can do.
struct MultiPlayerCarData {
    std::string CarModel;                      // the catalogue's model id
    int CarPR = 0;                             // performance rating
    int ColorID = 0, DecalID = 0, TireID = 0;  // in the bike's own lists
    float MaxSpeed = 0, Braking = 0, Handling = 0, Acceleration = 0, Nitro = 0;  // upgraded

    MultiPlayerCarData() = default;
    MultiPlayerCarData(std::string carModel, int carPR, int colorID, int decalID, int tireID,
                       float maxSpeed, float braking, float handling, float acceleration,
                       float nitro);

    /// The chosen bike as the player has it now, with its items and upgrades.
    static MultiPlayerCarData ofPlayersBike(const app::CarData& bike);
    /// The keys in the order of the fields; floats in their shortest exact decimals.
    std::string toJson() const;
};

/// An opponent's bike as this game has it: the catalogue's bike of the card's model, or the first
/// bike for a model it does not know, and each item index that its list lacks as the first item.
struct OpponentBike {
    const app::CarData* bike = nullptr;
    int color = 0, decal = 0, tire = 0;
};
/// `catalogue` is not empty.
OpponentBike opponentBike(const std::vector<app::CarData>& catalogue,
                          const MultiPlayerCarData& card);

/// The opponent of a match.
struct GameUserData {
    int UserID = 0;
    std::string Name;     // plain text, never markup
    std::string Country;  // code, for the flag
    int Level = 0;
    int Wins = 0;
    std::string PictureURL;
    std::shared_ptr<engine::render::Texture> PictureTexture;  // carried over by a rematch
    MultiPlayerCarData CarData;
};

/// A match as the server hands it out.
struct GameData {
    int GameID = 0;       // echoed by rematch and save
    std::string GameKey;  // the server's secret for this match, echoed by save alone
    int RoomID = 0;
    bool IsPlayer1 = true;  // the player starts at x = +1.75, the opponent at −1.75
    GameUserData Opponent;
    modes::MultiplayerData MultiplayerData;  // the opponent's ride
    int Seed = 0;                            // of the duel's traffic
    float Speed = 1;                         // of the duel's traffic
    bool SelfFinished = false;

    /// The whole reply, checked: a missing or mistyped field, a number out of range or bad
    /// Base64 throws a `DataError` that names it.
    static GameData fromJson(std::string_view text);
};

void readJson(const engine::JsonReader& reader, MultiPlayerCarData& card);
void readJson(const engine::JsonReader& reader, GameUserData& user);
void readJson(const engine::JsonReader& reader, MultiplayerData& ride);

/// What each request says, field by field.
engine::HttpForm findForm(int userID, int userLevel, int roomID, const MultiPlayerCarData& car);
engine::HttpForm rematchForm(int userID, const GameData& match, const MultiPlayerCarData& car);
struct SaveResult {
    const std::string *carPositions = nullptr, *ingameData = nullptr;  // none when not recorded
    bool didWin = false, didFinish = false;
};
engine::HttpForm saveForm(int userID, int userLevel, const GameData& match,
                          const MultiPlayerCarData& car, const SaveResult& result);

/// The shortest decimal text that reads back as the same 32-bit float.
std::string floatText(float value);

}  // namespace modes
