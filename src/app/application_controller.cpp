/*
 * Loads the bike, store and country catalogues, runs the start-up steps and answers the events of
 * the platform's store, quests and push messages. Catalogues are read first; awake then keeps one
 * copy of the object, onEnable connects that copy to the events, and start does its work a single
 * time. Store and quest answers come back later through the listeners and end up in
 * DataController. The static lookups all go through the kept instance and its `cars`.
 */
#include "app/application_controller.h"

#include <charconv>
#include <set>

#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/player_keys.h"
#include "app/utilities.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "menus/navigation/popup_controller.h"
#include "menus/store/offer_popups.h"
#include "services/analytics/analytics.h"
#include "services/bridge/iab.h"
#include "services/bridge/vantorel_manager.h"

namespace app {
namespace {

using menus::PopupButtonColor;
using menus::PopupController;

/// The whole text as a decimal integer, or none.
std::optional<int> parseWhole(std::string_view text) {
    // The end pointer is compared because from_chars stops quietly at the first character that
    // does not fit: "12a" would otherwise read as 12. Empty text, a leading space or plus sign,
    // and a number too large for an int all give none.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// As `parseWhole`, for a reward that someone else wrote: anything but a whole number from 0 to
/// the largest int ends the payment, so that a reward can never take anything away.
int rewardAmount(const std::map<std::string, std::string>& reward, const std::string& key) {
    // The key must be present, since `at` throws std::out_of_range for a missing one, which is not
    // the DataError used for bad values; questClaimed tests with contains first.
    const auto value = parseWhole(reward.at(key));
    if (!value || *value < 0)
        throw engine::DataError(fmt::format("\"{}\" is not a whole number of at least 0", key));
    return *value;
}

/// The bike that a reward names; a model that the catalogue does not know ends the payment.
const CarData& rewardBike(const std::map<std::string, std::string>& reward,
                          const std::string& key) {
    const CarData* bike = ApplicationController::findCarWithModel(reward.at(key));
    if (!bike) throw engine::DataError(fmt::format("\"{}\" names no bike", key));
    return *bike;
}

/// The map whose furthest race is the furthest open one; the first map when none is open.
const modes::Maps* lastUnlockedMap(const std::vector<modes::Maps>& maps) {
    // The later map in the list wins, not the one with the higher race id: ids of 7, 0 and -1 give
    // the second map. The result points into the caller's list and is null only when that list is
    // empty.
    const modes::Maps* last = maps.empty() ? nullptr : &maps.front();
    for (const modes::Maps& map : maps) {
        if (map.lastRaceId >= 0) last = &map;
    }
    return last;
}

void showCongratulations(const std::string& message) {
    PopupController::display(term("congratulations"), message);
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

}  // namespace

std::vector<CountryData> readCountries(const engine::JsonReader& list) {
    std::vector<CountryData> countries;
    std::set<std::string> codes;
    for (const engine::JsonReader& entry : list.items()) {
        CountryData country{entry.get<std::string>("name"), entry.get<std::string>("code"), {}};
        // A reference into `country`, so it must not be used once the entry has been moved into
        // the list below.
        const std::string& code = country.code;
        entry["code"].check(
            code.size() == 2 &&
                std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; }),
            "expected a code of two capital letters");
        // insert reports false when the code is already in the set, so the second of two equal
        // codes is the one refused.
        entry["code"].check(codes.insert(code).second, "another country has this code");
        // The flag's file name is the code in small letters: "DE" needs flags/de.png.
        const std::string flag = "flags/" + engine::toLower(code) + ".png";
        entry["code"].check(std::filesystem::exists(engine::Assets::staged(flag)),
                            "there is no flag for this code");
        country.flag = ui::Sprite::staged(flag);
        countries.push_back(std::move(country));
    }
    list.check(!countries.empty(), "expected at least one country");
    return countries;
}

// Assigning `cars` replaces the whole list, so references and pointers from the model lookups do
// not outlast another load. The indices are not set here but by numberCatalogue in start.
void ApplicationController::loadCatalogues() {
    cars = loadBikeCatalogue();
    syncedData = SyncedData::shipped();
    storedata = engine::Assets::catalogue(
        "catalogues/store.json",
        [](const engine::JsonReader& file) { return file.as<StoreData>(); });
    countries = engine::Assets::catalogue("catalogues/countries.json", readCountries);
}

void ApplicationController::awake() {
    // A further copy stops here, so analytics and the settings are set up by the kept one alone.
    if (!keepFirstCopy()) return;
    setUpAnalytics();
    syncedData.Init();
    if (!engine::Prefs::movedAside().empty()) startRoutine(tellOfDamagedSave());
}

void ApplicationController::setUpAnalytics() {
    services::AnalyticsBuilder{}
        .SetBundleIdentifier("mobi.vantorel.velocrest")
        .SetBundleVersion("v1.56.0")
        .SetAbTests({{1.0f, "interstitialInterval", 4}, {0.5f, "mainMenuButtonColors", 1}})
        .Build();
}

void ApplicationController::onEnable() {
    // A copy that is not the kept one must not listen: with two listeners a claimed quest would be
    // paid twice.
    if (instance().get() != this) return;
    using Bridge = services::VantorelManager;
    listen(SyncedData::skusChanged, &ApplicationController::queryInventory);
    listen(Bridge::queryInventorySucceededEvent, &ApplicationController::queryInventorySucceeded);
    listen(Bridge::questCompletedEvent, [] {});  // nothing to do
    listen(Bridge::questClaimedRewardsForQuestMilestoneEvent, &ApplicationController::questClaimed);
    listen(Bridge::purchaseSucceededEvent, &ApplicationController::trackSucceededPurchase);
    listen(Bridge::purchaseFailedEvent, [] {});  // the store's own screens say so
    listen(Bridge::pushRegistrationCompleteEvent, &ApplicationController::pushRegistrationComplete);
    listen(Bridge::pushNotificationReceivedEvent, [] {});  // nothing to do
}

void ApplicationController::start() {
    // The flag is static, so it holds across copies of this object, and a repeated start neither
    // counts another launch nor asks the store again.
    if (didInitExecute) return;
    didInitExecute = true;
    const int quality = DataController::qualityLevel();
    render::Quality::level(quality);
    engine::System::keepScreenAwake();
    countLaunch();
    // Quality 0 and below runs at 30 frames a second, any higher level at 60.
    Time::targetFrameRate(quality <= 0 ? 30 : 60);
    numberCatalogue();
    queryInventory();
}

void ApplicationController::countLaunch() {
    // The count is raised before it is tested, so the first launch reads 1. Later launches return
    // early and leave the noted versions as the first one set them.
    DataController::launchCount(DataController::launchCount() + 1);
    if (DataController::launchCount() != 1) return;
    keys::firstLaunchVersion.set(firstLaunchVersion);
    keys::mapLockVersion.set(firstLaunchVersion);
    Log::info("FIRST_LAUNCH");
}

// Gives each bike its position in `cars`, and each tire, paint and decal its position within its
// own bike's list, starting from 0 for every bike. Reordering a list afterwards would leave these
// numbers stale.
void ApplicationController::numberCatalogue() {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        CarData& car = cars[i];
        car.index = int(i);
        for (std::size_t n = 0; n < car.availableTires.size(); ++n) {
            car.availableTires[n].index = int(n);
        }
        for (std::size_t n = 0; n < car.availableColors.size(); ++n) {
            car.availableColors[n].index = int(n);
        }
        for (std::size_t n = 0; n < car.availableDecals.size(); ++n) {
            car.availableDecals[n].index = int(n);
        }
    }
}

