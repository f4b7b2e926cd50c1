#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Curves that drive values, and events that fire, over a stretch of time.
struct AnimationClip {
    struct Track {
        Curve curve;  // over seconds
        std::function<void(float)> apply;
    };
    struct Cue {
        float time;
        std::function<void()> fire;
    };

    float length = 1;  // seconds
    bool loops = false, unscaled = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;  // in time order
};

/// Plays one of its clips at a time, by name, while its node is active.
class Animator : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::string playOnEnable;  // a clip's name, or empty

    /// From its start, which is applied at once. An unknown name throws.
    void play(const std::string& clipName);
    void stop() { playback.stop(); }
    bool isPlaying() const { return bool(playback); }

private:
    void onEnable() override;
    Routine run(const AnimationClip* clip, unsigned turn);

    RoutineHandle playback;
    unsigned turns = 0;  // counts `play`, which an event may call from inside a clip
};

}  // namespace engine
