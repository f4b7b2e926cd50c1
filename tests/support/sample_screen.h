#pragma once

#include "engine/prelude.h"

/// A screen with every widget, as a player would see them: a top bar with the purse, buttons with
/// icons, texts in English and Chinese, toggles, a slider, a field, a scrolling list, a ring and a
/// bar. `root` is a canvas's node; the coin and the ticket must be defined as symbols first.
void buildSampleScreen(Node& root, bool withSky = true);