// Started from awake, when the popup may not exist yet, so it looks again each frame until there
// is one.
Routine ApplicationController::tellOfDamagedSave() {
    while (!PopupController::instance()) co_await nextFrame();
    PopupController::display(term("damagedsavetitle"), term("damagedsave"));
    PopupController::addButton(term("ok"), {}, PopupButtonColor::YELLOW);
}

CarData& ApplicationController::getCarWithModel(std::string_view model) {
    CarData* found = findCarWithModel(model);
    // An empty catalogue has no first bike to fall back on, and `at` then throws.
    return found ? *found : instance()->cars.at(0);
}

CarData* ApplicationController::findCarWithModel(std::string_view model) {
    std::vector<CarData>& all = instance()->cars;
    const auto found = std::ranges::find(all, model, &CarData::model);
    // The pointer leads into the kept catalogue itself, so changes made through it are seen
    // everywhere, and it lasts only while `cars` is not resized or replaced.
    return found == all.end() ? nullptr : &*found;
}

const CountryData* ApplicationController::getCountryFromCode(std::string_view code) const {
    // The match is exact, so "de" does not find "DE".
    const auto found = std::ranges::find(countries, code, &CountryData::code);
    return found == countries.end() ? nullptr : &*found;
}

std::string ApplicationController::GetLastUnlockedArea(const std::vector<modes::Maps>& maps) {
    const modes::Maps* map = lastUnlockedMap(maps);
    return map ? map->name : std::string{};
}

