#pragma once

#include "engine/prelude.h"

namespace race {
class GameController;
}
namespace modes {
class MultiPlayerController;
}

namespace scenes {

/// The duel's own screen in the race: the riders' places while they ride, the result cards at
/// the end, the sign of a rematch asked for and the notice of a lost connection.
void buildDuelScreen(Node& root, race::GameController& game);

/// The menu's screen of the duel rooms, with its win ladder.
void buildRoomsScreen(Node& canvas);

/// The duels' win ladder of the current map, `width` wide, at the top of `parent`: the wins of
/// the cycle on a bar, the time left in it, and the three steps to collect, drawn as the rows of
/// the race's standings, one under the other or, `across`, side by side.
modes::MultiPlayerController& buildWinLadder(Node& parent, float width, bool across);

}  // namespace scenes
