/*
 * Checks the bikes' upgrade prices, values and ratings, what is remembered of a player's choices,
 * and the catalogue that bikes are read from. The upgrade tests build one bike in code and keep
 * its levels and choices in stored preferences, so they run on the player data fixture. The
 * catalogue tests need no player: one reads the shipped list, the other feeds in entries with a
 * single fault and compares the error text.
 */
#include <climits>

#include "app/car_data.h"
#include "engine/core/json.h"
#include "player_data_fixture.h"

namespace {

using namespace app;
using engine::DataError;
using engine::JsonReader;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Base values 200, 150, 120, 60 and 4, with 20 levels of each and 6 of nitro.
CarData sportBike(int price = 50000) {
    // The numbers are chosen so that a level's step is easy to work out; the tests below depend on
    // them, so a change here moves their expected values too.
    CarData bike;
    bike.model = "kestrel_600rr";
    bike.price = price;
    bike.maxSpeed = 200;
    bike.braking = 150;
    bike.handling = 120;
    bike.acceleration = 60;
    bike.nitro = 4;
    bike.maxSpeedMaxUpgrades = bike.brakingMaxUpgrades = bike.handlingMaxUpgrades =
        bike.accelerationMaxUpgrades = 20;
    bike.nitroMaxUpgrades = 6;
    // The first colour keeps its defaults, and the paint test counts on its main colour being
    // black; the second is told apart by index 1 and white.
    bike.availableColors.resize(2);
    bike.availableColors[1].index = 1;
    bike.availableColors[1].mainColor = colors::white;
    bike.availableDecals.resize(1);
    bike.availableTires.resize(1);
    return bike;
}

// The bike is const because its levels are not in the object: they are stored preferences under
// keys that end in the model. Two bikes of one model therefore share their levels.
void upgradeAll(const CarData& bike, int levels, int nitroLevels) {
    for (int i = 0; i < levels; ++i) {
        bike.increaseMaxSpeedUpgradeLevel();
        bike.increaseBrakingUpgradeLevel();
        bike.increaseHandlingUpgradeLevel();
        bike.increaseAccelerationUpgradeLevel();
    }
    for (int i = 0; i < nitroLevels; ++i) bike.increaseNitroUpgradeLevel();
}

using BikeUpgrades = PlayerDataTest;

TEST_F(BikeUpgrades, PricesGrowWithTheLevelInHundredsOfCoins) {
    // The top speed column fits price / 33 plus level * price / 70, cut down to a hundred: 50,000
    // at level 1 gives 1,515 + 714 = 2,229, so 2,200. The brakes fit price / 50 plus level * price
    // / 100, which gives 1,000 + 500 = 1,500. In the last row the sums pass the range of int, and
    // the price stops at INT_MAX without being cut to a hundred.
    const struct {
        int price, level;
        int maxSpeed, acceleration, handling, braking, nitro;
    } cases[] = {
        {50000, 0, 1500, 1400, 1000, 1000, 1600},
        {50000, 1, 2200, 2000, 1500, 1500, 2600},
        {50000, 5, 5000, 4700, 3700, 3500, 6600},
        {0, 3, 0, 0, 0, 0, 0},
        // A product of level and price beyond 32 bits: 2,000,000 + 30,000,000 for the brakes.
        {100'000'000, 30, 45'887'400, 42'857'100, 35'333'300, 32'000'000, 63'333'300},
        {INT_MAX, 1000, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        const CarData bike = sportBike(c.price);
        Prefs::deleteAll();
        // Levels are written straight to the preferences, so a case can use 1000 though the bike's
        // maximum is 20. Handling is stored under the strafe speed key.
        for (const char* value : {"carMaxSpeed_", "carAcceleration_", "carStrafeSpeed_",
                                  "carBrakingSpeed_", "carNitro_"})
            Prefs::setInt(std::string{value} + bike.model, c.level);
        EXPECT_EQ(bike.upgradeMaxSpeedPrice(), c.maxSpeed) << c.price << " at " << c.level;
        EXPECT_EQ(bike.upgradeAccelerationPrice(), c.acceleration) << c.price << " at " << c.level;
        EXPECT_EQ(bike.upgradeHandlingPrice(), c.handling) << c.price << " at " << c.level;
        EXPECT_EQ(bike.upgradeBrakingPrice(), c.braking) << c.price << " at " << c.level;
        EXPECT_EQ(bike.upgradeNitroPrice(), c.nitro) << c.price << " at " << c.level;
    }
}

TEST_F(BikeUpgrades, ValuesRiseByTheirStepsAndAFullBikeRatesItsMaximum) {
    const CarData bike = sportBike();
    EXPECT_EQ(bike.upgradedMaxSpeed(), 200);
    EXPECT_EQ(bike.currentPR(), 534);
    EXPECT_EQ(bike.maxPR(), 999);
    // Ten levels add 75 to braking and to handling, 7.5 a level, and 30 to acceleration, 3 a
    // level; four levels of nitro add 4, 1 a level.
    upgradeAll(bike, 10, 4);
    EXPECT_FLOAT_EQ(bike.upgradedMaxSpeed(), 249.6f);  // 4.96 a level
    EXPECT_FLOAT_EQ(bike.upgradedBraking(), 225);
    EXPECT_FLOAT_EQ(bike.upgradedHandling(), 195);
    EXPECT_FLOAT_EQ(bike.upgradedAcceleration(), 90);
    EXPECT_FLOAT_EQ(bike.upgradedNitro(), 8);
    EXPECT_EQ(bike.currentPR(), 767);
    // Ten and two more reach exactly the bike's 20 and 6, where the rating must equal maxPR().
    upgradeAll(bike, 10, 2);
    EXPECT_EQ(bike.currentPR(), 999);
    EXPECT_EQ(bike.currentPR(), bike.maxPR());
    bike.increaseNitroUpgradeLevel();  // the garage keeps to the maximum; nothing here does
    EXPECT_EQ(bike.nitroUpgradeLevel(), 7);
}

TEST_F(BikeUpgrades, AFreeBikeIsOwnedWhateverIsStored) {
    // The two bikes share a model and differ only in price, so it is the price of 0 that outweighs
    // the stored false.
    const CarData free = sportBike(0), bought = sportBike();
    free.isPurchased(false);
    EXPECT_TRUE(free.isPurchased());
    EXPECT_FALSE(bought.isPurchased());
    bought.isPurchased(true);
    EXPECT_TRUE(bought.isPurchased());
}

TEST_F(BikeUpgrades, TheChosenPaintIsRememberedAndARunKeepsItsOwn) {
    const CarData bike = sportBike();
    // Addresses are compared, not values: the getter must give the element of the bike's own list,
    // and the first one while nothing is stored.
    EXPECT_EQ(&bike.lastSelectedColor(), &bike.availableColors[0]);
    // Taken before the new choice, this one must keep the old colour, while one made afterwards
    // sees the new.
    const CachedCarData before{bike};
    bike.lastSelectedColor(bike.availableColors[1]);
    EXPECT_EQ(&bike.lastSelectedColor(), &bike.availableColors[1]);
    EXPECT_EQ(before.lastSelectedColor.mainColor, colors::black);
    EXPECT_EQ(CachedCarData{bike}.lastSelectedColor.mainColor, colors::white);
}

TEST_F(BikeUpgrades, AStoredItemOutsideItsListReadsAsTheFirst) {
    const CarData bike = sportBike();
    // With two colours the valid indexes are 0 and 1, so 2 is just past the end and -1 just before
    // the start.
    for (const int index : {2, -1}) {
        DataController::setLastSelectedColorForCar(bike.model, index);
        EXPECT_EQ(&bike.lastSelectedColor(), &bike.availableColors[0]) << index;
    }
    DataController::setLastSelectedDecalForCar(bike.model, 1);
    EXPECT_EQ(&bike.lastSelectedDecal(), &bike.availableDecals[0]);
    // Three bad readings leave two warnings: the colour key is reported for 2 and not again for
    // -1, the decal key once.
    EXPECT_THAT(takeLog(engine::LogLevel::warning), testing::SizeIs(2));  // once for each key
}

TEST(BikeCatalogue, TheShippedBikesGoFromScooterToSuperbike) {
    std::vector<std::string> warnings;  // such as a key that nothing reads
    engine::Log::sink([&](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::info) warnings.push_back(line.text);
    });
    const std::vector<CarData> bikes = loadBikeCatalogue();
    // The sink refers to the local vector, so it is taken off before that goes out of scope.
    engine::Log::sink({});
    EXPECT_THAT(warnings, testing::IsEmpty());
    std::vector<std::string> styles;
    for (const CarData& bike : bikes) {
        styles.push_back(bike.style);
        // The address difference is the bike's position in the vector, which works only because
        // the loop takes references and not copies.
        EXPECT_EQ(bike.index, &bike - bikes.data());
        EXPECT_NE(bike.name, bike.model);
        EXPECT_EQ(bike.availableColors.size(), 8u) << bike.model;
        EXPECT_EQ(bike.availableDecals.size(), 6u) << bike.model;
        EXPECT_EQ(bike.availableTires.size(), 5u) << bike.model;
        EXPECT_EQ(bike.availableTires.back().index, 4);
    }
    EXPECT_THAT(styles, testing::ElementsAre("scooter", "commuter", "dirt", "cafe", "bobber",
                                             "cruiser", "naked", "tourer", "sport", "superbike"));
    EXPECT_EQ(bikes.front().model, "honda_pcx_125");
    // A price of 0 would make the first bike owned from the start.
    EXPECT_GT(bikes.front().price, 0);
    EXPECT_LE(bikes.front().price, 28000);  // a new player's coins
    EXPECT_EQ(bikes.back().model, "kawasaki_ninja_zx10r");
}

TEST(BikeCatalogue, ABadEntryIsNamedWithItsFileAndKey) {
    // An entry that passes every check, so that a case below fails only for the one key it
    // changes.
    const engine::Json bike = engine::parseJson(R"({
        "model": "a", "name": "A", "style": "scooter", "rider": "Biker", "suitIndex": 0,
        "price": 100, "maxSpeed": 100, "braking": 90, "handling": 80, "acceleration": 30,
        "nitro": 2, "engineSoundID": "single", "maxEngineGear": 4, "size": [0.7, 1.9],
        "maxUpgrades": {"maxSpeed": 5, "braking": 5, "handling": 5, "acceleration": 5, "nitro": 2},
        "colors": [{"main": "#ff0000", "spec": "#ffffff", "reflection": 1, "price": 0}],
        "decals": [{"folder": "0", "color": "#ffffff", "price": 0}],
        "tires": [{"main": "#000000", "spec": "#ffffff", "reflection": 1, "price": 0}]
    })")
                                  .value();
    const auto read = [&](const engine::Json& first, const engine::Json& second) {
        readBikeCatalogue(JsonReader{engine::Json{{"bikes", {first, second}}}, "bikes.json"});
    };
    // Models must differ within a catalogue, so the second entry gets its own. This unchanged pair
    // must read without an exception, or the cases below would prove nothing.
    engine::Json other = bike;
    other["model"] = "b";
    read(bike, other);

