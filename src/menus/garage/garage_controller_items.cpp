/*
 * Fills the colour, decal and tire tabs with tiles for the bike on show and answers the taps on
 * them. A list is built once and then left alone until it is emptied, and each tile's node and
 * mark are kept in the catalogue item it stands for. A tap on an owned item stores it as the
 * bike's choice, while a tap on one still to be paid for goes to the purchase bar instead. Both
 * ways end in the same step, which dresses the bike and moves the mark.
 */
#include "app/data_controller.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/render/named_textures.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "race/bike/car_controller.h"

namespace menus {
namespace {

using app::CarColor, app::CarDecal, app::CarTire, app::DataController;

// Null when the tab has no container or the container is empty; callers take that as nothing to
// do.
Node* listRoot(const GarageTab& tab) {
    return tab.container && tab.container->childCount() > 0 ? &tab.container->child(0) : nullptr;
}

// The strength of the reflection becomes the opacity of a white overlay, so 0 hides it and 1 shows
// it in full.
void dress(Node& tile, const CarColor& color) {
    tile.at("image").require<ui::Image>().color(color.mainColor);
    tile.at("image/specular").require<ui::Image>().color(color.specColor);
    tile.at("image/reflection")
        .require<ui::Image>()
        .color(colors::white.withAlpha(color.reflection));
}

void dress(Node& tile, const CarTire& tire) {
    tile.at("image").require<ui::Image>().color(tire.mainColor);
    tile.at("image/specular").require<ui::Image>().color(tire.specColor);
    tile.at("image/reflection")
        .require<ui::Image>()
        .color(colors::white.withAlpha(tire.reflection));
}

void dress(Node& tile, const CarDecal& decal) {
    auto& mark = tile.at("image/decal").require<ui::RawImage>();
    mark.texture(render::NamedTextures::find("Decals/" + decal.folder + "/icon"));
    mark.color(decal.color);
}

// A price of zero or less counts as owned without a look at the purchase records, so free items
// never reach the purchase bar.
bool owns(const std::string& model, const app::GarageItem& item) {
    return item.price <= 0 || DataController::isGarageItemPurchased(model, item);
}

// Lets the templates below ask for the stored choice by item type. The general form has no body,
// so a new kind of item needs its own specialisation before it will build.
template <class Item>
const Item& storedChoice(const app::CarData& car);
template <>
const CarColor& storedChoice(const app::CarData& car) {
    return car.lastSelectedColor();
}
template <>
const CarDecal& storedChoice(const app::CarData& car) {
    return car.lastSelectedDecal();
}
template <>
const CarTire& storedChoice(const app::CarData& car) {
    return car.lastSelectedTire();
}

}  // namespace

template <class Item>
void GarageController::buildList(const GarageTab& tab, std::vector<Item>& items,
                                 void (GarageController::*clicked)(const Item&)) {
    Node* root = listRoot(tab);
    // A list that already has tiles is kept as it is, so a change of ownership shows on them only
    // after cleanDecalsTiresColors() has emptied it.
    if (!root || root->childCount() > 0 || !tileMaker) return;
    const app::CarData& car = shownCar();
    const Item& chosen = storedChoice<Item>(car);
    // Numbered in a pass of its own: if the stored choice refers into this same list, its index is
    // already right when the first tile is compared with it.
    for (int i = 0; i < int(items.size()); ++i) items[std::size_t(i)].index = i;
    for (Item& item : items) {
        Node& tile = tileMaker(*root, tab.type);
        // The button holds the item's address, so the vector must not grow or be reordered while
        // its tiles stand. itemClicked() also relies on that address to recognise the item on
        // offer.
        tile.require<ui::Button>().onClick.add(
            {"GarageController.itemClicked", [this, &item, clicked] { (this->*clicked)(item); }});
        item.tile = tile;
        dress(tile, item);
        auto& image = ui::rectOf(tile.at("image"));
        // An owned tile gets the taller picture, 92 against 56, since it shows neither price nor
        // purchase sign.
        if (owns(car.model, item)) {
            image.size({146, 92});
            tile.at("price").require<ui::Text>().text("");
            tile.at("purchase").setActive(false);
        } else {
            tile.at("price").require<ui::Text>().text(formatThousands(item.price) + "©");
            image.size({146, 56});
            tile.at("purchase").setActive(true);
        }
        item.selected = tile.at("selected");
        item.selected->setActive(item.index == chosen.index);
    }
}

void GarageController::updateCarColors() {
    buildList(colorsTab, shownCar().availableColors, &GarageController::buttonColorClicked);
}

void GarageController::updateCarDecals() {
    buildList(decalsTab, shownCar().availableDecals, &GarageController::buttonDecalClicked);
}

void GarageController::updateCarTires() {
    buildList(tiresTab, shownCar().availableTires, &GarageController::buttonTireClicked);
}

// Clears the references only in the items of the bike that shownCar() gives at the time of the
// call; the items of other bikes keep theirs.
void GarageController::cleanDecalsTiresColors() {
    for (const GarageTab* tab : {&colorsTab, &decalsTab, &tiresTab}) {
        Node* root = listRoot(*tab);
        if (!root) continue;
        // Destroying alone leaves the tiles counted as children for the rest of the frame, and
        // buildList() would then take the list as already built. Detaching them brings the count
        // to zero at once.
        for (Node* tile : root->children()) engine::destroy(*tile);
        // Destroyed at the end of the frame: a list built before then must not see them.
        for (Node* tile : root->children()) tile->setParent(nullptr, false);
    }
    app::CarData& car = shownCar();
    for (auto& item : car.availableColors) item.tile = {}, item.selected = {};
    for (auto& item : car.availableDecals) item.tile = {}, item.selected = {};
    for (auto& item : car.availableTires) item.tile = {}, item.selected = {};
}

// Handles a tap for all three kinds of item. The item must be the catalogue's own, not a copy,
// because it is compared by address with the one on offer.
template <class Item>
void GarageController::itemClicked(const Item& item, app::AudioType sound) {
    app::CarData& car = shownCar();
    const Item& chosen = storedChoice<Item>(car);
    if (currentGarageItem == &item) return;
    // The stored choice is ignored only while nothing is on offer. With colour 0 stored and colour
    // 3 being tried on, a tap on colour 0 goes through, and that is how the player gets back to
    // the owned look.
    if (!currentGarageItem && chosen.index == item.index) return;
    app::playMenuSound(sound);
    if (!owns(car.model, item)) {
        // An unpaid decal must not stay on the bike while an unpaid colour is tried, so the look
        // of the earlier kind is put back first. Within one kind this isn't needed, as the new
        // item replaces the old look.
        if (currentGarageItem && currentGarageItem->type() != item.type()) {
            restoreLookOf(*currentGarageItem);
        }
        putItemInPurchaseBar(item);
        applyItem(item);
        return;
    }
    // The choice is made at compile time because each branch assigns to a field of a different
    // type, which would not compile for the other kinds.
    if constexpr (std::is_same_v<Item, CarColor>) {
        lastSelectedUsableColor = item;
        car.lastSelectedColor(item);
    } else if constexpr (std::is_same_v<Item, CarDecal>) {
        lastSelectedUsableDecal = item;
        car.lastSelectedDecal(item);
    } else {
        lastSelectedUsableTires = item;
        car.lastSelectedTire(item);
    }
    clearPurchaseBar();
    writeBikeCard();
    applyItem(item);
}

void GarageController::buttonColorClicked(const CarColor& color) {
    itemClicked(color, app::AudioType::UI_SPRAY);
}

void GarageController::buttonDecalClicked(const CarDecal& decal) {
    itemClicked(decal, app::AudioType::UI_STICKER);
}

void GarageController::buttonTireClicked(const CarTire& tire) {
    itemClicked(tire, app::AudioType::UI_WRENCH);
}

// The casts are unchecked, so type() has to agree with the real class of the item. With no bike
// model present nothing happens, and the mark stays put as well, since it moves in the setters
// called here.
void GarageController::applyItem(const app::GarageItem& item) {
    if (!currentCar) return;
    if (item.type() == "color") setCarColor(*currentCar, static_cast<const CarColor&>(item));
    if (item.type() == "decal") setCarDecal(*currentCar, static_cast<const CarDecal&>(item));
    if (item.type() == "tire") setCarTire(*currentCar, static_cast<const CarTire&>(item));
}

// Takes the mark off the whole list before showing one, so no earlier mark is left behind. Items
// without a tile have no mark and are passed over, which lets this run before the list is built.
void GarageController::markSelected(const app::GarageItem& item) {
    app::CarData& car = shownCar();
    auto hideAll = [](auto& items) {
        for (auto& each : items) {
            if (each.selected) each.selected->setActive(false);
        }
    };
    if (item.type() == "color") hideAll(car.availableColors);
    if (item.type() == "decal") hideAll(car.availableDecals);
    if (item.type() == "tire") hideAll(car.availableTires);
    // The look applied may be a copy kept by the garage: its mark is the catalogue's own item's.
    auto show = [&](auto& items) {
        if (item.index < int(items.size())) {
            if (auto& mark = items[std::size_t(item.index)].selected) mark->setActive(true);
        }
    };
    if (item.type() == "color") show(car.availableColors);
    if (item.type() == "decal") show(car.availableDecals);
    if (item.type() == "tire") show(car.availableTires);
}

// Paint and mark change together here and in the two setters below, so code that dresses the bike
// through them keeps the open list in step.
void GarageController::setCarColor(race::CarController& car, const CarColor& col) {
    car.setColor(col);
    markSelected(col);
}

void GarageController::setCarDecal(race::CarController& car, const CarDecal& decal) {
    car.setDecal(decal);
    markSelected(decal);
}

void GarageController::setCarTire(race::CarController& car, const CarTire& tire) {
    car.setTires(tire);
    markSelected(tire);
}

}  // namespace menus
