/*
 * Shows one bike of the shared catalogue at a time and lets the player browse, try on and buy
 * bikes, colours, decals and tires. currentCarIndex chooses the bike and showCar rebuilds the
 * model, the texts and the purchase bar from it, so a change of the index is followed by showCar.
 * currentGarageItem is the item on offer, null when it is the bike itself or nothing. The
 * lastSelectedUsable fields hold the saved look and the owned bike that an abandoned try goes back
 * to.
 */
#include "menus/garage/garage_controller.h"

#include "app/application_controller.h"
#include "app/data_controller.h"
#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/platform/localization.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/popup_controller.h"
#include "modes/multiplayer/multiplayer_connection.h"
#include "modes/onboarding/lead_guide.h"
#include "modes/onboarding/trainer_controller.h"
#include "modes/racing/racing_controller.h"
#include "race/bike/car_controller.h"
#include "services/analytics/analytics.h"
#include "services/publisher/qv_game_sdk_manager.h"

namespace menus {
namespace {

using app::ApplicationController, app::DataController, app::AudioType;

// Models that set off guidance when bought: the first leads to the tip about the first race, the
// last to the SelfMoto one.
constexpr const char* firstBike = "honda_pcx_125";
constexpr const char* lastBike = "kawasaki_ninja_zx10r";

bool debugMode() {
    return services::QVGameSdkManager::Instance().DebugMode;
}

void guideTo(const char* moment) {
    if (auto* guide = modes::newTrainerController::Instanct()) guide->StartEvent(moment);
}

void askTrainer(app::TrainingTypes occasion, Node* target, float radius) {
    modes::TrainerController::display(occasion, target, radius, true, 0);
}

// The shared list itself, not a copy: what is changed through shownCar, such as a purchase, is
// changed for the whole game.
std::vector<app::CarData>& catalogue() {
    return ApplicationController::instance()->cars;
}

}  // namespace

void GarageController::onEnable() {
    listen(DataController::carChanged, &GarageController::currentCarChanged);
    // The words among the figures follow the language, as every other text does.
    listen(engine::Localization::changed, [this] {
        updateCarUpgrades();
        const int hours = DataController::hoursLeftForFreeCar(shownCar().model);
        if (hours > 0 && testDriveText) testDriveText->text(term("freecardescription", hours));
    });
}

void GarageController::start() {
    currentCarIndex =
        ApplicationController::getCarWithModel(DataController::lastSelectedCarModel()).index;
    showCar();
}

// at() throws on an index outside the catalogue, so currentCarIndex has to be a valid position
// before anything here is called.
app::CarData& GarageController::shownCar() const {
    return catalogue().at(std::size_t(currentCarIndex));
}

bool GarageController::isOpen() const {
    return containerGO && containerGO->activeSelf();
}

void GarageController::seeTheRoom() {
    const auto* lens = showroomCamera->get<render::Camera>();
    if (!lens || !carContainer) return;
    // The room alone, from where the paint stands.
    const bool shown = currentCarGO && currentCarGO->activeSelf();
    // Hidden during the snapshot so that the bike doesn't appear in its own reflection, then shown
    // again if it was visible before.
    if (shown) currentCarGO->setActive(false);
    showroomReflection = lens->cubeSnapshot(carContainer->transformPoint({0, 0.8f, 0}), 128);
    if (shown) currentCarGO->setActive(true);
}

// Opens the garage in its own menu state. The bike is kept from the last visit if there is one,
// but hide has cleared the purchase bar, so for a bike not yet owned it is filled again here.
void GarageController::display() {
    services::QVGameSdkManager::Instance().HideBannerAd("");
    MenuController::menuState = app::MenuState::CARSELECT;
    if (const auto menu = MenuController::instance(); menu && menu->backButtonGO) {
        // The player can't go back during the novice guide; buyBike brings the button back.
        menu->backButtonGO->setActive(engine::Prefs::getString("LeadLevel", "") != "noviceGuide");
    }
    guideTo("Upgrade");
    guideTo("Buy");
    containerGO->setActive(true);
    showroomCamera->setActive(true);
    // Taken once, on the first opening, after the camera has been activated, and reused on later
    // visits.
    if (!showroomReflection) seeTheRoom();
    render::Globals::setTexture("_ReflectionTex", showroomReflection);
    nextCarGO->setActive(true);
    previousCarGO->setActive(true);
    if (!currentCar) showCar();
    if (!shownCar().isPurchased()) putBikeInPurchaseBar();
    if (shareIconGO) shareIconGO->setActive(shownCar().isPurchased());
    // One tip at most: the first purchase goes before the first upgrade, which is suggested while
    // the shown bike's top speed is still at level 0.
    if (DataController::shouldDisplayTrainerForFirstMotoBuy() && !shownCar().isPurchased()) {
        askTrainer(app::TrainingTypes::FirstMotoBuy, buyButtonGO.get(), 100);
    } else if (DataController::shouldDisplayTrainerForUpgrade() &&
               shownCar().maxSpeedUpgradeLevel() == 0) {
        askTrainer(app::TrainingTypes::FirstUpgrade, upgradesButtonGO.get(), 80);
    }
}

void GarageController::hide() {
    // Has to come before closeAllTabs: closeTab asks isOpen, and with the container already
    // inactive it doesn't announce that the bottom menu has collapsed.
    if (containerGO) containerGO->setActive(false);
    if (showroomCamera) showroomCamera->setActive(false);
    if (nextCarGO) nextCarGO->setActive(false);
    if (previousCarGO) previousCarGO->setActive(false);
    closeAllTabs();
    clearPurchaseBar();
}

void GarageController::displayCarModel(const std::string& model) {
    // The fallback: a model that isn't in the catalogue shows the first bike.
    currentCarIndex = 0;
    for (const app::CarData& car : catalogue()) {
        if (car.model == model) currentCarIndex = car.index;
    }
    showCar();
}

void GarageController::buttonNextCarClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    const int count = int(catalogue().size());
    currentCarIndex = (currentCarIndex + 1) % count;
    showCar();
}

