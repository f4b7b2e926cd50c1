/*
 * Replaces the player's stored progress in one go, either with a new player's state or with the
 * values of a snapshot. Both entry points take the same path: what must survive is read into
 * locals, the preferences are emptied, the survivors and any snapshot values are written, and
 * finish brings the running application into line. The order matters, because the Kept types read
 * the store in their constructors and would find nothing to save once it has been emptied. The
 * signals raised here come after the last write.
 */
#include <array>
#include <cmath>
#include <utility>

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/game_snapshot.h"
#include "app/player_keys.h"

// Both operations run within one frame, so the preferences store all of it or none.

namespace app {

using engine::Prefs;

namespace {

using Flag = std::pair<const char*, const Stored<bool>*>;

/// The guide flags that a snapshot carries, by their names there, in its order.
const std::array<Flag, 21> snapshotGuideFlags{{
    {"shouldDisplayTutorialForControls", &DataController::shouldDisplayTutorialForControls},
    {"shouldDisplayTutorialForHighSpeed", &DataController::shouldDisplayTutorialForHighSpeed},
    {"shouldDisplayTutorialForFrontLift", &DataController::shouldDisplayTutorialForFrontLift},
    {"shouldDisplayTutorialForNitro", &DataController::shouldDisplayTutorialForNitro},
    {"shouldDisplayScenarioVideo", &DataController::shouldDisplayScenarioVideo},
    {"shouldDisplayTrainerForScenario", &DataController::shouldDisplayTrainerForScenario},
    {"shouldDisplayTrainerForFirstMotoBuy", &DataController::shouldDisplayTrainerForFirstMotoBuy},
    {"shouldDisplayFirstRaceFromGarage", &DataController::shouldDisplayFirstRaceFromGarage},
    {"shouldDisplayTrainerForMap", &DataController::shouldDisplayTrainerForMap},
    {"shouldDisplayFirstRaceFromMap", &DataController::shouldDisplayFirstRaceFromMap},
    {"shouldDisplayTrainerForFreeMode", &DataController::shouldDisplayTrainerForFreeMode},
    {"shouldDisplayTrainerForPoliceMode", &DataController::shouldDisplayTrainerForPoliceMode},
    {"shouldDisplayRaceForPoliceMode", &DataController::shouldDisplayRaceForPoliceMode},
    {"shouldDisplayTrainerForCustomizableMode",
     &DataController::shouldDisplayTrainerForCustomizableMode},
    {"shouldDisplayTrainerForOnlineMode", &DataController::shouldDisplayTrainerForOnlineMode},
    {"shouldDisplayTrainerForCaseOpen", &DataController::shouldDisplayTrainerForCaseOpen},
    {"shouldDisplayTrainerForPolice", &DataController::shouldDisplayTrainerForPolice},
    {"shouldDisplayTrainerForUpgrade", &DataController::shouldDisplayTrainerForUpgrade},
    {"shouldDisplayTrainerForFinalRace", &DataController::shouldDisplayTrainerForFinalRace},
    {"shouldDisplayTrainerForTheEnd", &DataController::shouldDisplayTrainerForTheEnd},
    {"shouldDisplayTutorialForGangSelect", &DataController::shouldDisplayTutorialForGangSelect},
}};

/// What neither a reset nor a restore takes away: the paid removal of ads, and the counts, which
/// would otherwise make the next start a first launch.
struct KeptThroughout {
    // Empty means that the key was absent. writeBack then leaves it absent instead of storing an
    // empty text.
    std::optional<std::string> removeAd;
    int launchCount = DataController::launchCount(), playCount = DataController::playCount();

    KeptThroughout() {
        if (Prefs::hasKey(keys::removeAd.key)) removeAd = keys::removeAd.get();
    }
    void writeBack() const {
        if (removeAd) keys::removeAd.set(*removeAd);
        DataController::launchCount(launchCount);
        DataController::playCount(playCount);
    }
};

/// The race choice starts again too, and the bike in use is the one chosen, if any.
void finish() {
    ApplicationController::resetRaceChoice();
    // Read back from the store, so finish must run after the last write. After a restore this is
    // the snapshot's bike; after a reset it is what the accessor gives for a store without that
    // key.
    ApplicationController::playerCar = DataController::lastSelectedCarModel();
    // The old photo may show another bike. LoadingController::fillPlayer takes a new one before a
    // race when its scene has the snapshot camera.
    ApplicationController::playerCarPhoto = nullptr;
    // Raised last, so that a listener already finds the new bike and the cleared race choice.
    DataController::dataReplaced.raise();
}

}  // namespace

namespace {

/// What a reset keeps besides: the offers taken, the push ids, the account, the VIP points, the
/// custom race's unlock as the player sees it, and the version first installed.
struct KeptByAReset {
    using DC = DataController;
    // Pointers to the accessors, so that one loop can read the ids and another write them back.
    // pushIdValues takes its size from this array, and index i stands for the same id in both.
    static constexpr std::array pushIds{&DC::pushID1, &DC::pushID2, &DC::pushID3, &DC::pushID4,
                                        &DC::pushID5};

    // These are read through their accessors without asking whether a key exists. A value that was
    // never stored is therefore kept as whatever its accessor gives, and writeBack stores it
    // explicitly.
    bool rate = DC::offerRateCompleted(), facebook = DC::offerFacebookCompleted(),
         twitter = DC::offerTwitterCompleted(), signin = DC::offerSigninCompleted();
    std::string apps = DC::offerAppCompleted();
    std::array<int, pushIds.size()> pushIdValues{};
    int account = DC::user_id(), points = DC::vipPoint();
    bool locked = DC::customizableModeLocked();
    std::optional<std::string> version;

