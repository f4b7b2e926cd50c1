#pragma once

// The groups of clips that `defineSounds` registers, one source file each.

namespace art {

void defineEngineSounds();
void defineRoadSounds();
void defineInterfaceSounds();
void defineMusic();

}  // namespace art
