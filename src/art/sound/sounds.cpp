/*
 * Registers the game's clips, group by group, in one call.
 */
#include "art/sound/sounds.h"

#include "art/sound/sound_sets.h"

namespace art {

void defineSounds() {
    defineEngineSounds();
    defineRoadSounds();
    defineInterfaceSounds();
    defineMusic();
}

}  // namespace art