std::string ApplicationController::GetLastUnlockedRace(const std::vector<modes::Maps>& maps) {
    // An empty list gives empty text. When no map is open the first map's id is negative and is
    // given as it stands.
    const modes::Maps* map = lastUnlockedMap(maps);
    return map ? std::to_string(map->lastRaceId) : std::string{};
}

int ApplicationController::GetFirstLaunchBuildVersionIntValue() {
    std::string version = keys::firstLaunchVersion.get();
    if (version.empty()) return 0;
    // Dropping the dots turns "1.4.11" into "1411", read as 1411. A version with anything but
    // digits left in it gives 0, as does one never noted.
    std::erase(version, '.');
    return parseWhole(version).value_or(0);
}

// The chosen bike and its photo are left as they are.
void ApplicationController::resetRaceChoice() {
    currentLevelType = LevelType::Village;
    currentWeatherType = WeatherType::Day;
    currentGameType = GameType::Racing;
    currentLaneType = LaneType::Oneway;
}

void ApplicationController::queryInventory() {
    // Runs at start and again whenever the product list changes; while the list is empty there is
    // nothing to ask about.
    if (!syncedData.skus.empty()) services::IAB::queryInventory(syncedData.skus);
}

bool ApplicationController::checkIfInventoryReady() {
    if (inventoryReady) return true;
    // The answer arrives through queryInventorySucceeded, which sets the flag, so this call still
    // returns false and the caller has to check again later.
    services::IAB::queryInventory(syncedData.skus);
    return false;
}

void ApplicationController::queryInventorySucceeded(
    const std::vector<services::Purchase>& purchases,
    const std::vector<services::SkuInfo>& skuInfos) {
    inventoryReady = true;
    for (const services::SkuInfo& sku : skuInfos)
        DataController::setPriceOf(sku.productId, sku.price);
    // Raised after the loop, so that listeners find every new price already stored.
    pricesChanged.raise();
    std::vector<std::string> bought;
    for (const services::Purchase& purchase : purchases) bought.push_back(purchase.productId);
    services::IAB::consumeProducts(bought);
}

void ApplicationController::trackSucceededPurchase(const services::Purchase& purchase) {
    DataController::addPurchasedSKU(purchase.productId);
}

// One reward is paid at most: with both "coins" and "ticket" only the coins count, and "freeCar"
// without "freeDuration" falls through to the later cases. In each case the values are read before
// anything is paid, so a bad one leaves the player's data unchanged and only logs a warning. A
// reward with none of these keys does nothing.
void ApplicationController::questClaimed(const services::QuestMilestone& milestone) {
    try {
        const auto reward = Extensions::dictionaryFromJson(milestone.rewardData);
        if (reward.contains("coins")) {
            const int coins = rewardAmount(reward, "coins");
            DataController::addCoins(coins, CoinTransactionType::QUEST);
            showCongratulations(term("coinsaddedforquest", coins));
        } else if (reward.contains("freeCar") && reward.contains("freeDuration")) {
            const CarData& bike = rewardBike(reward, "freeCar");
            const int duration = rewardAmount(reward, "freeDuration");
            DataController::setCarFreeUntil(
                bike.model, Utilities::saturatingAdd(duration, Utilities::utcTimestamp()));
            // The duration is in seconds and the popup takes hours. Dividing as double keeps the
            // fraction for rounding: 10000 seconds is 2.78 hours and shows as 3, where whole
            // division would give 2.
            menus::FreeCarPopupController::display(bike.model, roundToInt(double(duration) / 3600));
        } else if (reward.contains("unlockCar")) {
            const CarData& car = rewardBike(reward, "unlockCar");
            car.isPurchased(true);
            DataController::lastSelectedCarModel(car.model);
            showCongratulations(term("carwonwithquest"));
        } else if (reward.contains("ticket")) {
            const int tickets = rewardAmount(reward, "ticket");
            DataController::addTickets(tickets);
            showCongratulations(term("ticketwonwithquest", tickets));
        }
    } catch (const engine::DataError& failure) {
        Log::warning("a quest's reward cannot be paid: {}", failure.what());
    }
}

void ApplicationController::pushRegistrationComplete(const std::string& token) {
    // Stored before the sync starts, so that whatever the sync reads is already the new token.
    DataController::pushToken(token);
    syncedData.SyncWithWeb(SyncType::USER);
}

void ApplicationController::displayRewarded() {
    PopupController::display(term("sorry"), "暂未有可用广告，请稍后重试~！");
    PopupController::addButton(term("ok"), {}, PopupButtonColor::GRAY);
}

}  // namespace app
