#pragma once

#include "engine/prelude.h"

namespace race {
class GameController;
}
namespace menus {
class MenuController;
}

namespace scenes {

/// The duel's own screen in the race: the riders' places while they ride, the result cards at
/// the end, the sign of a rematch asked for and the notice of a lost connection.
void buildDuelScreen(Node& root, race::GameController& game);

/// The menu's screen of the duel rooms, with its win ladder.
void buildRoomsScreen(Node& canvas);

}  // namespace scenes
