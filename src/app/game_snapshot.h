#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {
class JsonReader;
}

namespace app {

/// The player's progress as the cloud keeps it.
struct GameSnapshotData {
    int UserID = 0;
    std::string PlayerName, Country;
    float Level = 0;
    int Coins = 0, Tickets = 0, CurrentMissionID = 0, VipPoint = 0;
    std::string FirstLaunchVersion;
    bool OfferRateCompleted = false, OfferFacebookCompleted = false, OfferTwitterCompleted = false,
         OfferSigninCompleted = false;
    std::string OfferAppCompleted;
    bool CustomizableModeLocked = false;
    std::string LastSelectedCarModel;
    std::map<std::string, bool> purchasedCars;
    std::map<int, bool> collectedMissions;
    std::optional<std::map<int, int>> currentRaceIdByLevel;  // by `LevelType` value
    std::map<std::string, bool> raceBonusStateByLevel;       // by preference key
    /// The "shouldDisplay..." members by name; one that is missing is false.
    std::map<std::string, bool> guideFlags;
    int controlTutorialStpes = 0;
};

/// Checks the snapshot whole: `JsonReader::parse(text, "snapshot").as<GameSnapshotData>()` throws a
/// `DataError` for one that must not be restored.
void readJson(const engine::JsonReader& reader, GameSnapshotData& snapshot);

}  // namespace app
