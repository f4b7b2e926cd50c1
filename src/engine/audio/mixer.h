#pragma once

#include "engine/audio/clip_store.h"
#include "engine/audio/source.h"

namespace engine::audio {

/// One playing of a clip. Its place is counted in steps of the engine, so that the game sees the
/// same with a device as without; it has a channel only while it can be heard.
struct Voice {
    Ref<Source> source;
    const Clip* clip = nullptr;
    bool isOneShot = false;
    float volumeScale = 1;

    double position = 0;  // seconds into the clip
    bool isPaused = false, isOver = false;
    std::unique_ptr<Channel> channel;
};

/// The running engine's sound. Game code goes through `Source` and `Listener` instead.
class Mixer {
public:
    Ref<Listener> listener;
    float listenerVolume = 1;

    static Mixer& current();

    /// Starts opening the sound device, and does not wait for it.
    void openSpeakers();
    /// Once a frame: brings the device in line with the sources and moves every voice on.
    void step(float seconds);
    /// While the app is paused all is silent and keeps its place.
    void setPaused(bool paused);

    /// Collects what the following steps sound like. Only where the speakers were never opened.
    void startRecording();
    Samples stopRecording();

    void prepare(const Clip& clip);
    std::weak_ptr<Voice> add(Voice voice);
    /// How many voices have ever been added.
    long long voicesAdded() const { return added; }

private:
    /// A muted channel, which ends once its gain has glided down.
    struct Fading {
        std::unique_ptr<Channel> channel;
        float secondsLeft;
    };

    void takeOpenedSpeakers();
    Mix mixOf(const Voice& voice) const;
    /// False while the voice has to wait for its clip.
    bool sound(Voice& voice);
    void release(Voice& voice);
    void dropFinished(float seconds);
    void record(float seconds);

    // In the reverse of this order the channels end, then the buffers, then the device.
    std::future<std::unique_ptr<Device>> opening;
    std::unique_ptr<Device> device;
    std::optional<ClipStore> store;
    std::vector<Fading> fading;
    std::vector<std::shared_ptr<Voice>> voices;
    long long added = 0;

    std::optional<Samples> recording;
    double framesOwed = 0;  // the part of a sample frame that the recording is behind
    bool isPaused = false;
};

}  // namespace engine::audio
