/*
 * Shows the stats and upgrade levels of the bike on show and sells its upgrades. A table of
 * pointers to CarData's members lets the same loops and the same purchase code serve every
 * upgrade, with the row number also picking the bar and labels on screen. A tap is turned into a
 * row by name; the level is checked, the tutorial steps run, the price is weighed, and only then
 * are coins taken, the level raised and the panel redrawn.
 */
#include "app/data_controller.h"
#include "app/game_colors.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/trainer_controller.h"

namespace menus {
namespace {

using app::CarData;

/// One upgrade as the buttons name it, with its place in the panel.
struct UpgradeRow {
    const char* name;
    int (CarData::*level)() const;
    int CarData::*maximum;
    int (CarData::*price)() const;
    // Const like the getters, so it can be called through the const CarData reference that the
    // purchase code holds.
    void (CarData::*raise)() const;
    // The stat without upgrades, drawn by `bars`; the upgraded value is drawn by `upgradeBars` and
    // written as the figure.
    float CarData::*base;
    float (CarData::*upgraded)() const;
    float scale;  // the bar's full length
};

// The order must match the arrays of bars and labels in the header. valueText() and
// guideUpgradeSteps() also depend on it, as they pick rows by number.
const UpgradeRow rows[] = {
    {"maxSpeed", &CarData::maxSpeedUpgradeLevel, &CarData::maxSpeedMaxUpgrades,
     &CarData::upgradeMaxSpeedPrice, &CarData::increaseMaxSpeedUpgradeLevel, &CarData::maxSpeed,
     &CarData::upgradedMaxSpeed, 450},
    {"acceleration", &CarData::accelerationUpgradeLevel, &CarData::accelerationMaxUpgrades,
     &CarData::upgradeAccelerationPrice, &CarData::increaseAccelerationUpgradeLevel,
     &CarData::acceleration, &CarData::upgradedAcceleration, 100},
    {"handling", &CarData::handlingUpgradeLevel, &CarData::handlingMaxUpgrades,
     &CarData::upgradeHandlingPrice, &CarData::increaseHandlingUpgradeLevel, &CarData::handling,
     &CarData::upgradedHandling, 250},
    {"braking", &CarData::brakingUpgradeLevel, &CarData::brakingMaxUpgrades,
     &CarData::upgradeBrakingPrice, &CarData::increaseBrakingUpgradeLevel, &CarData::braking,
     &CarData::upgradedBraking, 250},
    {"nitro", &CarData::nitroUpgradeLevel, &CarData::nitroMaxUpgrades, &CarData::upgradeNitroPrice,
     &CarData::increaseNitroUpgradeLevel, &CarData::nitro, &CarData::upgradedNitro, 8},
};
// Has to stay the last row: rowIndex() searches only the rows before it and falls back to it.
constexpr int nitroRow = 4;

/// Any name but the first four is the nitro.
int rowIndex(const std::string& name) {
    for (int i = 0; i < nitroRow; ++i) {
        if (name == rows[i].name) return i;
    }
    return nitroRow;
}

// Speed is written as a whole number and nitro as a plain value; the others are a share of their
// scale, so handling of 200 on a scale of 250 reads "%80".
std::string valueText(int row, float value) {
    switch (row) {
        case 0: return speedText(value);
        case nitroRow: return engine::formatGeneral(value);
        default: return percentText(value, rows[row].scale);
    }
}

}  // namespace

std::string speedText(float upgradedMaxSpeed) {
    return std::to_string(roundToInt(upgradedMaxSpeed));
}

std::string percentText(float value, float scale) {
    const float percent = value / scale * 100.f;
    return "%" + std::to_string(roundToInt(percent));
}

// At level 3 of 5 with a price of 1200 this gives "©1,200"; at 5 of 5 the price is ignored.
std::string upgradePriceText(int level, int maximum, int price) {
    return level < maximum ? "©" + formatThousands(price) : term("done");
}

void GarageController::updateCarStats() {
    const CarData& car = shownCar();
    for (int i = 0; i < 5; ++i) {
        const UpgradeRow& row = rows[i];
        // The right anchor is the filled share of the parent's width: a top speed of 270 on the
        // scale of 450 gives 0.6. Nothing clamps it here, so a stat above its scale would reach
        // past the end.
        if (bars[i]) bars[i]->anchors({0, 0}, {car.*row.base / row.scale, 1});
        const float upgraded = (car.*row.upgraded)();
        if (upgradeBars[i]) upgradeBars[i]->anchors({0, 0}, {upgraded / row.scale, 1});
        if (barValues[i]) barValues[i]->text(valueText(i, upgraded));
    }
}

void GarageController::updateCarUpgrades() {
    const CarData& car = shownCar();
    for (int i = 0; i < 5; ++i) {
        const UpgradeRow& row = rows[i];
        const int level = (car.*row.level)(), maximum = car.*row.maximum;
        if (upgradePercents[i]) {
            upgradePercents[i]->text(fmt::format("{}/{}", level, maximum));
        }
        if (upgradeCoinLabels[i]) {
            // The price is worked out before the call even at the top level, so the price methods
            // must cope with a fully upgraded bike.
            upgradeCoinLabels[i]->text(upgradePriceText(level, maximum, (car.*row.price)()));
            upgradeCoinLabels[i]->color(level < maximum ? app::GameColors::coinColor
                                                        : app::GameColors::grayColor);
        }
    }
    // Judged by the base value: a bike that has no nitro of its own shows neither the upgrade
    // button nor the stat.
    const bool hasNitro = car.nitro > 0;
    if (upgradeNitroGO) upgradeNitroGO->setActive(hasNitro);
    if (propertiesNitroGO) propertiesNitroGO->setActive(hasNitro);
    if (carPRValue) carPRValue->text(fmt::format("{}/{}", car.currentPR(), car.maxPR()));
}

// A tap on maximum speed points the trainer at the acceleration button, and a tap on acceleration
// points it at the next button. The other upgrades have no step.
void GarageController::guideUpgradeSteps(int index) {
    const bool trainer = app::DataController::shouldDisplayTrainerForUpgrade();
    if (index == 0) {
        if (trainer && upgradeCoinLabels[1]) {
            modes::TrainerController::display(app::TrainingTypes::FirstUpgrade,
                                              upgradeCoinLabels[1]->node().parent(), 60, true, 0);
        }
        // Runs whether or not the trainer is due, and is skipped when there is no guide.
        if (auto* guide = modes::newTrainerController::Instanct()) guide->StartEvent("Next");
    } else if (index == 1 && trainer) {
        modes::TrainerController::display(app::TrainingTypes::FirstUpgrade, nextButtonGO.get(), 60,
                                          true, 0);
        // Cleared only at the second step, so until acceleration is tapped, each tap on maximum
        // speed shows the first step again.
        app::DataController::shouldDisplayTrainerForUpgrade(false);
    }
}

void GarageController::buttonUpgradeClicked(const std::string& upgradeType) {
    const int index = rowIndex(upgradeType);
    const UpgradeRow& row = rows[index];
    const CarData& car = shownCar();
    // At the top level the tap ends here, before any tutorial step, message or sound.
    if ((car.*row.level)() >= car.*row.maximum) return;
    // Read once, before the level is raised, so the check, the message and the payment all use the
    // same sum.
    const int price = (car.*row.price)();
    guideUpgradeSteps(index);
    if (app::DataController::coins() < price) {
        displayInsufficentCreditsForUpgradeMessage(price);
        return;
    }
    app::DataController::removeCoins(price, app::CoinTransactionType::CARUPGRADE);
    (car.*row.raise)();
    // These read the bike afresh, so they have to come after the level is raised.
    updateCarStats();
    updateCarUpgrades();
    writeBikeCard();
    app::playMenuSound(app::AudioType::UI_PURCHASE);
}

void GarageController::displayInsufficentCreditsForUpgradeMessage(int) {
    displayShortage("notenoughcoinsforupgrade");
}

}  // namespace menus
