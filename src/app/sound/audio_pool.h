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
    std::vector<std::string> clips;  // paths
    float minInterval = 0;           // seconds of game time; a play that comes no later is dropped

    // Made when the owner starts: a source for each clip.
    std::vector<Ref<audio::Source>> sources;
    std::size_t index = 0;  // the source that plays next
    float lastPlay = 0;     // game time

    void play();
    void setVolume(float volume);
};

/// A sound controller's pools, by kind.
class AudioList {
public:
    /// Where the sources go: a node for each pool, named after its kind, or one for each clip,
    /// named after the clip.
    enum class Nodes { perPool, perClip };

    /// Gives every clip a source under `parent`. Of two pools of one kind the later counts.
    void build(const std::vector<AudioPool>& catalogue, Node& parent, Nodes nodes);
    /// Does nothing before `build`; after it, a kind with no clips is reported.
    void play(AudioType type);
    void setVolume(float volume);

private:
    std::map<AudioType, AudioPool> pools;
    bool isBuilt = false;
};

}  // namespace app
