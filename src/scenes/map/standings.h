#pragma once

#include <string>

#include "engine/prelude.h"
#include "modes/racing/racing_ui_controller.h"

namespace scenes {

/// A row of standings: place, portrait, name and time on a slanted strip, with the marks for a
/// finish and for a racer put out. The race's list, its table of results and the duels' win
/// ladder are made of these.
modes::StandingsRow standingsRow(Node& parent, std::string name, Vec2 size);

/// The in-race standings, progress bar, timers and bonus goal, and the table of results.
void buildRaceStandings(Node& root);

}  // namespace scenes
