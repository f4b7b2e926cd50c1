#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/enums.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"

namespace app {

struct GameSnapshotData;
struct GarageItem;
struct SyncedData;

/// A preference that is used like an accessor pair: `tickets()` reads and `tickets(3)` writes.
template <class T>
class Stored {
public:
    /// `notice` is raised after every write.
    Stored(const char* key, T fallback, Event<>* notice = nullptr)
        : pref{key, std::move(fallback)}, changed(notice) {}

    T operator()() const { return pref.get(); }
    void operator()(const T& value) const {
        pref.set(value);
        if (changed) changed->raise();
    }
    /// Writes and leaves the notice to the caller.
    void store(const T& value) const { pref.set(value); }
    const std::string& key() const { return pref.key; }

private:
    engine::Pref<T> pref;
    Event<>* changed;
};

/// All that the player owns and has chosen. The values live in the preference store and not here,
/// so everything is class-wide: `DataController::coins()`. The keys and their defaults are in
/// player_keys.h and data_controller.cpp.
class DataController : public SceneSingleton<DataController> {
public:
    using Text = const std::string&;

    /// Raised after the value is stored. The volumes, the sensitivity and the quality are announced
    /// only when they change, the others at every write.
    static inline Event<> coinsChanged, ticketsChanged, levelChanged, vipLevelChanged,
        controlChanged, accelerationChanged, cameraChanged, playerNameChanged, playerAvatarChanged;
    static inline Event<float> sfxVolumeChanged, musicVolumeChanged, sensitivityChanged;
    static inline Event<bool> speedUnitChanged;
    static inline Event<int> qualityChanged;
    static inline Event<std::string> carChanged;
    /// After `clearAll` and `LoadGame`: whoever keeps progress in memory reads it again.
    static inline Event<> dataReplaced;

    // Money, level and VIP

    static int coins();
    /// Both log the change and return the new balance. The caller checks that the player can pay.
    static int addCoins(int coin, CoinTransactionType coinType);
    static int removeCoins(int coin, CoinTransactionType coinType);
    static void storeCoinTransaction(int coin, CoinTransactionType coinType);
    /// The last 30 changes, as JSON.
    static std::string latestCointransactions();
    static const Stored<int> tickets, vipPoint;
    /// Use this for a gain: it cannot overflow.
    static void addTickets(int count);

    /// The whole part is the player's level, and the fraction the share of its XP gained.
    static float level();
    static void level(float value);
    static int playerLevel();
    static float xpPercent();  // 0 to 1
    static void addXP(int xp);
    static int getXpForLevel(float lvl);
    static int getMaxXpForLevel(float lvl);

    static constexpr std::array vipLevelPoints{10, 50, 100, 250, 500};
    static void addVipPoint(int vp);
    static int playerVipLevel();
    static float getVipProgress();  // 0 to 1, a fifth for each level
    /// Always true for a VIP.
    static bool adFree();
    static void adFree(bool value);

    // Profile and purchases

    static const Stored<std::string> playerName, playerAvatar, playerCountry, referrer, pushToken;
    /// The account's pass from the game server. It lives in a file of the data folder that only
    /// its owner can read, never among the preferences, and it is never logged.
    static std::string pass();
    static void pass(Text value);
    static const Stored<int> user_id, pushID1, pushID2, pushID3, pushID4, pushID5;
    static const Stored<bool> contactsSynced, rejectedSignIn;
    static std::string deviceUniqueIdentifier();
    /// Product ids joined by "|".
    static std::string purchasedSKUS();
    static void addPurchasedSKU(Text sku);
    /// None until the platform's store has told it.
    static std::optional<std::string> getPriceOf(Text sku);
    static void setPriceOf(Text sku, Text price);

    // Progress and records

    static int wins();
    static void wins(int count);
    static const Stored<int> currentMissionId, miniGameSpinCount, multiplayerMap1WonCount,
        multiplayerMap2WonCount, multiplayerMap3WonCount, multiplayerMap4WonCount;
    static bool getIsMissionRewardCollected(int missionId);
    static void setIsMissionRewardCollected(int missionId, bool collected);
    static bool isMultiPlayerRewardCollected(Text reward);
    static void SetMultiPlayerRewardCollected(Text reward, bool isCollected);

