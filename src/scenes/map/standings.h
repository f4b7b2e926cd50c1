#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "modes/racing/racing_ui_controller.h"

namespace scenes {

/// A row of standings: place, portrait, name and time on a slanted strip, with the marks for a
/// finish and for a racer put out. The race's list, its table of results and the duels' win
/// ladder are made of these.
modes::StandingsRow standingsRow(Node& parent, std::string name, Vec2 size);

/// The column of standings down the left of a race, a row for each of `count` riders.
std::vector<modes::StandingsRow> standingsList(Node& canvas, std::size_t count);
/// The bar of the race's length across the top, with a point for each of `count` riders, the
/// player's the first and drawn above the others.
std::vector<Ref<ui::RectTransform>> progressBar(Node& canvas, std::size_t count);

/// The in-race standings, progress bar, timers and bonus goal, and the table of results.
void buildRaceStandings(Node& root);

}  // namespace scenes