void GarageController::buttonPreviousCarClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    const int count = int(catalogue().size());
    // Adding count first keeps the result from going negative: with 5 bikes, index 0 gives (0 + 5
    // - 1) % 5 = 4.
    currentCarIndex = (currentCarIndex + count - 1) % count;
    showCar();
}

// Rebuilds the garage for currentCarIndex. The model is placed first because the steps after it
// dress currentCar, and the saved look is read before it is put on the new model.
void GarageController::showCar() {
    placeModel();
    app::CarData& car = shownCar();
    lastSelectedUsableColor = car.lastSelectedColor();
    lastSelectedUsableDecal = car.lastSelectedDecal();
    lastSelectedUsableTires = car.lastSelectedTire();
    if (carName) carName->text(car.name);
    updateCarStats();
    updateCarUpgrades();
    cleanDecalsTiresColors();
    refillOpenList();
    if (currentCar) {
        currentCar->setDecal(lastSelectedUsableDecal);
        currentCar->setTires(lastSelectedUsableTires);
        currentCar->setColor(lastSelectedUsableColor);
    }
    if (extraLifeSprite) {
        extraLifeSprite->color(colors::white.withAlpha(car.hasExtraLife ? 1.f : 0.2f));
    }
    if (shareIconGO) shareIconGO->setActive(car.isPurchased());
    // Hours left of a free trial of this bike; at 0 the trial badge is hidden.
    const int hours = DataController::hoursLeftForFreeCar(car.model);
    if (testDriveGO) testDriveGO->setActive(hours > 0);
    if (hours > 0 && testDriveText) testDriveText->text(term("freecardescription", hours));
    if (car.isPurchased()) {
        // Just an owned bike is remembered, so browsing past others changes neither the stored
        // choice nor the bike that cancelling returns to.
        lastSelectedUsableCarIndex = currentCarIndex;
        DataController::lastSelectedCarModel(car.model);
        clearPurchaseBar();
    } else {
        // A bike that isn't owned can't be customised, so open tabs close and the bar offers the
        // bike instead.
        closeAllTabs();
        putBikeInPurchaseBar();
    }
    render::Globals::set("_Lights", 1);
    render::Globals::set("_TrafficLights", 1);
}

