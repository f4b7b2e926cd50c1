#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::audio {

struct Clip;
struct Voice;

/// Plays a clip. It runs on real time, whatever the time scale, and stops when it is disabled.
class Source : public Component {
public:
    float volume = 1;
    float pitch = 1;  // the speed of playback; at 0 the source stands still and is silent
    bool loop = false;
    bool playOnEnable = false;
    /// With a `maxDistance` the sound comes from the node: at full volume within `minDistance` of
    /// the listener, and not at all beyond `maxDistance`. Without, it is the same everywhere.
    float minDistance = 1, maxDistance = 0;

    Source() = default;
    explicit Source(std::string_view clipPath) { clip(clipPath); }
    /// The copy is not playing.
    Source(const Source& original);

    /// None until one is set.
    const Clip* clip() const { return chosen; }
    /// Stops the clip that was playing. An unknown path throws.
    void clip(std::string_view path);

    /// From the start, or from where it was paused. Does nothing while disabled or with no clip.
    void play();
    void pause();
    /// Ends the one-shots too.
    void stop();
    /// Plays a clip once, over whatever else this source is playing.
    void playOneShot(std::string_view path, float volumeScale = 1);
    /// True also during a one-shot, and whether or not anything can be heard.
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    const Clip* chosen = nullptr;
    std::weak_ptr<Voice> voice;
    std::vector<std::weak_ptr<Voice>> oneShots;
};

/// The ears: placed sounds are heard from the one that was enabled last, or else from the origin.
class Listener : public Component {
public:
    /// Scales all sound; it outlives scenes.
    static float volume();
    static void volume(float level);

private:
    void onEnable() override;
};

}  // namespace engine::audio
