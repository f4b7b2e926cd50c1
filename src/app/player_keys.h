#pragma once

// The player's preferences that `DataController` offers through functions rather than as a
// `Stored` value, each with its key and default. In a key, "{}" stands for a map, a weather, a
// lane type, a bike's model, an id or an item's type word, in the order of the function's
// arguments. A stored value of the wrong type reads as the default, with a warning.

#include <string>

#include "app/enums.h"
#include "engine/platform/prefs.h"

namespace app::keys {

using engine::Pref;

// Money, level and VIP
inline const Pref<int> coins{"coins", 28000};
inline const Pref<std::string> coinTransactions{"cointransactions", ""};  // a JSON list
inline const Pref<float> level{"playerLevel", 1};
inline const Pref<bool> adFree{"adFree", false};

// Profile and purchases
inline const Pref<std::string> deviceUniqueIdentifier{"deviceUniqueIdentifier", ""};
inline const Pref<std::string> purchasedSKUS{"purchasedSKUS", ""};
inline const Pref<std::string> skuPrice{"skuPrice{}", ""};  // absent until the store tells it

// Progress and records
inline const Pref<int> wins{"wins", 0};
inline const Pref<bool> missionRewardCollected{"miss_{}", false};
inline const Pref<bool> multiplayerRewardCollected{"reward_{}", false};
inline const Pref<int> currentRace{"{}_currentRace", -1};  // the Village's is 0
inline const Pref<bool> raceBonus{"{}_race{}_bonus", false};
inline const Pref<int> loseRaceCount{"{}_{}_loseRaceCount", 0};
inline const Pref<bool> weatherUnlocked{"{}_{}_Unlocked", false};  // the Village's Day is open
inline const Pref<int> highScoreOf{"{}_{}_{}_highScore", 0};
inline const Pref<int> highscore{"highscore", 0};
inline const Pref<int> highscoreForSpeed{"highscoreForSpeed", 0};
inline const Pref<float> highscoreForMaxDistance{"highscoreForMaxDistance", 0};
inline const Pref<float> customRaceMaxDistance{"customMaxDist_{}", 0};
inline const Pref<float> policeRaceMaxDistance{"policeMaxDist_{}", 0};
inline const Pref<int> policeRaceMaxEliminated{"policeMaxEliminated_{}", 0};

// Bikes
inline const Pref<std::string> lastSelectedCarModel{"lastSelectedCarModel", ""};
inline const Pref<bool> carPurchased{"carPurchased_{}", false};
inline const Pref<int> carFreeUntil{"carFree_{}", 0};  // UTC seconds; 0 for none
inline const Pref<int> carLastSelectedColor{"carLastSelectedColor_{}", 0};
inline const Pref<int> carLastSelectedDecal{"carLastSelectedDecal_{}", 0};
inline const Pref<int> carLastSelectedTires{"carLastSelectedTires_{}", 0};
inline const Pref<int> carMaxSpeed{"carMaxSpeed_{}", 0};
inline const Pref<int> carBraking{"carBrakingSpeed_{}", 0};
inline const Pref<int> carHandling{"carStrafeSpeed_{}", 0};
inline const Pref<int> carAcceleration{"carAcceleration_{}", 0};
inline const Pref<int> carNitro{"carNitro_{}", 0};
inline const Pref<std::string> carItems{"carItems_{}_{}", ""};  // a JSON list of indices

// Choices, offers and settings
inline const Pref<WeatherType> selectedWeather{"{}_lastSelectedWeather", WeatherType::Day};
inline const Pref<bool> customizableModeIsLocked{"customizableModeIsLocked", true};
inline const Pref<bool> offerAppStarted{"offerAppStarted{}", false};
inline const Pref<bool> promotionPromoted{"isPromotionPromoted{}", false};
inline const Pref<int> qualityLevel{"qualityLevel", -1};  // absent: the device's own level
inline const Pref<int> controlMode{"controlMode", int(ControlMode::GYRO)};
inline const Pref<int> accelerationMode{"accelerationMode", int(AccelerationMode::MANUEL)};
inline const Pref<int> cameraMode{"cameraMode", int(CameraMode::HOOD)};
inline const Pref<bool> speedUnitKMH{"speedUnitKMH", true};
inline const Pref<float> sfxVolume{"sfx", 1};
inline const Pref<float> musicVolume{"music", 1};
inline const Pref<float> sensitivity{"sensitivity", 6};

// Dates: ISO 8601 texts, of the day alone or to the second. Absent, they read as today or now and
// are stored so.
inline const Pref<std::string> nextBonusDate{"nextBonusDate", ""};
inline const Pref<std::string> nextLoginBonusDate{"nextLoginBonusDate", ""};
inline const Pref<std::string> nextFreePremiumCaseDate{"nextFreePremiumCaseDate", ""};
inline const Pref<std::string> nextFremiumCaseWithAdDate{"nextFremiumCaseWithAdDate", ""};
inline const Pref<std::string> multiplayerLastParticipateDate{"multiplayerLastParticipateDate", ""};
inline const Pref<int> installTimeStamp{"installTimeStamp", 0};  // UTC; absent: stored as now

// Kept here by other parts of the game, and written back by a reset or a restore
inline const Pref<std::string> firstLaunchVersion{"firstlaunch_check_version", ""};
inline const Pref<std::string> mapLockVersion{"maplock_check_version", ""};
inline const Pref<int> tutorialStep{"tutorialStep", 1};
inline const Pref<bool> missionCollected{"missCollect{}", false};
inline const Pref<std::string> removeAd{"remove_ad", "false"};

}  // namespace app::keys
