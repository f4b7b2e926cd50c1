/*
 * Translates between the match service's text and the game's records. Incoming JSON passes through
 * fromJson(), which hands nested parts to the readJson() overloads and returns a match only when
 * every check has passed. Outgoing requests are built as flat lists of text fields, with cars
 * embedded as JSON strings and recorded streams as Base64. Floats take the same shortest-text
 * route in both the JSON and the form fields, so a value is not altered by formatting.
 */
#include "modes/multiplayer/match_records.h"

#include <charconv>
#include <cmath>

#include "engine/core/json.h"
#include "engine/platform/crypto.h"

namespace modes {
namespace {

// The find, rematch and save forms all carry the protocol version; the application version goes
// with the save form alone.
constexpr int protocolVersion = 3;
constexpr int applicationVersion = 46;

/// A JSON number whose shortest text is the float's own.
double exactDecimal(float value) {
    // Widening 0.1f directly to double would print as 0.10000000149011612. Going through the text
    // "0.1" gives the double nearest to 0.1, which prints as 0.1 again.
    return std::strtod(floatText(value).c_str(), nullptr);
}

float finiteFloat(const engine::JsonReader& reader, std::string_view key) {
    // A JSON number such as 1e39 is well formed but beyond a float's range of about 3.4e38, so the
    // converted value is tested rather than the text.
    const float value = reader.get<float>(key);
    if (!std::isfinite(value)) reader[key].fail("expected a finite number");
    return value;
}

std::string bytesField(const engine::JsonReader& reader, std::string_view key) {
    const engine::JsonReader field = reader[key];
    if (!field.present()) return {};  // a ride that was not recorded
    std::optional<std::string> bytes = engine::fromBase64(field.as<std::string>());
    // The dereference below relies on fail() throwing, not returning.
    if (!bytes) field.fail("expected Base64");
    // The explicit move is needed because the optional is not itself the return type; without it
    // the whole stream would be copied.
    return std::move(*bytes);
}

const char* flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

// Fields read with readIfPresent keep the value the record already had when their key is absent,
// which for a fresh record is the default. PictureTexture is not read from the reply; a rematch
// fills it in from the previous match.
void readJson(const engine::JsonReader& reader, GameUserData& user) {
    reader.read("UserID", user.UserID);
    reader.read("Name", user.Name);
    reader.readIfPresent("Country", user.Country);
    reader.read("Level", user.Level);
    reader.readIfPresent("Wins", user.Wins);
    reader.readIfPresent("PictureURL", user.PictureURL);
    reader.read("CarData", user.CarData);
}

void readJson(const engine::JsonReader& reader, MultiplayerData& ride) {
    reader.check(reader.json().is_object(), "expected an object");
    // Replaces the ride as a whole, so nothing of an earlier one remains. Either stream may come
    // out empty.
    ride =
        MultiplayerData(bytesField(reader, "OpponentPositions"), bytesField(reader, "IngameData"));
}

MultiPlayerCarData::MultiPlayerCarData(std::string carModel, int carPR, int colorID, int decalID,
                                       int tireID, float maxSpeed, float braking, float handling,
                                       float acceleration, float nitro)
    : CarModel(std::move(carModel)),
      CarPR(carPR),
      ColorID(colorID),
      DecalID(decalID),
      TireID(tireID),
      MaxSpeed(maxSpeed),
      Braking(braking),
      Handling(handling),
      Acceleration(acceleration),
      Nitro(nitro) {}

std::string MultiPlayerCarData::toJson() const {
    const engine::Json json = {
        {"CarModel", CarModel},
        {"CarPR", CarPR},
        {"ColorID", ColorID},
        {"DecalID", DecalID},
        {"TireID", TireID},
        {"MaxSpeed", exactDecimal(MaxSpeed)},
        {"Braking", exactDecimal(Braking)},
        {"Handling", exactDecimal(Handling)},
        {"Acceleration", exactDecimal(Acceleration)},
        {"Nitro", exactDecimal(Nitro)},
    };
    return engine::dumpJson(json);
}

// The item indexes are taken as sent, without a range check, because their limits depend on the
// bike. opponentBike() applies them against its lists.
void readJson(const engine::JsonReader& reader, MultiPlayerCarData& card) {
    reader.read("CarModel", card.CarModel);
    reader.read("CarPR", card.CarPR);
    reader.read("ColorID", card.ColorID);
    reader.read("DecalID", card.DecalID);
    reader.read("TireID", card.TireID);
    card.MaxSpeed = finiteFloat(reader, "MaxSpeed");
    card.Braking = finiteFloat(reader, "Braking");
    card.Handling = finiteFloat(reader, "Handling");
    card.Acceleration = finiteFloat(reader, "Acceleration");
    card.Nitro = finiteFloat(reader, "Nitro");
}

GameData GameData::fromJson(std::string_view text) {
    const engine::JsonReader reader = engine::JsonReader::parse(text, "match");
    reader.check(reader.json().is_object(), "expected an object");
    // Built in a local, so a field that throws halfway leaves no partly filled match with the
    // caller.
    GameData match;
    reader.read("GameID", match.GameID);
    reader.readIfPresent("GameKey", match.GameKey);
    reader.read("RoomID", match.RoomID);
    reader.read("IsPlayer1", match.IsPlayer1);
    reader.read("Opponent", match.Opponent);
    // The ride itself is required even though its streams are not: an empty object passes as an
    // unrecorded ride, while a missing key is an error.
    reader.check(reader["MultiplayerData"].present(), "MultiplayerData: missing");
    readJson(reader["MultiplayerData"], match.MultiplayerData);
    reader.read("Seed", match.Seed);
    match.Speed = finiteFloat(reader, "Speed");
    reader.readIfPresent("SelfFinished", match.SelfFinished);
    return match;
}

engine::HttpForm findForm(int userID, int userLevel, int roomID, const MultiPlayerCarData& car) {
    return {
        {"user_id", std::to_string(userID)},
        {"user_level", std::to_string(userLevel)},
        {"room_id", std::to_string(roomID)},
        {"car_data", car.toJson()},
        {"multiplayer_version", std::to_string(protocolVersion)},
    };
}

// Names the earlier match by its ids and sends the opponent's card back beside the player's
// current one. The match's GameKey is not part of this form.
engine::HttpForm rematchForm(int userID, const GameData& match, const MultiPlayerCarData& car) {
    return {
        {"user_id", std::to_string(userID)},
        {"game_id", std::to_string(match.GameID)},
        {"room_id", std::to_string(match.RoomID)},
        {"car_data", car.toJson()},
        {"opponent_id", std::to_string(match.Opponent.UserID)},
        {"opponent_car", match.Opponent.CarData.toJson()},
        {"type", "rematch"},
        {"multiplayer_version", std::to_string(protocolVersion)},
    };
}

engine::HttpForm saveForm(int userID, int userLevel, const GameData& match,
                          const MultiPlayerCarData& car, const SaveResult& result) {
    engine::HttpForm form = {
        {"user_id", std::to_string(userID)},
        {"user_level", std::to_string(userLevel)},
        {"version", std::to_string(applicationVersion)},
        {"multiplayer_version", std::to_string(protocolVersion)},
        {"game_id", std::to_string(match.GameID)},
        {"room_id", std::to_string(match.RoomID)},
        {"seed", std::to_string(match.Seed)},
        {"speed", floatText(match.Speed)},
        {"is_P1", flag(match.IsPlayer1)},
        {"did_win", flag(result.didWin)},
        {"did_finish", flag(result.didFinish)},
        {"car_data", car.toJson()},
    };
    // A null pointer leaves the field out altogether, whereas a pointer to an empty string still
    // sends the field with an empty value.
    if (result.carPositions)
        form.emplace_back("car_positions", engine::toBase64(*result.carPositions));
    if (result.ingameData) form.emplace_back("ingame_data", engine::toBase64(*result.ingameData));
    form.emplace_back("game_key", match.GameKey);
    return form;
}

std::string floatText(float value) {
    // The longest shortest-form float has a sign, nine digits, a point and a four-character
    // exponent, fifteen in all, so the buffer cannot overflow and the error code is not read.
    // to_chars writes no terminator; the end pointer gives the length.
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
}

}  // namespace modes