void GarageController::placeModel() {
    if (currentCarGO) engine::destroy(*currentCarGO);
    // Cleared before the early return, so a bike without a template leaves currentCar empty
    // instead of pointing at the destroyed model. Users of currentCar check for that.
    currentCarGO = {};
    currentCar = {};
    const std::string path = "Cars/" + shownCar().model;
    if (!carContainer || !Templates::isDefined(path)) return;
    Node& made = Templates::instantiate(path, carContainer.get());
    made.localPosition(Vec3{0});
    made.localRotation(noRotation);
    currentCarGO = made;
    if (auto* bike = made.get<race::CarController>()) {
        bike->enabled(false);  // a display copy: it neither rides nor sounds
        bike->SetLights(false);
        bike->SetMirrors(false);
        bike->turnStopsOn();
        currentCar = *bike;
    }
}

/// A list left open while the player browses shows the new bike's items, not an empty drawer.
void GarageController::refillOpenList() {
    if (colorsTab.container && colorsTab.container->activeSelf()) updateCarColors();
    if (decalsTab.container && decalsTab.container->activeSelf()) updateCarDecals();
    if (tiresTab.container && tiresTab.container->activeSelf()) updateCarTires();
}

// The purchase bar

void GarageController::putBikeInPurchaseBar() {
    // Null tells the rest of the code that the offer is the bike, so clearing the bar has no tried
    // item to undo.
    currentGarageItem = nullptr;
    purchasePriceContainerGO->setActive(true);
    purchasePrice->text(formatThousands(shownCar().price) + "©");
    tabsGO->setActive(false);
    nextButtonGO->setActive(false);
    buyButtonGO->setActive(true);
}

// Keeps the item's address, not a copy, so the item has to stay where it is until the bar is
// cleared. Unlike the bike's offer, this one leaves the tabs as they are, so the player can go on
// choosing.
void GarageController::putItemInPurchaseBar(const app::GarageItem& item) {
    currentGarageItem = &item;
    purchasePriceContainerGO->setActive(true);
    purchasePrice->text(formatThousands(item.price) + "©");
    nextButtonGO->setActive(false);
    buyButtonGO->setActive(true);
}

void GarageController::clearPurchaseBar() {
    if (!purchasePriceContainerGO) return;
    purchasePriceContainerGO->setActive(false);
    tabsGO->setActive(true);
    nextButtonGO->setActive(true);
    buyButtonGO->setActive(false);
    // Undoes a tried item that wasn't bought. buyItem sets the pointer to null beforehand, which
    // is how a purchase keeps its look.
    if (currentGarageItem) restoreLookOf(*currentGarageItem);
    currentGarageItem = nullptr;
}

// Puts back the saved choice of the tried item's own kind; the other two kinds are left alone.
void GarageController::restoreLookOf(const app::GarageItem& item) {
    if (!currentCar) return;
    if (item.type() == "color") setCarColor(*currentCar, lastSelectedUsableColor);
    if (item.type() == "decal") setCarDecal(*currentCar, lastSelectedUsableDecal);
    if (item.type() == "tire") setCarTire(*currentCar, lastSelectedUsableTires);
}

// Buying

void GarageController::buttonBuyClicked() {
    app::CarData& car = shownCar();
    // The bike comes before its items: while it isn't owned, a press is about the bike whatever
    // else is on offer.
    if (!car.isPurchased()) {
        // Having exactly the price is enough. Debug mode waives this check for bikes, not for
        // items.
        if (DataController::coins() >= car.price || debugMode()) {
            buyBike();
        } else {
            displayShortage("notenoughcoinsforitem");
        }
        return;
    }
    // Nothing on offer: a stray press of a button that is on its way out.
    if (!currentGarageItem) return;
    if (DataController::coins() >= currentGarageItem->price) {
        buyItem();
    } else {
        displayShortage("notenoughcoinsforitem");
    }
}