    /// -1 while the map has no race open.
    static int getCurrentRaceIdForLevel(LevelType level);
    static void setCurrentRaceIdForLevel(LevelType level, int id);
    static bool getRaceBonusState(LevelType level, int raceId);
    static void setRaceBonusState(LevelType level, int raceId, bool state);
    static int getLoseRaceCountForRace(LevelType level, int raceId);
    static void addLoseRaceForRace(LevelType level, int raceId);
    static bool isWeatherUnlockedForLevel(LevelType level, WeatherType weather);
    static void unlockWeatherForLevel(LevelType level, WeatherType weather);

    /// Writing one of these three keeps the better of the old and the new.
    static int highscore();
    static void highscore(int score);
    static int highscoreForSpeed();
    static void highscoreForSpeed(int speed);
    static float highscoreForMaxDistance();
    static void highscoreForMaxDistance(float distance);
    /// These store what they are given; the caller compares.
    static int getHighScore(LevelType level, WeatherType weather, LaneType laneType);
    static void setHighScore(LevelType level, WeatherType weather, LaneType laneType, int score);
    static float getCustomRaceMaxDistance(LevelType map);
    static void setCustomRaceMaxDistance(LevelType map, float distance);
    static float getPoliceRaceMaxDistance(LevelType map);
    static void setPoliceRaceMaxDistance(LevelType map, float distance);
    static int getPoliceRaceMaxEliminated(LevelType map);
    static void setPoliceRaceMaxEliminated(LevelType map, int count);

    // Bikes; `CarData` offers most of this more handily

    /// Empty until the player has a bike.
    static std::string lastSelectedCarModel();
    static void lastSelectedCarModel(Text carModel);
    /// Bought, or free for the time being.
    static bool isCarPurchased(Text carModel);
    static void setCarPurchased(Text carModel, bool isPurchased);
    static int getPurchasedCarCount();
    static void setCarFreeUntil(Text carModel, int untilTimeStamp);  // UTC
    static int hoursLeftForFreeCar(Text carModel);                   // rounded up
    static bool isGarageItemPurchased(Text carModel, const GarageItem& item);
    static void setGarageItemPurchased(Text carModel, const GarageItem& item);

    static int getLastSelectedColorForCar(Text carModel);
    static int getLastSelectedDecalForCar(Text carModel);
    static int getLastSelectedTiresForCar(Text carModel);
    static void setLastSelectedColorForCar(Text carModel, int index);
    static void setLastSelectedDecalForCar(Text carModel, int index);
    static void setLastSelectedTiresForCar(Text carModel, int index);

    static int getMaxSpeedUpgradeLevelForCar(Text carModel);
    static int getBrakingUpgradeLevelForCar(Text carModel);
    static int getHandlingUpgradeLevelForCar(Text carModel);
    static int getAccelerationUpgradeLevelForCar(Text carModel);
    static int getNitroUpgradeLevelForCar(Text carModel);
    static void increaseMaxSpeedUpgradeLevel(Text carModel);
    static void increaseBrakingSpeedUpgradeLevel(Text carModel);
    static void increaseStrafeSpeedUpgradeLevel(Text carModel);
    static void increaseAccelerationUpgradeLevel(Text carModel);
    static void increaseNitroUpgradeLevel(Text carModel);

    // The last race chosen, and the custom race

    static const Stored<GameType> selectedGameType;
    static const Stored<LevelType> selectedLevel;
    static const Stored<LaneType> selectedLaneType;
    static WeatherType getSelectedWeatherForLevel(LevelType level);
    static void setSelectedWeatherForLevel(LevelType level, WeatherType weather);

    static const Stored<std::string> customizableModeWeatherMode;  // "open", "rain" or "snow"
    static const Stored<float> customizableModeTrafficRate, customizableModeTrafficSpeed,
        customizableModeTrafficMobility, customizableModePoliceRate, customizableModeRaceDifficulty,
        customizableModeRaceDistance, customizableModeRacerCount, customizableModeRaceTime;
    static const Stored<RaceMode> customizableModeRaceMode;
    static const Stored<bool> customizableModeIsRacing, customizableModeTried;
    /// Never at the top VIP level.
    static bool customizableModeLocked();
    static void customizableModeLocked(bool locked);

    // Guides: true while one is still to be shown

