#pragma once

namespace scenes {

/// "UI/Tutorial": the race's lesson on the controls and its one-time cards, which the race loads
/// when it first needs them.
void defineTutorialOverlay();

}  // namespace scenes