// Marks the bike as owned, makes it the stored choice and the one to return to, and takes the
// price; buttonBuyClicked has already compared the price with the coins. The bar is cleared after
// ownership is set, which brings back the tabs and the next button.
void GarageController::buyBike() {
    app::CarData& car = shownCar();
    car.isPurchased(true);
    lastSelectedUsableCarIndex = currentCarIndex;
    DataController::lastSelectedCarModel(car.model);
    DataController::removeCoins(car.price, app::CoinTransactionType::CARPURCHASE);
    clearPurchaseBar();
    if (shareIconGO) shareIconGO->setActive(true);
    app::playMenuSound(AudioType::UI_PURCHASE);
    // The bike is the guide's first step; the upgrade is its next.
    guideTo("Upgrade");
    startRoutine(firstBikeBought());
    if (car.model == lastBike) askTrainer(app::TrainingTypes::SelfMoto, nullptr, 60);
    // Without a racing controller the area and race are looked up in an empty list. The const
    // reference keeps the temporary list alive until the event has been sent.
    const auto& maps = modes::RacingController::instance()
                           ? modes::RacingController::instance()->maps
                           : std::vector<modes::Maps>{};
    services::Analytics::LogEvent("bikePurchased",
                                  {{"bike_id", car.model},
                                   {"player_level", engine::formatGeneral(DataController::level())},
                                   {"max_map", ApplicationController::GetLastUnlockedArea(maps)},
                                   {"max_race", ApplicationController::GetLastUnlockedRace(maps)},
                                   {"max_level_id", car.model}});
    if (const auto menu = MenuController::instance(); menu && menu->backButtonGO) {
        menu->backButtonGO->setActive(true);
    }
}

// Needs an item on offer, which buttonBuyClicked has checked. Stores the purchase, takes the
// price, strips the tile of its badge and price, and saves the item as the bike's choice of its
// kind.
void GarageController::buyItem() {
    // Refers to the item itself, so it stays usable after currentGarageItem is set to null further
    // down.
    const app::GarageItem& item = *currentGarageItem;
    app::CarData& car = shownCar();
    DataController::setGarageItemPurchased(car.model, item);
    DataController::removeCoins(item.price, app::CoinTransactionType::GARAGEITEM);
    if (item.tile) {
        if (Node* image = item.tile->find("image")) {
            ui::rectOf(*image).size({146, 92});
        }
        if (Node* badge = item.tile->find("purchase")) badge->setActive(false);
        if (Node* price = item.tile->find("price")) price->require<ui::Text>().text("");
    }
    // The type string decides the cast, so it must agree with the item's real class; whatever is
    // neither a color nor a decal is taken as a tire.
    if (item.type() == "color") {
        lastSelectedUsableColor = static_cast<const app::CarColor&>(item);
        car.lastSelectedColor(lastSelectedUsableColor);
    } else if (item.type() == "decal") {
        lastSelectedUsableDecal = static_cast<const app::CarDecal&>(item);
        car.lastSelectedDecal(lastSelectedUsableDecal);
    } else {
        lastSelectedUsableTires = static_cast<const app::CarTire&>(item);
        car.lastSelectedTire(lastSelectedUsableTires);
    }
    currentGarageItem = nullptr;  // bought: its look stays
    clearPurchaseBar();
    app::playMenuSound(AudioType::UI_PURCHASE);
    // Comes after the choice has been saved, so that the player's card is written with the new
    // look in place.
    writeBikeCard();
}

// Says that the coins don't suffice and offers a video ad for some. The reward amount comes from
// the synced settings, and the purchase isn't repeated afterwards: the player has to press buy
// again.
void GarageController::displayShortage(const char* message) {
    PopupController::display(term("warning"), term(message));
    PopupController::addButton(term("no"), {}, PopupButtonColor::GRAY);
    PopupController::addButton(
        "",
        [self = Ref<GarageController>(*this)] {
            // The popup may outlive the garage, so the reference is checked when the button is
            // pressed.
            if (!self) return;
            services::QVGameSdkManager::Instance().ShowVideoAD(
                {self.get(),
                 [] {
                     DataController::addCoins(
                         ApplicationController::instance()->syncedData.watchAndEarnReward,
                         app::CoinTransactionType::DAILYBONUS);
                 }},
                {self.get(),
                 [](const std::string& failure) {
                     // A failure without a text of its own falls back to the shortage message.
                     PopupController::display(
                         term("warning"),
                         failure.empty() ? term("notenoughcoinsforupgrade") : failure);
                     PopupController::addButton(term("ok"), {}, PopupButtonColor::GRAY);
                 }},
                "");
        },
        PopupButtonColor::OTHER);
}

// Half a second after any bike purchase, moves the guidance on if it was the first bike. The model
// is read after the wait, so a player who has browsed on by then gets no tip.
Routine GarageController::firstBikeBought() {
    co_await seconds(0.5f);
    if (shownCar().model != firstBike) co_return;
    // Stops display from suggesting the first purchase again.
    DataController::shouldDisplayTrainerForFirstMotoBuy(false);
    if (DataController::shouldDisplayFirstRaceFromGarage()) {
        // Cleared before the tip is shown, so it comes up once.
        DataController::shouldDisplayFirstRaceFromGarage(false);
        askTrainer(app::TrainingTypes::FirstRaceFromGarage, nextButtonGO.get(), 100);
    }
}

