/*
 * Fills a GameSnapshotData from JSON and refuses input that must not reach the preferences.
 * readJson first makes sure that it has an object, then reads the single fields, the bikes and
 * missions, and the races. A missing member leaves the field at its default, while a bad value or
 * key fails a check, which throws. Keys are checked as strictly as values, because restoring turns
 * them into map numbers, mission ids and preference names.
 */
#include "app/game_snapshot.h"

#include "app/enums.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace app {
namespace {

using engine::JsonReader;

/// A preference key of a race's bonus: <map>"_race"<id>"_bonus".
bool isRaceBonusKey(std::string_view key) {
    constexpr std::string_view middle = "_race", tail = "_bonus";
    // For "Desert_race3_bonus" this is 6, and the id is the 18 - 6 - 5 - 6 = 1 character "3". The
    // middle and the tail cannot overlap, so the subtraction below does not go under zero;
    // "Desert_race_bonus" gives an empty id.
    const std::size_t at = key.find(middle);
    if (at == key.npos || !key.ends_with(tail)) return false;
    const auto level = engine::parseEnum<LevelType>(key.substr(0, at));
    const std::string_view id =
        key.substr(at + middle.size(), key.size() - at - middle.size() - tail.size());
    const auto number = engine::parseInt(id);
    // Both parts are turned back into text and compared, so that just the one spelling passes:
    // "Desert_race03_bonus" is refused, because 3 is written "3".
    return level && engine::enumName(*level) == key.substr(0, at) && number && *number >= 0 &&
           std::to_string(*number) == id;
}

int wholeKey(const std::pair<std::string, JsonReader>& member) {
    const auto number = engine::parseInt(member.first);
    // Comparing the text again keeps "1" and "01" from being two members that land on the same
    // entry. The check throws when it fails, so number holds a value at the return.
    member.second.check(number && std::to_string(*number) == member.first,
                        "the key must be a whole number");
    return *number;
}

template <class Value>
void readAtLeast(const JsonReader& reader, std::string_view key, Value& field, Value least) {
    // An absent member leaves the field as it was, and the check then judges that default. The
    // fields read this way start at 0, which meets their least value of 0.
    reader.readIfPresent(key, field);
    reader[key].check(field >= least, fmt::format("must be at least {}", least));
}

void readFields(const JsonReader& reader, GameSnapshotData& snapshot) {
    reader.readIfPresent("UserID", snapshot.UserID);
    reader.readIfPresent("PlayerName", snapshot.PlayerName);
    reader.readIfPresent("Country", snapshot.Country);
    readAtLeast(reader, "Level", snapshot.Level, 0.0f);
    reader.readIfPresent("Coins", snapshot.Coins);
    readAtLeast(reader, "Tickets", snapshot.Tickets, 0);
    readAtLeast(reader, "CurrentMissionID", snapshot.CurrentMissionID, 0);
    readAtLeast(reader, "VipPoint", snapshot.VipPoint, 0);
    reader.readIfPresent("FirstLaunchVersion", snapshot.FirstLaunchVersion);
    reader.readIfPresent("OfferRateCompleted", snapshot.OfferRateCompleted);
    reader.readIfPresent("OfferFacebookCompleted", snapshot.OfferFacebookCompleted);
    reader.readIfPresent("OfferTwitterCompleted", snapshot.OfferTwitterCompleted);
    reader.readIfPresent("OfferSigninCompleted", snapshot.OfferSigninCompleted);
    reader.readIfPresent("OfferAppCompleted", snapshot.OfferAppCompleted);
    reader.readIfPresent("CustomizableModeLocked", snapshot.CustomizableModeLocked);
    reader.readIfPresent("LastSelectedCarModel", snapshot.LastSelectedCarModel);
    readAtLeast(reader, "controlTutorialStpes", snapshot.controlTutorialStpes, 0);
    // Takes any member with this prefix, known or not; restoreGuides later picks out the ones in
    // its table.
    for (const auto& [name, flag] : reader.members()) {
        if (name.starts_with("shouldDisplay") && flag.present())
            snapshot.guideFlags[name] = flag.as<bool>();
    }
}

void readBikesAndMissions(const JsonReader& reader, GameSnapshotData& snapshot) {
    if (const JsonReader cars = reader["purchasedCars"]; cars.present()) {
        for (const auto& [model, owned] : cars.members()) {
            owned.check(!model.empty(), "a bike's model must not be empty");
            snapshot.purchasedCars[model] = owned.as<bool>();
        }
    }
    if (const JsonReader missions = reader["collectedMissions"]; missions.present()) {
        for (const auto& member : missions.members()) {
            snapshot.collectedMissions[wholeKey(member)] = member.second.as<bool>();
        }
    }
}

/// Each race bonus is written under its own key, so only a race bonus's key is taken.
void readRaces(const JsonReader& reader, GameSnapshotData& snapshot) {
    if (const JsonReader races = reader["currentRaceIdByLevel"]; races.present()) {
        // Set even when the object is empty, because restoreRaces tells the two cases apart: an
        // empty object puts each map at race 0, a missing one puts all but Village at -1.
        auto& byLevel = snapshot.currentRaceIdByLevel.emplace();
        for (const auto& member : races.members()) {
            const int level = wholeKey(member);
            member.second.check(engine::enumFromInt<LevelType>(level).has_value(),
                                "the key must be a map's number");
            const int race = member.second.as<int>();
            member.second.check(race >= -1, "must be at least -1");
            byLevel[level] = race;
        }
    }
    if (const JsonReader bonuses = reader["raceBonusStateByLevel"]; bonuses.present()) {
        for (const auto& [key, state] : bonuses.members()) {
            state.check(isRaceBonusKey(key), "the key must name a map's race bonus");
            snapshot.raceBonusStateByLevel[key] = state.as<bool>();
        }
    }
}

}  // namespace

// A check that fails throws midway and leaves the snapshot partly filled, so it is fit for use
// only after a normal return.
void readJson(const JsonReader& reader, GameSnapshotData& snapshot) {
    reader.check(reader.json().is_object(), "expected an object");
    readFields(reader, snapshot);
    readBikesAndMissions(reader, snapshot);
    readRaces(reader, snapshot);
}

}  // namespace app
