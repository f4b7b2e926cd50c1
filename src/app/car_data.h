#pragma once

#include <string>
#include <vector>

#include "app/enums.h"
#include "engine/prelude.h"

namespace engine {
class JsonReader;
}

namespace app {

/// A paint, a decal or a set of tires that the garage sells for one bike.
struct GarageItem {
    int price = 0;  // coins; 0 is free
    int index = 0;  // in its own list
    /// Its tile in the garage and the tile's "chosen" mark, while the garage lists it.
    Ref<Node> tile, selected;

    /// Names the kind in preference keys.
    virtual std::string_view type() const = 0;

protected:
    ~GarageItem() = default;
};

struct CarColor final : GarageItem {
    Color mainColor = colors::black, specColor = colors::white;
    float reflection = 1;

    std::string_view type() const override { return "color"; }
};

struct CarDecal final : GarageItem {
    std::string folder;  // under "Decals/"; "0" is no decal
    Color color = colors::white;

    std::string_view type() const override { return "decal"; }
};

struct CarTire final : GarageItem {
    Color mainColor = colors::black, specColor = colors::white;  // of the rims
    float reflection = 1;

    std::string_view type() const override { return "tire"; }
};

/// A bike of the catalogue. Its functions read and write what the player has done with it.
struct CarData {
    static constexpr float maxSpeedUpgradeFactor = 160, brakingUpgradeFactor = 250,
                           handlingUpgradeFactor = 250, accelerationUpgradeFactor = 100;

    std::string model;  // the id in keys, in "Cars/" + model and on the server; never shown
    std::string name;   // what the player reads
    std::string style;  // the kind of body: "scooter", "cafe", "superbike"...
    int index = 0;      // in the catalogue
    RiderType rider = RiderType::Biker;
    int suitIndex = 0;
    int price = 0;  // coins; 0 is owned from the start
    bool hasExtraLife = false;
    float maxSpeed = 0, braking = 0, handling = 0, acceleration = 0, nitro = 0;  // as bought
    int maxSpeedMaxUpgrades = 0, brakingMaxUpgrades = 0, handlingMaxUpgrades = 0,
        accelerationMaxUpgrades = 0, nitroMaxUpgrades = 0;
    std::string engineSoundID;
    int maxEngineGear = 0;
    float xRotationFactor = 20;  // how far the body leans
    float riderFoldFactor = 1;
    Vec2 size{0};  // the footprint: width and length
    /// None is empty, and the first entry of each comes with the bike.
    std::vector<CarColor> availableColors;
    std::vector<CarDecal> availableDecals;
    std::vector<CarTire> availableTires;

    bool isPurchased() const;
    void isPurchased(bool owned) const;

    int maxSpeedUpgradeLevel() const;
    int brakingUpgradeLevel() const;
    int handlingUpgradeLevel() const;
    int accelerationUpgradeLevel() const;
    int nitroUpgradeLevel() const;

    /// The caller keeps a level within its maximum.
    void increaseMaxSpeedUpgradeLevel() const;
    void increaseBrakingUpgradeLevel() const;
    void increaseHandlingUpgradeLevel() const;
    void increaseAccelerationUpgradeLevel() const;
    void increaseNitroUpgradeLevel() const;

    float upgradedMaxSpeed() const;
    float upgradedBraking() const;
    float upgradedHandling() const;
    float upgradedAcceleration() const;
    float upgradedNitro() const;

    /// Coins for the next level.
    int upgradeMaxSpeedPrice() const;
    int upgradeBrakingPrice() const;
    int upgradeHandlingPrice() const;
    int upgradeAccelerationPrice() const;
    int upgradeNitroPrice() const;

    /// The performance rating now, and with every upgrade bought.
    int currentPR() const;
    int maxPR() const;

    const CarColor& lastSelectedColor() const;
    const CarDecal& lastSelectedDecal() const;
    const CarTire& lastSelectedTire() const;
    void lastSelectedColor(const CarColor& item) const;
    void lastSelectedDecal(const CarDecal& item) const;
    void lastSelectedTire(const CarTire& item) const;
};

/// A bike as it stood when a run began.
struct CachedCarData {
    CachedCarData() = default;
    explicit CachedCarData(const CarData& orgData);

    std::vector<CarColor> availableColors;
    std::vector<CarDecal> availableDecals;
    std::vector<CarTire> availableTires;
    bool hasExtraLife = false;
    float upgradedMaxSpeed = 0, upgradedBraking = 0, upgradedHandling = 0, upgradedAcceleration = 0;
    int maxEngineGear = 0;
    std::string engineSoundID;
    CarColor lastSelectedColor;
    CarDecal lastSelectedDecal;
    CarTire lastSelectedTire;
};

/// Reads and checks a bike catalogue, and numbers its bikes and their items.
std::vector<CarData> readBikeCatalogue(const engine::JsonReader& catalogue);
/// The catalogue in assets/. It needs no scene, so the bikes' templates can be defined from it.
std::vector<CarData> loadBikeCatalogue();

}  // namespace app