// On a bike that isn't owned, goes back to the last owned one. On an owned bike just the offer is
// dropped, which also takes off the tried item.
void GarageController::buttonCancelClicked() {
    if (!shownCar().isPurchased()) {
        currentCarIndex = lastSelectedUsableCarIndex;
        showCar();
    }
    clearPurchaseBar();
}

void GarageController::buttonNextClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    const auto menu = MenuController::instance();
    if (!menu) return;
    menu->hideActiveScreen();
    // The old state must be saved before the next line overwrites it. The active screen is hidden
    // under the old state and displayed under the new one.
    MenuController::prevMenuState = *MenuController::menuState;
    MenuController::menuState = app::MenuState::GANGS_MENU;
    menu->displayActiveScreen();
}

// Tabs

GarageTab* GarageController::tabOf(const Node& button) {
    // Matched by the button node's address; a node that belongs to no tab gives null, and
    // tabClicked then does nothing more.
    for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) {
        if (tab->button.get() == &button) return tab;
    }
    return nullptr;
}

void GarageController::tabClicked(Node& go) {
    if (!shownCar().isPurchased()) return;
    app::playMenuSound(AudioType::UI_CLICK);
    GarageTab* tab = tabOf(go);
    if (!tab) return;
    if (tab->type == GarageTabType::Upgrades) guideTo("MaxSpeed");
    // The button is a toggle. Opening closes the others first, so one tab is open at a time, and
    // listeners to bottomMenuExpanded hear false and then true when the player switches.
    if (tab->container->activeSelf()) {
        closeTab(*tab);
    } else {
        closeAllTabs();
        openTab(*tab);
    }
}

// Fills the tab's list before its container is shown, and clears the purchase bar so that an item
// tried in another tab is taken off.
void GarageController::openTab(GarageTab& tab) {
    bottomMenuExpanded.raise(true);
    switch (tab.type) {
        case GarageTabType::Color: updateCarColors(); break;
        case GarageTabType::Decal: updateCarDecals(); break;
        case GarageTabType::Tires: updateCarTires(); break;
        case GarageTabType::Upgrades: break;
    }
    clearPurchaseBar();
    if (tab.type == GarageTabType::Upgrades) {
        if (DataController::shouldDisplayTrainerForUpgrade() && upgradeCoinLabels[0]) {
            askTrainer(app::TrainingTypes::FirstUpgrade, upgradeCoinLabels[0]->node().parent(),
                       100);
        }
        // The upgrades tab keeps the bike's properties in view but lets presses through them; the
        // other tabs hide them. closeTab undoes both.
        carProperties->setActive(true);
        carPropertiesGroup->interactable = false;
        carPropertiesGroup->blocksPointer = false;
    } else {
        carProperties->setActive(false);
    }
    tab.container->setActive(true);
    tab.highlight->setActive(true);
    tab.icon->color(selectedTabColor);
}

void GarageController::closeTab(GarageTab& tab) {
    // A closed tab is left alone, so closeAllTabs may be called at any time without raising events
    // or changing the properties for tabs that weren't open.
    if (!tab.container || !tab.container->activeSelf()) return;
    tab.container->setActive(false);
    tab.highlight->setActive(false);
    tab.icon->color(normalTabColor);
    carProperties->setActive(true);
    carPropertiesGroup->interactable = true;
    carPropertiesGroup->blocksPointer = true;
    if (isOpen()) bottomMenuExpanded.raise(false);
}

void GarageController::closeAllTabs() {
    for (GarageTab* tab : {&colorsTab, &decalsTab, &upgradesTab, &tiresTab}) closeTab(*tab);
}

// The bike card

void GarageController::currentCarChanged(const std::string&) {
    writeBikeCard();
}

// Passes the displayed bike's model and data to the application and the multiplayer connection. It
// runs on carChanged and after an item is bought, and does nothing while no model stands in the
// garage.
void GarageController::writeBikeCard() {
    if (!currentCar) return;
    ApplicationController::playerCar = currentCar->model;
    modes::MultiplayerConnection::updateCarData(currentCar->carData());
}

}  // namespace menus
