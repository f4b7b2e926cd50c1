#pragma once

namespace race {

/// Registers the road themes "Theme/Village", "Theme/Desert", "Theme/Winter" and "Theme/City", and
/// the weather effects "Effects/Rain" and "Effects/Snow".
void defineRoadTemplates();

}  // namespace race