    KeptByAReset() {
        for (std::size_t i = 0; i < pushIds.size(); ++i) pushIdValues[i] = (*pushIds[i])();
        if (Prefs::hasKey(keys::firstLaunchVersion.key)) version = keys::firstLaunchVersion.get();
    }
    void writeBack() const {
        if (version) keys::firstLaunchVersion.set(*version);
        DC::offerRateCompleted(rate);
        DC::offerFacebookCompleted(facebook);
        DC::offerTwitterCompleted(twitter);
        DC::offerSigninCompleted(signin);
        DC::offerAppCompleted(apps);
        for (std::size_t i = 0; i < pushIds.size(); ++i) (*pushIds[i])(pushIdValues[i]);
        DC::user_id(account);
        DC::vipPoint(points);
        DC::customizableModeLocked(locked);
    }
};

}  // namespace

// Whatever neither Kept type holds is gone afterwards, coins and bikes included. The two hold
// different values, so their writeBack calls could change places, but both must come before
// finish, which reads the store.
void DataController::clearAll() {
    const KeptThroughout kept;
    const KeptByAReset alsoKept;
    Prefs::deleteAll();
    alsoKept.writeBack();
    kept.writeBack();
    finish();
}

namespace {

// Writes the snapshot's single values as they are, without checking ranges: readJson is what
// refuses a negative level, ticket count, mission id or number of VIP points. LoadGame raises the
// signals for name, level, tickets and bike itself, once the races and bikes are stored too.
void restoreProfile(const GameSnapshotData& snapshot) {
    using DC = DataController;
    DC::playerName.store(snapshot.PlayerName);
    keys::level.set(snapshot.Level);
    DC::user_id(snapshot.UserID);
    DC::currentMissionId(snapshot.CurrentMissionID);
    DC::playerCountry(snapshot.Country);
    DC::vipPoint(snapshot.VipPoint);
    keys::coins.set(snapshot.Coins);
    DC::tickets.store(snapshot.Tickets);
    keys::firstLaunchVersion.set(snapshot.FirstLaunchVersion);
    DC::offerRateCompleted(snapshot.OfferRateCompleted);
    DC::offerFacebookCompleted(snapshot.OfferFacebookCompleted);
    DC::offerTwitterCompleted(snapshot.OfferTwitterCompleted);
    DC::offerSigninCompleted(snapshot.OfferSigninCompleted);
    DC::offerAppCompleted(snapshot.OfferAppCompleted);
    DC::customizableModeLocked(snapshot.CustomizableModeLocked);
    keys::lastSelectedCarModel.set(snapshot.LastSelectedCarModel);
}

void restoreGuides(const GameSnapshotData& snapshot) {
    // Each flag in the table is written, as false when the snapshot lacks it, so none is left to
    // the value its accessor gives for an absent key. A name in the snapshot that is not in the
    // table is ignored.
    for (const auto& [name, flag] : snapshotGuideFlags) {
        const auto given = snapshot.guideFlags.find(name);
        (*flag)(given != snapshot.guideFlags.end() && given->second);
    }
    keys::tutorialStep.set(snapshot.controlTutorialStpes);
}

// Gives each map a race id, whether or not the snapshot names the map. With {"1": 3}, Desert gets
// 3 and the other maps get 0. Without the whole member, each map logs a warning and gets -1,
// except Village, which is raised to 0.
void restoreRaces(const GameSnapshotData& snapshot) {
    for (const LevelType map : engine::enumMembers<LevelType>()) {
        int race = -1;
        if (const auto& races = snapshot.currentRaceIdByLevel) {
            const auto given = races->find(int(map));
            race = given == races->end() ? 0 : given->second;
        } else {
            Log::warning("Error getting currentRaceId for map:{}", enumName(map));
        }
        // Nothing would open the first map again.
        if (map == LevelType::Village) race = std::max(race, 0);
        DataController::setCurrentRaceIdForLevel(map, race);
    }
    // The keys go into the preferences as they stand. This relies on readRaces having let through
    // only keys of the race bonus form, since another key would overwrite an unrelated preference.
    for (const auto& [key, state] : snapshot.raceBonusStateByLevel) Prefs::setBool(key, state);
}

void restoreBikesAndMissions(const GameSnapshotData& snapshot) {
    Log::info("Motoooooooooooooooo");
    // The store was emptied beforehand, so a model that the snapshot does not name has no key at
    // all, while one listed as not owned gets an explicit false.
    for (const auto& [model, owned] : snapshot.purchasedCars) {
        keys::carPurchased.of(model).set(owned);
        Log::info("Moto : {}  {}", model, owned ? "True" : "False");
    }
    for (const auto& [id, collected] : snapshot.collectedMissions)
        keys::missionCollected.of(id).set(collected);
}

}  // namespace

void DataController::LoadGame(const GameSnapshotData& snapshot) {
    const KeptThroughout kept;
    // Must be worked out before restoreProfile, which stores the snapshot's id as the user id;
    // after that the two would be equal for any snapshot.
    const bool sameAccount = snapshot.UserID == user_id();
    Prefs::deleteAll();
    restoreProfile(snapshot);
    restoreGuides(snapshot);
    restoreRaces(snapshot);
    restoreBikesAndMissions(snapshot);
    // The snapshot has no field for the removal of ads or for the counts, so this overwrites
    // nothing that was just restored.
    kept.writeBack();
    if (!sameAccount) pass("");

    // Announced once all is written, so that a listener sees the whole of it.
    playerNameChanged.raise();
    if (std::abs(snapshot.Level) > 1) levelChanged.raise();  // above the new player's level
    ticketsChanged.raise();
    carChanged.raise(snapshot.LastSelectedCarModel);
    finish();
}

}  // namespace app
