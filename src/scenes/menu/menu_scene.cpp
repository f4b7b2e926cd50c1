/*
 * Assembles the whole menu under one root: first the data, menu and garage controllers, then the
 * world behind the menu, the screens on the shared menu canvas, and last the screens that take the
 * root itself. The controllers come first because the builders receive them by reference.
 */
#include "app/data_controller.h"
#include "engine/ui/ui.h"
#include "menus/garage/garage_controller.h"
#include "menus/navigation/menu_controller.h"
#include "menus/navigation/shared_menus_controller.h"
#include "scenes/cases/case_screen.h"
#include "scenes/custom/custom_screen.h"
#include "scenes/daily/daily_screens.h"
#include "scenes/gangs/gangs_screen.h"
#include "scenes/guide/guide_screens.h"
#include "scenes/map/map_screen.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/missions/missions_screen.h"
#include "scenes/online/online_screens.h"
#include "scenes/shared/loading_screen.h"
#include "scenes/shared/popup_screen.h"
#include "scenes/stages.h"
#include "scenes/store/store_screens.h"

namespace scenes {

// Kept below the sort orders of the overlay and spotlight canvases.
constexpr int menuSortOrder = 100;

void buildMenuScene(Node& root) {
    root.addChild("data").add<app::DataController>();
    auto& menu = root.addChild("menu").add<menus::MenuController>();
    auto& garage = root.addChild("garage").add<menus::GarageController>();
    buildMenuWorld(root, menu, garage);

    auto& canvas = ui::Canvas::create(root, "menuCanvas", menuSortOrder);
    const MenuParts parts{canvas.node(), menu};
    Node& home = buildHomeScreen(parts);
    buildRideScreens(parts);
    buildRoomsScreen(canvas.node());
    buildGangsScreen(parts);
    buildMissionsScreen(parts);
    buildMapScreen(parts);
    buildGarageScreen(parts, garage);
    // Stands over the garage and needs a ShareController already on this canvas, so keep its place
    // in the order.
    buildPhotoScreen(parts);
    buildCaseScreen(parts);
    auto& bar = buildTopBar(parts);
    // The bar switches the home panel, so it needs the node built earlier.
    bar.mainMenu = home;
    buildTrainerOverlay(parts);

    buildSettingsScreen(root);
    buildCustomScreen(root);
    buildMenuOverlays(root);
    buildDailyScreens(root);
    buildGuide(root);
    buildStoreScreen(root);
    buildOfferPopups(root, parts.menu);
    buildPublisherWidgets(root, home);
    buildLoadingScreen(root);
    buildPopup(root);
}

}  // namespace scenes
