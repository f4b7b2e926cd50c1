#pragma once

#include "engine/prelude.h"

namespace menus {
class MenuController;
}

namespace scenes {

/// The store, over the other screens; the menu and the race each have one.
void buildStoreScreen(Node& root);
/// The menu's offers: the starter pack, promotions and the lent bike's popup. The starter pack's
/// countdown also shows on its home icon, which `addStoreButtons` has made.
void buildOfferPopups(Node& root, menus::MenuController& menu);
/// The home screen's store button and starter-pack icon, in its row of offers.
void addStoreButtons(Node& row, menus::MenuController& menu);

}  // namespace scenes
