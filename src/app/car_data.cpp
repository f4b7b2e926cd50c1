/*
 * Works out a bike's upgraded figures, upgrade prices and performance rating, and reads the bike
 * catalogue from JSON. The catalogue figures stay fixed, while levels, ownership and chosen items
 * are looked up by the bike's model on each call, so a result follows the stored state at once.
 * The reader numbers bikes and items by position, and stored choices refer to those numbers, so
 * reordering a list changes what a saved choice means.
 */
#include "app/car_data.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/data_controller.h"
#include "app/player_keys.h"
#include "art/bikes/bike_models.h"
#include "art/sound/sounds.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"

namespace app {
namespace {

// With the factors of CarData, one level is worth 160 * 0.031 = 4.96 of max speed, 250 * 0.03 =
// 7.5 of braking or handling and 100 * 0.03 = 3 of acceleration.
constexpr float upgradeStep = 0.03f, maxSpeedUpgradeStep = 0.031f;

// Each value in single precision, the level made a float first.
float withMaxSpeedLevel(float base, int level) {
    return base + float(level) * CarData::maxSpeedUpgradeFactor * maxSpeedUpgradeStep;
}
float withLevel(float base, int level, float factor) {
    // The level is not capped here, so one above the bike's maximum keeps adding. A base of 200 at
    // level 2 with factor 250 gives 215.
    return base + float(level) * factor * upgradeStep;
}

/// Hundreds of coins; the product of level and price is never cut short.
int upgradePrice(int price, int level, float firstShare, float levelShare) {
    // For a price of 33000, level 1 and shares 33 and 70 this is 1000 + 471.4 = 1471.4.
    const float x = float(price) / firstShare + float(std::int64_t{level} * price) / levelShare;
    // Rounds down to whole hundreds, so 1471.4 becomes 1400 and a sum below 100 becomes 0.
    return truncateToInt(double(std::floor(x / 100.0f)) * 100);
}

// Filled by position in braces, so the order of the fields must match the lists in currentPR and
// maxPR.
struct Levels {
    int maxSpeed, braking, handling, acceleration, nitro;
};

// Taking the levels as an argument lets the current and the highest rating share one formula.
int performanceRating(const CarData& car, const Levels& at) {
    const float sum =
        withLevel(car.acceleration, at.acceleration, CarData::accelerationUpgradeFactor) +
        withLevel(car.braking, at.braking, CarData::brakingUpgradeFactor) +
        withLevel(car.handling, at.handling, CarData::handlingUpgradeFactor) +
        withMaxSpeedLevel(car.maxSpeed, at.maxSpeed);
    // Nitro gains a whole point per level, with no factor. Float rounding depends on the grouping
    // of the sum, which matters when the total lies close to a whole number.
    return truncateToInt(sum + (car.nitro + float(at.nitro)));
}

/// The item at a stored index; one that the list does not have reads as the first.
template <class Item>
const Item& storedItem(const std::vector<Item>& items, const engine::Pref<int>& family,
                       const std::string& model) {
    const auto stored = family.of(model);
    const int index = stored.get();
    // In a list of 4, stored indexes 0 to 3 are used, while 4 or -1 goes on to the report.
    if (index >= 0 && std::size_t(index) < items.size()) return items[std::size_t(index)];
    engine::Prefs::reportUnreadable(stored.key);
    // The reference points into the caller's list and must not outlive it. An empty list would
    // make this throw.
    return items.at(0);
}

}  // namespace

bool CarData::isPurchased() const {
    // A bike of price 0 needs no stored purchase. For the others DataController also counts free
    // hours, so true does not always mean bought.
    return price == 0 || DataController::isCarPurchased(model);
}

void CarData::isPurchased(bool owned) const {
    DataController::setCarPurchased(model, owned);
}

int CarData::maxSpeedUpgradeLevel() const {
    return DataController::getMaxSpeedUpgradeLevelForCar(model);
}
int CarData::brakingUpgradeLevel() const {
    return DataController::getBrakingUpgradeLevelForCar(model);
}
int CarData::handlingUpgradeLevel() const {
    return DataController::getHandlingUpgradeLevelForCar(model);
}
int CarData::accelerationUpgradeLevel() const {
    return DataController::getAccelerationUpgradeLevelForCar(model);
}
int CarData::nitroUpgradeLevel() const {
    return DataController::getNitroUpgradeLevelForCar(model);
}

void CarData::increaseMaxSpeedUpgradeLevel() const {
    // Adds a level and nothing else: no coins are taken. Read the price beforehand, since it
    // depends on the level.
    DataController::increaseMaxSpeedUpgradeLevel(model);
}
void CarData::increaseBrakingUpgradeLevel() const {
    DataController::increaseBrakingSpeedUpgradeLevel(model);
}
void CarData::increaseHandlingUpgradeLevel() const {
    // DataController calls handling strafe speed here; the level raised is the one
    // handlingUpgradeLevel reads.
    DataController::increaseStrafeSpeedUpgradeLevel(model);
}
void CarData::increaseAccelerationUpgradeLevel() const {
    DataController::increaseAccelerationUpgradeLevel(model);
}
void CarData::increaseNitroUpgradeLevel() const {
    DataController::increaseNitroUpgradeLevel(model);
}

float CarData::upgradedMaxSpeed() const {
    return withMaxSpeedLevel(maxSpeed, maxSpeedUpgradeLevel());
}
float CarData::upgradedBraking() const {
    return withLevel(braking, brakingUpgradeLevel(), brakingUpgradeFactor);
}
float CarData::upgradedHandling() const {
    return withLevel(handling, handlingUpgradeLevel(), handlingUpgradeFactor);
}
float CarData::upgradedAcceleration() const {
    return withLevel(acceleration, accelerationUpgradeLevel(), accelerationUpgradeFactor);
}
float CarData::upgradedNitro() const {
    return nitro + float(nitroUpgradeLevel());
}

int CarData::upgradeMaxSpeedPrice() const {
    // The first share sets the cost of the first upgrade and the second what each owned level
    // adds, so smaller shares cost more.
    return upgradePrice(price, maxSpeedUpgradeLevel(), 33, 70);
}
int CarData::upgradeAccelerationPrice() const {
    return upgradePrice(price, accelerationUpgradeLevel(), 35, 75);
}
int CarData::upgradeHandlingPrice() const {
    return upgradePrice(price, handlingUpgradeLevel(), 50, 90);
}
int CarData::upgradeBrakingPrice() const {
    return upgradePrice(price, brakingUpgradeLevel(), 50, 100);
}
int CarData::upgradeNitroPrice() const {
    // Nitro has the smallest shares and so the steepest price: a bike of 30000 at level 1 asks
    // 1000 + 600 = 1600.
    return upgradePrice(price, nitroUpgradeLevel(), 30, 50);
}

int CarData::currentPR() const {
    return performanceRating(*this,
                             {maxSpeedUpgradeLevel(), brakingUpgradeLevel(), handlingUpgradeLevel(),
                              accelerationUpgradeLevel(), nitroUpgradeLevel()});
}

int CarData::maxPR() const {
    return performanceRating(*this, {maxSpeedMaxUpgrades, brakingMaxUpgrades, handlingMaxUpgrades,
                                     accelerationMaxUpgrades, nitroMaxUpgrades});
}

const CarColor& CarData::lastSelectedColor() const {
    // Goes to the key family and not to the DataController getter, because storedItem needs the
    // key to report a bad index.
    return storedItem(availableColors, keys::carLastSelectedColor, model);
}
const CarDecal& CarData::lastSelectedDecal() const {
    return storedItem(availableDecals, keys::carLastSelectedDecal, model);
}
const CarTire& CarData::lastSelectedTire() const {
    return storedItem(availableTires, keys::carLastSelectedTires, model);
}

void CarData::lastSelectedColor(const CarColor& item) const {
    // Only the place in the list is stored, so the item must come from this same bike; another
    // bike's index would read back as a different item.
    DataController::setLastSelectedColorForCar(model, item.index);
}
void CarData::lastSelectedDecal(const CarDecal& item) const {
    DataController::setLastSelectedDecalForCar(model, item.index);
}
void CarData::lastSelectedTire(const CarTire& item) const {
    DataController::setLastSelectedTiresForCar(model, item.index);
}

// Levels and selections are resolved and copied here, so upgrades or choices stored later do not
// reach this object.
CachedCarData::CachedCarData(const CarData& orgData)
    : availableColors(orgData.availableColors),
      availableDecals(orgData.availableDecals),
      availableTires(orgData.availableTires),
      hasExtraLife(orgData.hasExtraLife),
      upgradedMaxSpeed(orgData.upgradedMaxSpeed()),
      upgradedBraking(orgData.upgradedBraking()),
      upgradedHandling(orgData.upgradedHandling()),
      upgradedAcceleration(orgData.upgradedAcceleration()),
      maxEngineGear(orgData.maxEngineGear),
      engineSoundID(orgData.engineSoundID),
      lastSelectedColor(orgData.lastSelectedColor()),
      lastSelectedDecal(orgData.lastSelectedDecal()),
      lastSelectedTire(orgData.lastSelectedTire()) {}

// The catalogue

namespace {

using engine::JsonReader;

float readValue(const JsonReader& bike, std::string_view key) {
    const auto value = bike.get<float>(key);
    bike[key].check(value >= 0, "must not be negative");
    return value;
}

// The caller sets the lowest value allowed: 0 for prices and upgrade maxima, 1 for the engine's
// gears.
int readCount(const JsonReader& reader, std::string_view key, int least) {
    const auto count = reader.get<int>(key);
    reader[key].check(count >= least, fmt::format("must be at least {}", least));
    return count;
}

void readItem(const JsonReader& reader, GarageItem& item) {
    item.price = readCount(reader, "price", 0);
}

void readPaint(const JsonReader& reader, Color& main, Color& spec, float& reflection) {
    reader.read("main", main);
    reader.read("spec", spec);
    reflection = readValue(reader, "reflection");
}

/// The items of one kind, numbered; the first comes with the bike, so it costs nothing.
template <class Item, class Fill>
std::vector<Item> readItems(const JsonReader& bike, std::string_view key, Fill fill) {
    std::vector<Item> items;
    for (const JsonReader& entry : bike[key].items()) {
        // This reference holds only until the next emplace_back, which may move the items, so an
        // entry is finished within its own pass.
        Item& item = items.emplace_back();
        readItem(entry, item);
        fill(entry, item);
        item.index = int(items.size()) - 1;
        // DataController::isGarageItemPurchased answers true for index 0 without reading any
        // purchase, so a price here would contradict it.
        entry.check(item.index > 0 || item.price == 0, "the first comes with the bike: price 0");
    }
    // storedItem falls back on the first item, so each list needs one.
    bike[key].check(!items.empty(), "there must be at least one");
    return items;
}

/// A name that the art must know: a bike's body style, its engine's voice or a decal.
template <std::size_t N>
void checkOneOf(const JsonReader& entry, const std::string& name, const char* const (&known)[N]) {
    std::string list;
    for (const char* each : known) list += (list.empty() ? "" : ", ") + std::string{each};
    // The comparison is by text and not by pointer, since name is a std::string.
    entry.check(std::ranges::find(known, name) != std::end(known), "expected one of " + list);
}

CarData readBike(const JsonReader& bike) {
    CarData car;
    bike.read("model", car.model);
    // The model picks the bike's preference keys, so it has to identify the bike.
    bike["model"].check(!car.model.empty(), "must not be empty");
    bike.read("name", car.name);
    bike.read("style", car.style);
    checkOneOf(bike["style"], car.style, art::bikeStyles);
    bike.read("rider", car.rider);
    car.suitIndex = readCount(bike, "suitIndex", 0);
    // readCount has dealt with negatives; this adds the upper bound, which the suit must stay
    // below.
    bike["suitIndex"].check(car.suitIndex < art::suitCount,
                            fmt::format("expected a suit from 0 to {}", art::suitCount - 1));
    car.price = readCount(bike, "price", 0);
    bike.readIfPresent("hasExtraLife", car.hasExtraLife);
    car.maxSpeed = readValue(bike, "maxSpeed");
    car.braking = readValue(bike, "braking");
    car.handling = readValue(bike, "handling");
    car.acceleration = readValue(bike, "acceleration");
    car.nitro = readValue(bike, "nitro");
    // The keys in here repeat those of the base figures, so reading them from bike itself would
    // give the figures instead of the maxima.
    const JsonReader most = bike["maxUpgrades"];
    car.maxSpeedMaxUpgrades = readCount(most, "maxSpeed", 0);
    car.brakingMaxUpgrades = readCount(most, "braking", 0);
    car.handlingMaxUpgrades = readCount(most, "handling", 0);
    car.accelerationMaxUpgrades = readCount(most, "acceleration", 0);
    car.nitroMaxUpgrades = readCount(most, "nitro", 0);
    bike.read("engineSoundID", car.engineSoundID);
    checkOneOf(bike["engineSoundID"], car.engineSoundID, art::sounds::engineVoices);
    car.maxEngineGear = readCount(bike, "maxEngineGear", 1);
    bike.readIfPresent("xRotationFactor", car.xRotationFactor);
    bike.readIfPresent("riderFoldFactor", car.riderFoldFactor);
    bike.read("size", car.size);
    bike["size"].check(car.size.x > 0 && car.size.y > 0, "both must be above 0");
    // Each lambda fills in what its own kind adds; readItems does the price and the index.
    car.availableColors = readItems<CarColor>(bike, "colors", [](auto& entry, CarColor& paint) {
        readPaint(entry, paint.mainColor, paint.specColor, paint.reflection);
    });
    car.availableDecals = readItems<CarDecal>(bike, "decals", [](auto& entry, CarDecal& decal) {
        entry.read("folder", decal.folder);
        // "0" is the bare paint.
        if (decal.folder != "0") checkOneOf(entry["folder"], decal.folder, art::decalFolders);
        entry.read("color", decal.color);
    });
    car.availableTires = readItems<CarTire>(bike, "tires", [](auto& entry, CarTire& tire) {
        readPaint(entry, tire.mainColor, tire.specColor, tire.reflection);
    });
    return car;
}

}  // namespace

std::vector<CarData> readBikeCatalogue(const JsonReader& catalogue) {
    std::vector<CarData> bikes;
    std::set<std::string> models;
    for (const JsonReader& bike : catalogue["bikes"].items()) {
        CarData& car = bikes.emplace_back(readBike(bike));
        // Two bikes with one model would share their purchase, levels and chosen items, as those
        // are all keyed by it. insert gives false in second for a repeat.
        bike["model"].check(models.insert(car.model).second, "another bike has this model");
        car.index = int(bikes.size()) - 1;
    }
    catalogue["bikes"].check(!bikes.empty(), "there must be at least one bike");
    return bikes;
}

std::vector<CarData> loadBikeCatalogue() {
    return engine::Assets::catalogue("catalogues/bikes.json", readBikeCatalogue);
}

}  // namespace app
