#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/sound/audio_type.h"
#include "engine/audio/source.h"
#include "engine/prelude.h"

namespace app {

/// The clips of one kind of sound, played in turn so that they may overlap.
struct AudioPool {
    AudioType type{};
    std::vector<std::string> clips;
    float minInterval = 0;  // seconds; a play that comes no later than this is dropped

    std::vector<Ref<audio::Source>> sources;
    std::size_t index = 0;
    float lastPlay = 0;

    void play();
    void setVolume(float volume);
};

/// A sound controller's pools, by kind.
class AudioList {
public:
    /// Gives every clip a source under `parent`. Of two pools of one kind the later counts.
    void build(const std::vector<AudioPool>& catalogue, Node& parent);
    /// Does nothing before `build`; after it, a kind with no clips is an error.
    void play(AudioType type);
    void setVolume(float volume);

private:
    std::map<AudioType, AudioPool> pools;
};

}  // namespace app
