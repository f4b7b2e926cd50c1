/*
 * Moves every voice on by the engine's steps and gives it a device channel only while it can be
 * heard. A step first takes over a device that has finished opening, then sounds or releases each
 * voice, then records, and last drops what is over. Positions also advance with no device, so what
 * the game sees does not depend on the hardware. The mixer's list keeps voices alive, and callers
 * hold weak handles that expire when a voice is dropped.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/node.h"

namespace engine::audio {
namespace {

Static<Mixer> mixer;

constexpr float fadeSeconds = 0.08f;  // a few of the device's periods
constexpr float lowestPitch = 0.02f;

bool loops(const Voice& voice) {
    return voice.source->loop && !voice.isOneShot;
}

void advance(Voice& voice, float seconds) {
    // Counted in the clip's own seconds: at pitch 2, a step of 0.1 moves 0.2 on. A negative pitch
    // counts as 0, so the voice stands still.
    voice.position += seconds * std::max(voice.source->pitch, 0.0f);
    if (voice.position < voice.clip->seconds) return;
    if (loops(voice)) {
        // Keeps the overshoot, so that loops stay in time: 3.05 in a clip of 3 seconds becomes
        // 0.05.
        voice.position = std::fmod(voice.position, voice.clip->seconds);
    } else {
        voice.isOver = true;
    }
}

/// Falls with the distance as sound does, bent so that it reaches nothing at the source's limit.
float attenuation(const Source& source, float distance) {
    // With limits of 2 and 10, a distance of 6 gives 2/6 times 1 - 0.5, about 0.17.
    return source.minDistance / std::max(distance, source.minDistance) *
           (1 - inverseLerp(source.minDistance, source.maxDistance, distance));
}

}  // namespace

Mixer& Mixer::current() {
    return *mixer;
}

void Mixer::openSpeakers() {
    opening = std::async(std::launch::async, &Device::openSpeakers);
    // The store is there before the device is, so clips can be prepared while it opens.
    store.emplace(true);
}

void Mixer::takeOpenedSpeakers() {
    if (!opening.valid()) return;
    if (opening.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return;
    device = opening.get();
    if (!device) {
        Log::warning("No sound device was found, so the game is silent.");
        // With no store, `prepare` does nothing, and no clip is made that nobody could hear.
        store.reset();
    }
}

void Mixer::prepare(const Clip& clip) {
    if (store) store->prepare(clip);
}

std::weak_ptr<Voice> Mixer::add(Voice voice) {
    ++added;
    return voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::step(float seconds) {
    takeOpenedSpeakers();
    for (const auto& voice : voices) {
        if (!voice->source) voice->isOver = true;
        if (voice->isOver || voice->isPaused || isPaused) {
            release(*voice);
        } else if (!device || sound(*voice)) {
            // A voice that waits for its clip is not moved on, so it starts at its beginning and
            // not partway in.
            advance(*voice, seconds);
        }
    }
    // After the voices have their new mixes, and before those that ended in this step are muted.
    if (recording) record(seconds);
    dropFinished(seconds);
}

void Mixer::setPaused(bool paused) {
    isPaused = paused;
    if (!paused) return;
    for (const auto& voice : voices) release(*voice);
}

Mix Mixer::mixOf(const Voice& voice) const {
    const Source& source = *voice.source;
    // The product is clamped as a whole: a volume of 0.5 scaled by 3 gives 1, not 1.5.
    Mix mix{.gain = clamp01(source.volume * voice.volumeScale) * clamp01(listenerVolume),
            .pitch = source.pitch,
            .loop = loops(voice)};
    if (source.maxDistance > 0) {
        const Vec3 ears = listener ? listener->node().position() : Vec3{0};
        const Vec3 right = listener ? listener->node().right() : Vec3{1, 0, 0};
        const Vec3 offset = source.node().position() - ears;
        const float distance = glm::length(offset);
        mix.gain *= attenuation(source, distance);
        // Dividing by no less than `minDistance` eases the pan towards the middle as the source
        // comes close: with a minimum of 1, a source 0.2 to the right pans by 0.2.
        mix.pan = glm::dot(offset, right) / std::max(distance, source.minDistance);
    }
    return mix;
}

bool Mixer::sound(Voice& voice) {
    const Mix mix = mixOf(voice);
    // Put as a negation so that a NaN counts as silent too. A silent voice gives up its channel
    // but still returns true, so it keeps its place in time.
    if (!(mix.gain > 0 && mix.pitch > lowestPitch)) {
        release(voice);
    } else if (voice.channel) {
        voice.channel->set(mix);
    } else if (auto buffer = store->fetch(*voice.clip)) {
        // Starts at the voice's own position, so a sound that becomes audible midway joins in
        // where it should be by then.
        voice.channel = std::make_unique<Channel>(std::move(buffer), voice.position, mix);
    } else {
        return false;
    }
    return true;
}

void Mixer::release(Voice& voice) {
    if (!voice.channel) return;
    voice.channel->mute();
    // The channel lives on here, since ending it at full gain would click. The move leaves the
    // voice without one, so a second release does nothing.
    fading.push_back({std::move(voice.channel), fadeSeconds});
}

void Mixer::dropFinished(float seconds) {
    // Counted down before the ended voices are released below, so those keep their whole fade for
    // the next steps.
    for (Fading& each : fading) each.secondsLeft -= seconds;
    std::erase_if(fading, [](const Fading& each) { return each.secondsLeft <= 0; });
    for (const auto& voice : voices) {
        if (voice->isOver) release(*voice);
    }
    std::erase_if(voices, [](const auto& voice) { return voice->isOver; });
    if (!store) return;
    std::vector<const Clip*> playing;
    // Paused and silent voices count as well, so a long clip is not made again when they resume.
    for (const auto& voice : voices) playing.push_back(voice->clip);
    store->keepOnly(playing);
}

void Mixer::startRecording() {
    if (store) throw std::logic_error("the sound is already being played or recorded");
    device = Device::openMemory();
    if (!device) throw std::runtime_error("sound cannot be recorded on this machine");
    // Clips are made on the spot, so a recording does not depend on how fast a worker is.
    store.emplace(false);
    recording = Samples{.rate = Device::memoryRate, .channels = 2};
}

void Mixer::record(float seconds) {
    framesOwed += double(seconds) * Device::memoryRate;
    // Rounds to whole frames and carries the rest over. Steps of 1/64 second are 689.0625 frames
    // each: seven give 689, and the eighth, owed 689.5, gives 690 and leaves -0.5.
    const auto frames = std::size_t(framesOwed + 0.5);
    framesOwed -= double(frames);
    std::vector<float> mixed(frames * 2);
    device->render(mixed);
    for (const float sample : mixed) {
        // The device has no limiter, so a loud mix can pass 1 and would overflow 16 bits unless
        // clamped.
        recording->data.push_back(std::int16_t(clamp(sample, -1, 1) * 32767));
    }
}

Samples Mixer::stopRecording() {
    Samples heard = std::exchange(recording, std::nullopt).value();
    // Channels go first, then the store's buffers, then the device, as each uses the next.
    for (const auto& voice : voices) voice->channel.reset();
    fading.clear();
    store.reset();
    device.reset();
    return heard;
}

}  // namespace engine::audio
