/*
 * Reads and writes the player's saved state: profile, progress, records, bikes, offers and
 * settings. Plain values are constants with a key, a default and sometimes an event; the others go
 * through functions that pick a key, often from a family by bike model or level, and may add a
 * rule such as keeping the best score. Setters that raise an event or give an award store the
 * value first, so code that reads it back sees the new one. Counting owned bikes goes through the
 * application's catalogue to CarData, which calls back in here for each bike that has a price.
 */
#include "app/data_controller.h"

#include <algorithm>

#include "app/application_controller.h"
#include "app/car_data.h"
#include "app/player_keys.h"
#include "app/utilities.h"
#include "engine/core/json.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "modes/achievements/achievements.h"

namespace app {

using engine::Prefs;
using Text = DataController::Text;

// Each value with its key and default. The money, the level, the families of keys and the
// settings that need more than a read and a write are in player_keys.h.

const Stored<int> DataController::tickets{"ticketCount", 1, &ticketsChanged};
// Built without an event, unlike tickets, so a change of points is not announced through this
// constant.
const Stored<int> DataController::vipPoint{"playerVipPoint", 0};

// The quoted key is what finds the saved value, and it can differ from the member's name, as here.
// After a change of key, values saved under the old one are no longer found and the default is
// read.
const Stored<std::string> DataController::playerName{"name", "", &playerNameChanged};
const Stored<std::string> DataController::playerAvatar{"playerAvatar", "player",
                                                       &playerAvatarChanged};
const Stored<std::string> DataController::playerCountry{"playerCountry", ""};
const Stored<std::string> DataController::referrer{"referrer", ""};
const Stored<std::string> DataController::pushToken{"pushToken", ""};
const Stored<int> DataController::user_id{"user_id", 0};
const Stored<int> DataController::pushID1{"pushID1", 0};
const Stored<int> DataController::pushID2{"pushID2", 0};
const Stored<int> DataController::pushID3{"pushID3", 0};
const Stored<int> DataController::pushID4{"pushID4", 0};
const Stored<int> DataController::pushID5{"pushID5", 0};
const Stored<bool> DataController::contactsSynced{"contactsSynced", false};
const Stored<bool> DataController::rejectedSignIn{"rejectedSignIn", false};

const Stored<int> DataController::currentMissionId{"currentMissionId", 1};
const Stored<int> DataController::miniGameSpinCount{"miniGameSpinCount", 0};
const Stored<int> DataController::multiplayerMap1WonCount{"multiplayerMap1WonCount", 0};
const Stored<int> DataController::multiplayerMap2WonCount{"multiplayerMap2WonCount", 0};
const Stored<int> DataController::multiplayerMap3WonCount{"multiplayerMap3WonCount", 0};
const Stored<int> DataController::multiplayerMap4WonCount{"multiplayerMap4WonCount", 0};

// With nothing stored, these three give one-way racing in the village.
const Stored<GameType> DataController::selectedGameType{"lastSelectedGameMode", GameType::Racing};
const Stored<LevelType> DataController::selectedLevel{"lastSelectedLevel", LevelType::Village};
const Stored<LaneType> DataController::selectedLaneType{"lastSelectedLaneType", LaneType::Oneway};

const Stored<std::string> DataController::customizableModeWeatherMode{"customizableModeWeatherMode",
                                                                      "open"};
const Stored<float> DataController::customizableModeTrafficRate{"customizableModeTrafficRate",
                                                                0.5f};
const Stored<float> DataController::customizableModeTrafficSpeed{"customizableModeTrafficSpeed",
                                                                 0.5f};
const Stored<float> DataController::customizableModeTrafficMobility{
    "customizableModeTrafficMobility", 0.5f};
const Stored<float> DataController::customizableModePoliceRate{"customizableModePoliceRate", 0};
const Stored<float> DataController::customizableModeRaceDifficulty{"customizableModeRaceDifficulty",
                                                                   0.5f};
const Stored<float> DataController::customizableModeRaceDistance{"customizableModeRaceDistance", 5};
// A float like the other custom race numbers, though it counts racers, so code that needs a whole
// number must convert it.
const Stored<float> DataController::customizableModeRacerCount{"customizableModeRacerCount", 1};
const Stored<float> DataController::customizableModeRaceTime{"customizableModeRaceTime", 30};
// The key ends in RaceType and the member in RaceMode. Search for both when tracing a saved value.
const Stored<RaceMode> DataController::customizableModeRaceMode{"customizableModeRaceType",
                                                                RaceMode::Normal};
const Stored<bool> DataController::customizableModeIsRacing{"customizableModeIsRacing", false};
const Stored<bool> DataController::customizableModeTried{"customizableModeIsTried", false};

// A flag with default true asks for its hint from the first start until false is stored. Those
// with default false, such as firstRaceFromMap, stay off until true is stored.
const Stored<bool> DataController::shouldDisplayTutorialForGangSelect{"tutorialGangSelect", true};
const Stored<bool> DataController::shouldDisplayTutorialForControls{"tutorialControls", true};
const Stored<bool> DataController::shouldDisplayTutorialForHighSpeed{"tutorialHighSpeed", true};
const Stored<bool> DataController::shouldDisplayTutorialForFrontLift{"tutorialFrontLift", true};
const Stored<bool> DataController::shouldDisplayTutorialForNitro{"tutorialNitro", true};
const Stored<bool> DataController::shouldDisplayScenarioVideo{"scenarioVideo", true};
const Stored<bool> DataController::shouldDisplayTrainerForScenario{"trainingScenario", true};
const Stored<bool> DataController::shouldDisplayTrainerForFirstMotoBuy{"firstMotoBuy", true};
const Stored<bool> DataController::shouldDisplayFirstRaceFromGarage{"firstRaceFromGarage", true};
const Stored<bool> DataController::shouldDisplayTrainerForMap{"trainingMap", true};
const Stored<bool> DataController::shouldDisplayFirstRaceFromMap{"firstRaceFromMap", false};
const Stored<bool> DataController::shouldDisplayTrainerForFreeMode{"trainingFreeMode", true};
const Stored<bool> DataController::shouldDisplayTrainerForPoliceMode{"trainingPoliceMode", true};
const Stored<bool> DataController::shouldDisplayRaceForPoliceMode{"racePoliceMode", false};
const Stored<bool> DataController::shouldDisplayTrainerForCustomizableMode{
    "trainingCustomizableMode", true};
const Stored<bool> DataController::shouldDisplayTrainerForOnlineMode{"trainingOnlineMode", true};
const Stored<bool> DataController::shouldDisplayTutorialForOnlineModeMap{"trainingOnlineModeMap",
                                                                         false};
const Stored<bool> DataController::shouldDisplayTrainerForCaseOpen{"trainingCaseOpen", true};
const Stored<bool> DataController::shouldDisplayTrainerForPolice{"trainingPolice", true};
const Stored<bool> DataController::shouldDisplayTrainerForUpgrade{"trainingUpgrade", true};
const Stored<bool> DataController::shouldDisplayTrainerForFinalRace{"trainingFinalRace", true};
const Stored<bool> DataController::shouldDisplayTrainerForTheEnd{"trainingTheEnd", true};

const Stored<bool> DataController::offerFacebookCompleted{"offerFBComplete", false};
const Stored<bool> DataController::offerTwitterCompleted{"offerTwitterComplete", false};
const Stored<bool> DataController::offerSigninCompleted{"offerGoogleComplete", false};
const Stored<bool> DataController::offerRateCompleted{"offerRateComplete", false};
// One text for all completed app offers, such as :com.a:com.b. setOfferAppCompleted appends to it
// and listsPackage takes it apart.
const Stored<std::string> DataController::offerAppCompleted{"offerApp", ""};
const Stored<int> DataController::launchCount{"launchCount", 0};
const Stored<int> DataController::playCount{"playCount", 0};
const Stored<int> DataController::featureUsageQuests{"featureUsageQuests", 0};
const Stored<int> DataController::adImpressions{"interstitialImpressions", 0};
const Stored<int> DataController::adClicks{"interstitialClicks", 0};

const Stored<bool> DataController::trafficDirRight{"trafficDirRight", true};

const Stored<int> DataController::lastClaimedDailyBonusDayNumber{"lastClaimedDailyBonusDayNumber",
                                                                 0};
const Stored<int> DataController::lastClaimedDailyLoginBonusDayNumber{
    "lastClaimedDailyLoginBonusDayNumber", 0};
const Stored<int> DataController::lastFreeStoreVisitTime{"lastFreeStoreVisitTime", 0};
const Stored<int> DataController::lastVersionRemindTime{"lastVersionRemindTime", 0};
const Stored<int> DataController::lastInterstitialDisplayTime{"lastInterstitialDisplayTime", 0};

namespace {

/// The account's pass is no preference: a file of the player's alone keeps it.
constexpr std::string_view passFile = "account_pass";

/// A list of whole numbers kept as JSON text, such as "[0,3,5]".
std::vector<int> readIndexList(const engine::Pref<std::string>& pref) {
    const std::string text = pref.get();
    // No text means that nothing has been listed yet, which is normal and goes unreported.
    if (text.empty()) return {};
    const auto json = engine::parseJson(text);
    std::vector<int> list;
    if (json && json->is_array()) {
        for (const auto& item : *json) {
            // The range is tested in 64 bits before the item is taken as an int, so a number such
            // as 5000000000 stops the loop instead of being cut down to a wrong index.
            if (!item.is_number_integer() || !std::in_range<int>(item.get<std::int64_t>())) break;
            list.push_back(item.get<int>());
        }
        // The sizes agree only if each item was accepted. For [0,3,true] the loop stops with 2 of
        // 3, and the whole list is refused rather than used in part; [] gives 0 of 0 and passes.
        if (list.size() == json->size()) return list;
    }
    Prefs::reportUnreadable(pref.key);
    return {};
}

// Rewrites the whole list with the index at its end: [1,3] and 5 give [1,3,5]. An index already
// there is added again, which makes no difference to a search.
void appendIndex(const engine::Pref<std::string>& pref, int index) {
    std::vector<int> list = readIndexList(pref);
    list.push_back(index);
    pref.set(engine::dumpJson(list));
}

const std::vector<CarData>& catalogue() {
    // Static, so that a reference to it stays valid after the return when there is no application.
    static const std::vector<CarData> none;
    const Ref<ApplicationController> application = ApplicationController::instance();
    // The result refers to the application's own vector and is no copy, so use it at once and do
    // not keep it.
    return application ? application->cars : none;
}

/// A setting stored as the number of an enum member; another number reads as the default.
template <engine::NamedEnum E>
E storedMember(const engine::Pref<int>& pref) {
    // A number without a member gives the fallback. That is cast without a check, so each
    // preference read this way needs a fallback that is itself a member's number.
    const auto member = engine::enumFromInt<E>(pref.get());
    if (!member) Prefs::reportUnreadable(pref.key);
    return member.value_or(E(pref.fallback));
}

/// Writes and announces a setting only when it changes.
void setIfChanged(const engine::Pref<float>& pref, float value, Event<float>& changed) {
    // Setting the value already in force, an unstored default included, writes nothing and raises
    // nothing. A listener that sets the same value again therefore starts no loop.
    if (pref.get() == value) return;
    pref.set(value);
    changed.raise(value);
}

}  // namespace

// Profile and purchases

std::string DataController::pass() {
    // A file that is absent or cannot be read gives an empty string, the same answer as having no
    // pass.
    return engine::readFile(engine::DataFolder::file(passFile)).value_or("");
}

void DataController::pass(Text value) {
    const auto file = engine::DataFolder::file(passFile);
    // An empty pass is kept as no file at all, which the getter reads back as empty.
    if (value.empty()) {
        // With an error code remove reports failure instead of throwing, and a file that is
        // already gone is no error.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    } else if (!engine::writeFile(file, value)) {
        // The caller is not told of the failure; the log is the only trace of it.
        Log::warning("the account's pass could not be kept");
    }
}

std::string DataController::deviceUniqueIdentifier() {
    // The first call draws and stores the identifier, and later calls return the stored one.
    std::string id = keys::deviceUniqueIdentifier.get();
    if (id.empty()) {
        // Drawn apart from the game's generator, so that a run's numbers stay as they are.
        std::uint32_t bits = 0;
        // Joins the four bytes with the first one highest: 1, 2, 3, 4 give 16909060. The cast to
        // an unsigned byte keeps a negative char from setting all the higher bits.
        for (const char byte : engine::secureRandomBytes(4)) bits = bits << 8 | std::uint8_t(byte);
        // The remainder lies in 0 to 999899, so the number lies in 100 to 999999. From 16909060
        // the remainder is 910660, and DUID910760 is what gets hashed.
        id = Utilities::md5("DUID" + std::to_string(100 + bits % (1'000'000 - 100)));
        keys::deviceUniqueIdentifier.set(id);
    }
    return id;
}

std::string DataController::purchasedSKUS() {
    return keys::purchasedSKUS.get();
}

void DataController::addPurchasedSKU(Text sku) {
    const std::string skus = keys::purchasedSKUS.get();
    // The bar goes only between entries, so a first SKU stands alone: a, then b, gives a|b. One
    // added twice is listed twice.
    keys::purchasedSKUS.set(skus.empty() ? sku : skus + "|" + sku);
}

std::optional<std::string> DataController::getPriceOf(Text sku) {
    const auto price = keys::skuPrice.of(sku);
    // Tells a price that was never stored from one that was, so the caller gets nullopt and not
    // the fallback text.
    if (!Prefs::hasKey(price.key)) return std::nullopt;
    return price.get();
}

void DataController::setPriceOf(Text sku, Text price) {
    keys::skuPrice.of(sku).set(price);
}

// Progress and records

int DataController::wins() {
    return keys::wins.get();
}

void DataController::wins(int count) {
    // The count is the new total and not the wins to add, and a lower total is stored as well.
    keys::wins.set(count);
    modes::Achievements::awardForWins(count);
}

bool DataController::getIsMissionRewardCollected(int missionId) {
    return keys::missionRewardCollected.of(missionId).get();
}

void DataController::setIsMissionRewardCollected(int missionId, bool collected) {
    keys::missionRewardCollected.of(missionId).set(collected);
}

bool DataController::isMultiPlayerRewardCollected(Text reward) {
    return keys::multiplayerRewardCollected.of(reward).get();
}

void DataController::SetMultiPlayerRewardCollected(Text reward, bool isCollected) {
    keys::multiplayerRewardCollected.of(reward).set(isCollected);
}

int DataController::getCurrentRaceIdForLevel(LevelType level) {
    auto race = keys::currentRace.of(level);
    // Changes the fallback of this copy alone: Village starts at race 0, and the other levels keep
    // the family's fallback. A stored id takes precedence over either.
    if (level == LevelType::Village) race.fallback = 0;
    return race.get();
}

void DataController::setCurrentRaceIdForLevel(LevelType level, int id) {
    keys::currentRace.of(level).set(id);
}

bool DataController::getRaceBonusState(LevelType level, int raceId) {
    // Level and race make up the key together, so race 3 of one level is kept apart from race 3 of
    // another.
    return keys::raceBonus.of(level, raceId).get();
}

void DataController::setRaceBonusState(LevelType level, int raceId, bool state) {
    keys::raceBonus.of(level, raceId).set(state);
}

int DataController::getLoseRaceCountForRace(LevelType level, int raceId) {
    return keys::loseRaceCount.of(level, raceId).get();
}

void DataController::addLoseRaceForRace(LevelType level, int raceId) {
    const auto count = keys::loseRaceCount.of(level, raceId);
    // The count stops at the largest int instead of wrapping round to a negative number.
    count.set(Utilities::saturatingAdd(count.get(), 1));
}

bool DataController::isWeatherUnlockedForLevel(LevelType level, WeatherType weather) {
    auto unlocked = keys::weatherUnlocked.of(level, weather);
    // Village by day is the one pairing that is open with nothing stored. The others read as
    // locked until unlockWeatherForLevel stores true.
    unlocked.fallback = level == LevelType::Village && weather == WeatherType::Day;
    return unlocked.get();
}

void DataController::unlockWeatherForLevel(LevelType level, WeatherType weather) {
    keys::weatherUnlocked.of(level, weather).set(true);
}

int DataController::highscore() {
    return keys::highscore.get();
}

void DataController::highscore(int score) {
    // With 500 stored, a score of 300 leaves 500 and 700 replaces it, so callers may pass each
    // result without comparing first.
    keys::highscore.set(std::max(score, keys::highscore.get()));
}

int DataController::highscoreForSpeed() {
    return keys::highscoreForSpeed.get();
}

void DataController::highscoreForSpeed(int speed) {
    // The speed and distance records follow the rule of highscore, so neither can be lowered or
    // reset through its setter.
    keys::highscoreForSpeed.set(std::max(speed, keys::highscoreForSpeed.get()));
}

float DataController::highscoreForMaxDistance() {
    return keys::highscoreForMaxDistance.get();
}

void DataController::highscoreForMaxDistance(float distance) {
    keys::highscoreForMaxDistance.set(std::max(distance, keys::highscoreForMaxDistance.get()));
}

int DataController::getHighScore(LevelType level, WeatherType weather, LaneType laneType) {
    return keys::highScoreOf.of(level, weather, laneType).get();
}

void DataController::setHighScore(LevelType level, WeatherType weather, LaneType laneType,
                                  int score) {
    // Unlike highscore, this overwrites without comparing, so a caller that wants the best must
    // look at getHighScore first. Each combination of level, weather and lane type has its own
    // record.
    keys::highScoreOf.of(level, weather, laneType).set(score);
}

float DataController::getCustomRaceMaxDistance(LevelType map) {
    return keys::customRaceMaxDistance.of(map).get();
}

void DataController::setCustomRaceMaxDistance(LevelType map, float distance) {
    // Stores what it is given, even a shorter distance. The same holds for the two police records
    // below.
    keys::customRaceMaxDistance.of(map).set(distance);
}

float DataController::getPoliceRaceMaxDistance(LevelType map) {
    return keys::policeRaceMaxDistance.of(map).get();
}

void DataController::setPoliceRaceMaxDistance(LevelType map, float distance) {
    keys::policeRaceMaxDistance.of(map).set(distance);
}

int DataController::getPoliceRaceMaxEliminated(LevelType map) {
    return keys::policeRaceMaxEliminated.of(map).get();
}

void DataController::setPoliceRaceMaxEliminated(LevelType map, int count) {
    keys::policeRaceMaxEliminated.of(map).set(count);
}

// Bikes

std::string DataController::lastSelectedCarModel() {
    return keys::lastSelectedCarModel.get();
}

void DataController::lastSelectedCarModel(Text carModel) {
    keys::lastSelectedCarModel.set(carModel);
    // Raised even when the model is the one already selected.
    carChanged.raise(carModel);
}

bool DataController::isCarPurchased(Text carModel) {
    // A bike with free hours counts as purchased while they last: with 3 left this is true, with 0
    // the stored flag decides. The price plays no part here, so ask CarData::isPurchased about a
    // bike that may cost 0.
    return keys::carPurchased.of(carModel).get() || hoursLeftForFreeCar(carModel) > 0;
}

void DataController::setCarPurchased(Text carModel, bool isPurchased) {
    keys::carPurchased.of(carModel).set(isPurchased);
    // Counting comes after the write, so the total includes this bike. Clearing the flag awards
    // nothing.
    if (isPurchased) modes::Achievements::awardForBikes(getPurchasedCarCount());
}

int DataController::getPurchasedCarCount() {
    // Asks CarData::isPurchased, so bikes of price 0 and those with free hours count as well. With
    // no application the catalogue is empty and the count is 0.
    return int(
        std::ranges::count_if(catalogue(), [](const CarData& car) { return car.isPurchased(); }));
}

bool DataController::isGarageItemPurchased(Text carModel, const GarageItem& item) {
    if (item.index == 0) return true;  // the first of each kind comes with the bike
    // The kind is part of the key, so decal 2 and tires 2 of one bike sit in separate lists.
    const std::vector<int> bought = readIndexList(keys::carItems.of(carModel, item.type()));
    return std::ranges::find(bought, item.index) != bought.end();
}

void DataController::setGarageItemPurchased(Text carModel, const GarageItem& item) {
    // Neither the price nor an earlier purchase is looked at here; paying is the caller's part.
    appendIndex(keys::carItems.of(carModel, item.type()), item.index);
}

int DataController::getLastSelectedColorForCar(Text carModel) {
    // The stored index as it is, which may lie outside the bike's list. CarData::lastSelectedColor
    // checks it and falls back on the first item; decals and tires work the same way.
    return keys::carLastSelectedColor.of(carModel).get();
}

int DataController::getLastSelectedDecalForCar(Text carModel) {
    return keys::carLastSelectedDecal.of(carModel).get();
}

int DataController::getLastSelectedTiresForCar(Text carModel) {
    return keys::carLastSelectedTires.of(carModel).get();
}

void DataController::setLastSelectedColorForCar(Text carModel, int index) {
    // Neither range nor ownership is tested, so the caller must have settled both.
    keys::carLastSelectedColor.of(carModel).set(index);
}

void DataController::setLastSelectedDecalForCar(Text carModel, int index) {
    keys::carLastSelectedDecal.of(carModel).set(index);
}

void DataController::setLastSelectedTiresForCar(Text carModel, int index) {
    keys::carLastSelectedTires.of(carModel).set(index);
}

int DataController::getMaxSpeedUpgradeLevelForCar(Text carModel) {
    // CarData works out both the upgraded figure and the price of the next level from this number,
    // so raising it changes both.
    return keys::carMaxSpeed.of(carModel).get();
}

int DataController::getBrakingUpgradeLevelForCar(Text carModel) {
    return keys::carBraking.of(carModel).get();
}

int DataController::getHandlingUpgradeLevelForCar(Text carModel) {
    return keys::carHandling.of(carModel).get();
}

int DataController::getAccelerationUpgradeLevelForCar(Text carModel) {
    return keys::carAcceleration.of(carModel).get();
}

int DataController::getNitroUpgradeLevelForCar(Text carModel) {
    return keys::carNitro.of(carModel).get();
}

namespace {

// Adds one level for one bike. The bike's maximum is not known here, so it must be checked before
// the call; the sum stops only at the largest int.
void raiseLevel(const engine::Pref<int>& family, Text carModel) {
    const auto level = family.of(carModel);
    level.set(Utilities::saturatingAdd(level.get(), 1));
}

}  // namespace

void DataController::increaseMaxSpeedUpgradeLevel(Text carModel) {
    raiseLevel(keys::carMaxSpeed, carModel);
}

void DataController::increaseBrakingSpeedUpgradeLevel(Text carModel) {
    // Despite the word speed in the name, this raises the braking level that
    // getBrakingUpgradeLevelForCar reads.
    raiseLevel(keys::carBraking, carModel);
}

void DataController::increaseStrafeSpeedUpgradeLevel(Text carModel) {
    // Strafe speed and handling are one upgrade: getHandlingUpgradeLevelForCar reads the same key.
    raiseLevel(keys::carHandling, carModel);
}

void DataController::increaseAccelerationUpgradeLevel(Text carModel) {
    raiseLevel(keys::carAcceleration, carModel);
}

void DataController::increaseNitroUpgradeLevel(Text carModel) {
    raiseLevel(keys::carNitro, carModel);
}

// Choices and the custom race

WeatherType DataController::getSelectedWeatherForLevel(LevelType level) {
    return keys::selectedWeather.of(level).get();
}

void DataController::setSelectedWeatherForLevel(LevelType level, WeatherType weather) {
    // Stored without asking isWeatherUnlockedForLevel, so the caller must offer unlocked weather
    // only.
    keys::selectedWeather.of(level).set(weather);
}

bool DataController::customizableModeLocked() {
    // Either a cleared flag or VIP level 5 opens the mode. Reaching level 5 leaves the flag as it
    // is, so below 5 the flag decides again.
    return keys::customizableModeIsLocked.get() && playerVipLevel() < 5;
}

void DataController::customizableModeLocked(bool locked) {
    keys::customizableModeIsLocked.set(locked);
}

// Offers

namespace {

/// The completed app offers are kept as ":" and an id, one after the other.
bool listsPackage(std::string_view completed, std::string_view package) {
    // Anything before the first colon is skipped, and a text without a colon lists nothing.
    for (std::size_t from = completed.find(':'); from != completed.npos;) {
        // In :com.a:com.b the first pass has from 0 and next 6 and compares com.a; the second
        // starts at 6, finds no further colon and compares com.b.
        const std::size_t next = completed.find(':', from + 1);
        // For the last entry next is npos and the length comes out huge, which substr cuts to the
        // end of the text. Comparing whole entries keeps com.a from matching com.ab.
        if (completed.substr(from + 1, next - from - 1) == package) return true;
        from = next;
    }
    return false;
}

}  // namespace

bool DataController::isOfferAppCompleted(Text package) {
    // The empty id is ruled out first, because an empty entry, such as a lone colon, would
    // otherwise match it.
    return !package.empty() && listsPackage(offerAppCompleted(), package);
}

void DataController::setOfferAppCompleted(Text package) {
    // The colon goes in front of each id, the first included, as listsPackage expects. An id must
    // hold no colon itself, or it would be read as two entries.
    offerAppCompleted(offerAppCompleted() + ":" + package);
}

bool DataController::isOfferAppStarted(Text package) {
    return keys::offerAppStarted.of(package).get();
}

void DataController::setOfferAppStarted(Text package, bool started) {
    // Started and completed are stored apart, so setting one leaves the other as it was.
    keys::offerAppStarted.of(package).set(started);
}

bool DataController::isPromotionPromoted(Text id) {
    return keys::promotionPromoted.of(id).get();
}

void DataController::setPromotionPromoted(Text id, bool isPromoted) {
    keys::promotionPromoted.of(id).set(isPromoted);
}

// Settings

int DataController::qualityLevel() {
    // Without a stored choice the level is calculated on each call and is not saved.
    if (!Prefs::hasKey(keys::qualityLevel.key)) return Utilities::calculateDeviceQualityLevel();
    const int quality = keys::qualityLevel.get();
    // A stored number outside 0 to 3 is reported and then treated like a missing one.
    if (quality >= 0 && quality <= 3) return quality;
    Prefs::reportUnreadable(keys::qualityLevel.key);
    return Utilities::calculateDeviceQualityLevel();
}

void DataController::qualityLevel(int quality) {
    // Compares with the level in force, stored or calculated: if the device comes out at 2 and 2
    // is chosen, nothing is stored or raised. Pass 0 to 3, since the getter refuses other numbers.
    if (quality == qualityLevel()) return;
    keys::qualityLevel.set(quality);
    qualityChanged.raise(quality);
}

ControlMode DataController::controlMode() {
    return storedMember<ControlMode>(keys::controlMode);
}

void DataController::controlMode(ControlMode mode) {
    // Stored as the member's number, so renumbering the enum would change what a saved setting
    // means. The acceleration and camera modes are kept the same way.
    keys::controlMode.set(int(mode));
    // The event carries no value, so a listener has to read the mode back. It is raised even if
    // the mode is unchanged.
    controlChanged.raise();
}

AccelerationMode DataController::accelerationMode() {
    return storedMember<AccelerationMode>(keys::accelerationMode);
}

void DataController::accelerationMode(AccelerationMode mode) {
    keys::accelerationMode.set(int(mode));
    accelerationChanged.raise();
}

CameraMode DataController::cameraMode() {
    return storedMember<CameraMode>(keys::cameraMode);
}

void DataController::cameraMode(CameraMode mode) {
    keys::cameraMode.set(int(mode));
    cameraChanged.raise();
}

bool DataController::speedUnitKMH() {
    return keys::speedUnitKMH.get();
}

void DataController::speedUnitKMH(bool kmh) {
    keys::speedUnitKMH.set(kmh);
    // Carries the new unit, and is raised even when the unit stays the same.
    speedUnitChanged.raise(kmh);
}

float DataController::sfxVolume() {
    return keys::sfxVolume.get();
}

void DataController::sfxVolume(float volume) {
    // No limits are applied to the volume, so the caller must keep it in range. A repeated value,
    // as from a slider at rest, is dropped.
    setIfChanged(keys::sfxVolume, volume, sfxVolumeChanged);
}

float DataController::musicVolume() {
    return keys::musicVolume.get();
}

void DataController::musicVolume(float volume) {
    setIfChanged(keys::musicVolume, volume, musicVolumeChanged);
}

float DataController::sensitivity() {
    return keys::sensitivity.get();
}

void DataController::sensitivity(float value) {
    setIfChanged(keys::sensitivity, value, sensitivityChanged);
}

}  // namespace app
