/*
 * Starts, pauses and ends voices that the mixer owns. A source holds only weak handles, so a voice
 * that the mixer has dropped simply reads as not playing. Ending a voice just marks it as over;
 * the mixer silences and removes it in its next step.
 */
#include "engine/audio/source.h"

#include "engine/audio/mixer.h"

namespace engine::audio {
namespace {

void end(const std::weak_ptr<Voice>& handle) {
    if (const auto voice = handle.lock()) voice->isOver = true;
}

bool isRunning(const std::weak_ptr<Voice>& handle) {
    const auto voice = handle.lock();
    return voice && !voice->isOver && !voice->isPaused;
}

}  // namespace

// The voice handles are left out, or stopping the copy would end the original's sounds.
Source::Source(const Source& original)
    : Component(original),
      volume(original.volume),
      pitch(original.pitch),
      loop(original.loop),
      playOnEnable(original.playOnEnable),
      minDistance(original.minDistance),
      maxDistance(original.maxDistance),
      chosen(original.chosen) {}

void Source::clip(std::string_view path) {
    // Looked up first, so that an unknown path throws while the old clip is still chosen and
    // playing.
    chosen = &Clips::at(path);
    end(voice);
    Mixer::current().prepare(*chosen);
}

void Source::play() {
    if (!chosen || !isActiveAndEnabled()) return;
    // Only a paused voice carries on. Playing a source that already runs ends its voice and starts
    // a new one from the beginning.
    if (const auto held = voice.lock(); held && held->isPaused && !held->isOver) {
        held->isPaused = false;
        return;
    }
    end(voice);
    voice = Mixer::current().add({.source = this, .clip = chosen});
}

void Source::pause() {
    // One-shots are not held, and play on.
    if (const auto held = voice.lock()) held->isPaused = true;
}

void Source::stop() {
    end(voice);
    std::ranges::for_each(oneShots, end);
}

void Source::playOneShot(std::string_view path, float volumeScale) {
    const Clip& shot = Clips::at(path);
    if (!isActiveAndEnabled()) return;
    // Handles of finished shots are cleared out here, so the list does not grow with every shot.
    std::erase_if(oneShots, [](const auto& each) { return each.expired(); });
    oneShots.push_back(Mixer::current().add(
        {.source = this, .clip = &shot, .isOneShot = true, .volumeScale = volumeScale}));
}

bool Source::isPlaying() const {
    return isRunning(voice) || std::ranges::any_of(oneShots, isRunning);
}

void Source::onEnable() {
    // Disabling has ended the earlier voice, so each enabling plays from the start.
    if (playOnEnable) play();
}

float Listener::volume() {
    return Mixer::current().listenerVolume;
}

void Listener::volume(float level) {
    Mixer::current().listenerVolume = level;
}

void Listener::onEnable() {
    Mixer::current().listener = this;
}

}  // namespace engine::audio
