#pragma once

#include "engine/prelude.h"

namespace app {
class LoadingController;
}

namespace scenes {

/// The loading screen, closed: the plain panel and the pre-race panel with the racers' cards, on
/// a canvas of its own above the scene's screens and below the popup.
app::LoadingController& buildLoadingScreen(Node& root);
/// "Loading", the plain panel of the overlay that is kept from the intro to the menu.
void defineLoadingTemplate();

}  // namespace scenes