    static const Stored<bool> shouldDisplayScenarioVideo, shouldDisplayTutorialForGangSelect,
        shouldDisplayTutorialForControls, shouldDisplayTutorialForHighSpeed,
        shouldDisplayTutorialForFrontLift, shouldDisplayTutorialForNitro,
        shouldDisplayTutorialForOnlineModeMap, shouldDisplayFirstRaceFromGarage,
        shouldDisplayFirstRaceFromMap, shouldDisplayRaceForPoliceMode,
        shouldDisplayTrainerForScenario, shouldDisplayTrainerForFirstMotoBuy,
        shouldDisplayTrainerForMap, shouldDisplayTrainerForFreeMode,
        shouldDisplayTrainerForPoliceMode, shouldDisplayTrainerForCustomizableMode,
        shouldDisplayTrainerForOnlineMode, shouldDisplayTrainerForCaseOpen,
        shouldDisplayTrainerForPolice, shouldDisplayTrainerForUpgrade,
        shouldDisplayTrainerForFinalRace, shouldDisplayTrainerForTheEnd;

    // Offers and counters

    static const Stored<bool> offerFacebookCompleted, offerTwitterCompleted, offerSigninCompleted,
        offerRateCompleted;
    static const Stored<std::string> offerAppCompleted;  // package ids, each after a ":"
    static bool isOfferAppCompleted(Text package);
    static void setOfferAppCompleted(Text package);
    static bool isOfferAppStarted(Text package);
    static void setOfferAppStarted(Text package, bool started);
    static bool isPromotionPromoted(Text id);
    static void setPromotionPromoted(Text id, bool isPromoted);
    static const Stored<int> launchCount, playCount, featureUsageQuests, adImpressions, adClicks;

    // Settings; reading them allocates nothing

    static int qualityLevel();  // 0 to 3
    static void qualityLevel(int quality);
    static ControlMode controlMode();
    static void controlMode(ControlMode mode);
    static AccelerationMode accelerationMode();
    static void accelerationMode(AccelerationMode mode);
    static CameraMode cameraMode();
    static void cameraMode(CameraMode mode);
    static const Stored<bool> trafficDirRight;
    static bool speedUnitKMH();
    static void speedUnitKMH(bool kmh);
    static float sfxVolume();
    static void sfxVolume(float volume);
    static float musicVolume();
    static void musicVolume(float volume);
    static float sensitivity();
    static void sensitivity(float value);

    // Dates and timers. A date that was never set is fixed at its first reading.

    static const Stored<int> lastClaimedDailyBonusDayNumber, lastClaimedDailyLoginBonusDayNumber;
    /// Whole days; today at first.
    static DateTime nextBonusDate();
    static void nextBonusDate(DateTime date);
    static DateTime nextLoginBonusDate();
    static void nextLoginBonusDate(DateTime date);
    /// To the second; now at first.
    static DateTime nextFreePremiumCaseDate();
    static void nextFreePremiumCaseDate(DateTime date);
    static DateTime nextFremiumCaseWithAdDate();
    static void nextFremiumCaseWithAdDate(DateTime date);

    /// The first day of the next three-day cycle of the online duels.
    static DateTime multiplayerResetDate();
    static std::string GetMultiplayerStartDay();
    /// The reset date of the cycle in which the player last took part.
    static DateTime multiplayerLastParticipateDate();
    static void multiplayerLastParticipateDate(DateTime date);

    static int installTimeStamp();  // UTC
    static void installTimeStamp(int timestamp);
    /// Seconds since 1970 on the local clock, as are the three below.
    static int currentTimestamp();
    static const Stored<int> lastFreeStoreVisitTime, lastVersionRemindTime,
        lastInterstitialDisplayTime;
    static bool shouldDisplayInterstitials();
    static void recordInterstitialDisplay();

    // Starting over. Both keep the removal of ads, which was paid for, the launch and race
    // counts, and the Village open; each is stored whole or not at all, and ends with
    // `dataReplaced`.

    /// Also keeps the account, the push ids, the VIP points, the custom race's unlock and the
    /// offers already taken.
    static void clearAll();
    /// The snapshot was checked whole when it was read. The pass is kept only for the same account.
    static void LoadGame(const GameSnapshotData& snapshotData);

private:
    void awake() override { installTimeStamp(); }
};

/// The pacing of interstitials: whether one may follow now. `abGroup` is the device's group in the
/// A/B test "interstitialInterval"; times are local seconds since 1970.
bool interstitialsAllowed(const SyncedData& settings, int abGroup, int lastShown, int now,
                          int racesStarted);
/// Seconds that must pass after an interstitial: by A/B group, else the general interval.
int minInterstitialInterval(const SyncedData& settings, int abGroup);

}  // namespace app
