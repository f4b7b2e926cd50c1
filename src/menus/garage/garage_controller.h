#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/car_data.h"
#include "app/sound/audio_type.h"
#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace engine::ui {
class Image;
class RectTransform;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace race {
class CarController;
}

namespace menus {

NAMED_ENUM(GarageTabType, Color, Decal, Upgrades, Tires)

/// One of the four tabs along the bottom of the garage.
struct GarageTab {
    GarageTabType type = GarageTabType::Color;
    Ref<Node> highlight;  // shown while open
    Ref<Node> container;  // the tab's panel; an item tab's first child is its list
    Ref<ui::Text> icon;   // tinted by the open state
    Ref<Node> button;
};

/// The showroom: one bike of the catalogue at a time on a turntable, browsed with wrap-around,
/// bought with coins, upgraded, painted, and chosen by being shown once owned.
class GarageController : public SceneSingleton<GarageController> {
public:
    int currentCarIndex = 0;
    int lastSelectedUsableCarIndex = 0;  // the last owned bike shown; cancel returns to it
    Ref<Node> currentCarGO;
    Ref<race::CarController> currentCar;
    const app::GarageItem* currentGarageItem = nullptr;  // on offer in the purchase bar
    app::CarColor lastSelectedUsableColor;
    app::CarDecal lastSelectedUsableDecal;
    app::CarTire lastSelectedUsableTires;

    static inline Static<bool> isScrollerDragging;
    static inline Event<bool> bottomMenuExpanded;

    // The screen, set by its builder
    Ref<Node> containerGO, showroomCamera, nextCarGO, previousCarGO;
    Ref<Node> purchasePriceContainerGO, buyButtonGO, nextButtonGO, upgradesButtonGO, tabsGO;
    Ref<ui::Text> purchasePrice, carName;
    Ref<ui::Text> extraLifeSprite;
    Ref<Node> testDriveGO;
    Ref<ui::Text> testDriveText;
    Ref<Node> shareIconGO;
    Ref<Node> carContainer;  // the turntable
    /// What the paint mirrors; when none is given, the room about the turntable is drawn into one
    /// as the garage first opens.
    render::TexturePtr showroomReflection;
    Ref<Node> carProperties;
    Ref<ui::CanvasGroup> carPropertiesGroup;
    GarageTab colorsTab, decalsTab, upgradesTab, tiresTab;
    Color selectedTabColor, normalTabColor;
    /// Makes an empty item tile under a list: children "image" (with "specular" and "reflection",
    /// or "decal"), "price", "purchase" and "selected", and a button on the tile.
    std::function<Node&(Node& list, GarageTabType kind)> tileMaker;

    // The stats panel and the upgrade buttons, in the order maximum speed, acceleration,
    // handling, braking, nitro
    std::array<Ref<ui::RectTransform>, 5> bars, upgradeBars;
    std::array<Ref<ui::Text>, 5> barValues, upgradePercents, upgradeCoinLabels;
    Ref<ui::Text> carPRValue;
    Ref<Node> upgradeNitroGO, propertiesNitroGO;

    void display();
    void hide();
    bool isOpen() const;
    void displayCarModel(const std::string& model);
    void buttonNextCarClicked();
    void buttonPreviousCarClicked();
    void buttonBuyClicked();
    void buttonCancelClicked();
    void buttonNextClicked();
    void tabClicked(Node& go);
    void scrollerDragStarted() { isScrollerDragging = true; }
    void scrollerDragFinished() { isScrollerDragging = false; }
    void currentCarChanged(const std::string& carModel);

    // Stats and upgrades
    void updateCarStats();
    void updateCarUpgrades();
    /// The guide's and the trainer's steps of an upgrade, made before the price is weighed.
    void guideUpgradeSteps(int index);
    void buttonUpgradeClicked(const std::string& upgradeType);
    void displayInsufficentCreditsForUpgradeMessage(int coinsNeeded);

    // Colours, decals and tires
    void updateCarColors();
    void updateCarDecals();
    void updateCarTires();
    void cleanDecalsTiresColors();
    void buttonColorClicked(const app::CarColor& color);
    void buttonDecalClicked(const app::CarDecal& decal);
    void buttonTireClicked(const app::CarTire& tire);
    void setCarColor(race::CarController& car, const app::CarColor& col);
    void setCarDecal(race::CarController& car, const app::CarDecal& decal);
    void setCarTire(race::CarController& car, const app::CarTire& tire);

private:
    /// Draws the room about the turntable into `showroomReflection`.
    void seeTheRoom();
    void onEnable() override;
    void start() override;

    app::CarData& shownCar() const;
    void showCar();
    void placeModel();
    void refillOpenList();
    void putBikeInPurchaseBar();
    void putItemInPurchaseBar(const app::GarageItem& item);
    void clearPurchaseBar();
    void restoreLookOf(const app::GarageItem& item);
    void buyBike();
    void buyItem();
    void displayShortage(const char* message);
    Routine firstBikeBought();
    void openTab(GarageTab& tab);
    void closeTab(GarageTab& tab);
    void closeAllTabs();
    GarageTab* tabOf(const Node& button);
    void writeBikeCard();

    template <class Item>
    void buildList(const GarageTab& tab, std::vector<Item>& items,
                   void (GarageController::*clicked)(const Item&));
    template <class Item>
    void itemClicked(const Item& item, app::AudioType sound);
    void applyItem(const app::GarageItem& item);
    void markSelected(const app::GarageItem& item);
};

/// The upgrade rows as the stats panel shows them.
std::string speedText(float upgradedMaxSpeed);
/// "%56" for 55.5 of a scale of 100: ties go to the even number.
std::string percentText(float value, float scale);
/// "©1,200", or the word for done at the top level.
std::string upgradePriceText(int level, int maximum, int price);

}  // namespace menus
