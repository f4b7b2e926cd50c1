#pragma once

#include <memory>
#include <span>

#include "engine/audio/clip.h"

namespace engine::audio {

/// The speakers, or memory in their place. One exists at a time, and outlives its buffers.
class Device {
public:
    static constexpr int memoryRate = 44100;

    /// None when the machine has no sound. It can be slow, and may be called on any thread.
    static std::unique_ptr<Device> openSpeakers();
    /// A device that mixes only when `render` asks, in stereo and with no limiter.
    static std::unique_ptr<Device> openMemory();
    Device(const Device&) = delete;
    ~Device();

    void render(std::span<float> stereo);

private:
    Device() = default;
    static std::unique_ptr<Device> start(void* opened, const int* attributes);

    void* device = nullptr;
    void* context = nullptr;
};

/// A clip's samples, handed over to the device.
class Buffer {
public:
    explicit Buffer(const Samples& samples);
    Buffer(const Buffer&) = delete;
    ~Buffer();

private:
    friend class Channel;
    unsigned id = 0;
};

/// How a sound reaches the ears.
struct Mix {
    float gain = 0, pitch = 1;
    float pan = 0;  // -1 is left; a stereo clip ignores it
    bool loop = false;
};

/// One buffer being played by the device.
class Channel {
public:
    Channel(std::shared_ptr<Buffer> played, double fromSecond, const Mix& mix);
    Channel(const Channel&) = delete;
    ~Channel();

    /// The device glides to a new gain, so a change makes no click.
    void set(const Mix& mix);
    void mute();

private:
    std::shared_ptr<Buffer> buffer;
    unsigned id = 0;
};

}  // namespace engine::audio
