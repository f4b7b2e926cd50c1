#pragma once

#include "engine/prelude.h"

namespace modes {
class RacingUIController;
}

namespace scenes {

/// The table of results of a race against the computer racers: a card for each participant,
/// the winner's lit and framed, over a tap that goes on to the end of the run.
void buildRaceResults(Node& root, modes::RacingUIController& racing);

}  // namespace scenes
