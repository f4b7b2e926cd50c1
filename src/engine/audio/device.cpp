/*
 * Wraps an OpenAL device with its context, the buffers that hold samples and the sources that play
 * them. Both ways of opening end in the same start, which makes the context current. Buffers and
 * channels act on that current context, so a device must be open before they are made. OpenAL's
 * own distance model is off, so gain and pan come ready from the caller.
 */
#include "engine/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

namespace engine::audio {
namespace {

constexpr ALint cubicResampler = 2;

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// With no device to be found the sound libraries write their own complaints to standard error,
/// line after line; the game says it once, as a warning.
void quietSoundLibraries() {
    // The last 0 keeps a value that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Stays loaded, as the mixer's own back end loads it anyway.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Looked up at run time, so the program also starts where ALSA is not installed.
    if (auto set = alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))
                        : nullptr) {
        set(ignoreAlsa);
    }
}

}  // namespace

std::unique_ptr<Device> Device::openSpeakers() {
    quietSoundLibraries();
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Device> Device::openMemory() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, memoryRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        ALC_HRTF_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<Device> Device::start(void* opened, const int* attributes) {
    if (!opened) return nullptr;
    std::unique_ptr<Device> made{new Device};
    made->device = opened;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(opened), attributes);
    made->context = context;
    // Leaving here destroys `made`, whose destructor closes the device whether or not there is a
    // context.
    if (!context || !alcMakeContextCurrent(context)) return nullptr;
    alDistanceModel(AL_NONE);
    return made;
}

Device::~Device() {
    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

void Device::render(std::span<float> stereo) {
    // The count is in frames of two floats, so a span of 1470 asks for 735.
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), stereo.data(), int(stereo.size() / 2));
}

Buffer::Buffer(const Samples& samples) {
    alGenBuffers(1, &id);
    // OpenAL copies the data, so the samples may go once this returns.
    alBufferData(id, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data.data(), ALsizei(samples.data.size() * 2), samples.rate);
}

Buffer::~Buffer() {
    alDeleteBuffers(1, &id);
}

Channel::Channel(std::shared_ptr<Buffer> played, double fromSecond, const Mix& mix)
    : buffer(std::move(played)) {
    alGenSources(1, &id);
    alSourcei(id, AL_BUFFER, ALint(buffer->id));
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(id, AL_SOURCE_RESAMPLER_SOFT, cubicResampler);
    // The place and the mix are set before playing starts, so nothing is heard from the wrong spot
    // or at the default gain.
    alSourcef(id, AL_SEC_OFFSET, float(fromSecond));
    set(mix);
    alSourcePlay(id);
}

Channel::~Channel() {
    // Runs before the `buffer` member is let go, as OpenAL refuses to delete a buffer that a
    // source still uses.
    alDeleteSources(1, &id);
}

void Channel::set(const Mix& mix) {
    alSourcef(id, AL_GAIN, mix.gain);
    alSourcef(id, AL_PITCH, mix.pitch);
    alSourcei(id, AL_LOOPING, mix.loop);
    // A pan of 0 is straight ahead, and 1 is at (1, 0, -1), 45 degrees to the right.
    alSource3f(id, AL_POSITION, mix.pan, 0, -1);
}

void Channel::mute() {
    alSourcef(id, AL_GAIN, 0);
}

}  // namespace engine::audio
