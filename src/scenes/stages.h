#pragma once

#include "engine/prelude.h"

namespace services {
class QvUtils;
}

namespace scenes {

/// The looks of the publisher SDK's widgets and of the ads that it draws in the editor.
void givePublisherViews(services::QvUtils& utils);
/// The row of the home screen on which the publisher SDK places its widgets, and what places
/// them.
void buildPublisherWidgets(Node& root, Node& home);

/// The scene that the game begins with, and to which the developers' screens go back.
inline constexpr const char* firstSceneName = "first";

/// Makes the kept objects and shows the logo; then loads `nextScene`, if one is named, on the
/// game's start alone. Loaded again later, it goes on as for a player.
void buildFirstScene(Node& root, const std::string& nextScene);
void buildScenarioScene(Node& root);
void buildMenuScene(Node& root);
void buildRaceScene(Node& root);

}  // namespace scenes
