#pragma once

namespace scenes {

struct MenuParts;

/// The gangs screen: a card for each map's gang, in play order, and the way back home.
void buildGangsScreen(MenuParts parts);

}  // namespace scenes