    // Works on a copy of the second entry, so changes do not pile up from case to case.
    const auto with = [&](const char* key, engine::Json value) {
        engine::Json changed = other;
        changed[key] = std::move(value);
        return changed;
    };
    const auto without = [&](const char* key) {
        engine::Json changed = other;
        changed.erase(key);
        return changed;
    };
    // The changed entry is read second, hence bikes[1] in the messages: it shows that the index is
    // that of the bad entry and not simply the first. The texts are matched as parts, so those
    // ending in "expected one of" do not depend on the list that follows.
    const std::pair<engine::Json, const char*> cases[] = {
        {with("price", -5), "bikes.json: bikes[1].price: must be at least 0"},
        {with("model", "a"), "bikes.json: bikes[1].model: another bike has this model"},
        {with("rider", "Pilot"), "bikes.json: bikes[1].rider: expected one of"},
        {with("style", "chopper"), "bikes.json: bikes[1].style: expected one of scooter,"},
        {with("engineSoundID", "v8"), "bikes.json: bikes[1].engineSoundID: expected one of"},
        {with("colors", engine::Json::array()), "bikes.json: bikes[1].colors: there must be"},
        {with("tires",
              engine::Json::array({engine::Json{
                  {"main", "#000000"}, {"spec", "#ffffff"}, {"reflection", 1}, {"price", 9}}})),
         "bikes.json: bikes[1].tires[0]: the first comes with the bike"},
        {with("size", {0.7, 0}), "bikes.json: bikes[1].size: both must be above 0"},
        {with("maxEngineGear", 0), "bikes.json: bikes[1].maxEngineGear: must be at least 1"},
        {with("suitIndex", 4), "bikes.json: bikes[1].suitIndex: expected a suit from 0 to 3"},
        {with("decals", engine::Json::array({engine::Json{
                            {"folder", "stripe"}, {"color", "#ffffff"}, {"price", 0}}})),
         "bikes.json: bikes[1].decals[0].folder: expected one of stripes, chevrons,"},
        {without("nitro"), "bikes.json: bikes[1].nitro: missing"},
    };
    for (const auto& [changed, complaint] : cases) {
        EXPECT_THAT([&] { read(bike, changed); }, ThrowsMessage<DataError>(HasSubstr(complaint)))
            << complaint;
    }
}

}  // namespace
