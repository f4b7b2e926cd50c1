#pragma once

#include "engine/prelude.h"

namespace scenes {

/// The colours of a road's card, sky above and ground below, by which its map is known on the
/// free-ride, police and duel screens.
struct MapLook {
    const char* name;  // the level, and the card's object name
    const char* term;  // the map's name to show
    Color sky, ground;
};

inline constexpr MapLook mapLooks[] = {
    {"Village", "village", rgb(0x7fb6e8), rgb(0x4d7a34)},
    {"Desert", "desert", rgb(0xf2b56b), rgb(0xb5652d)},
    {"Winter", "winter", rgb(0xbcd4ea), rgb(0xe8eef5)},
    {"City", "city", rgb(0x30395a), rgb(0x1b1f2b)},
};

}  // namespace scenes
