/*
 * Builds engine notes by adding one short knock per cylinder firing into a wave, then shaping the
 * sum with filters and overdrive. engineLoop spreads a whole number of cycles over a fixed length
 * and wraps what rings past the end, while engineRun adds up phase sample by sample so that speed
 * and throttle can change on the way. Both draw from one seeded Noise in firing order, so an extra
 * draw changes every firing after it.
 */
#include "art/sound/engine_voice.h"

#include <cmath>

namespace art::synth {

const EngineVoice& inlineFour() {
    // The pipe rings low enough to give the note body under its rasp.
    static const EngineVoice voice{.cycleHertz = 70,
                                   .firings = {0, 0.25f, 0.5f, 0.75f},
                                   .ringHertz = 580,
                                   .ringDecay = 0.004f,
                                   .edgeHertz = 2100,
                                   .edgeDecay = 0.0012f,
                                   .edge = 0.45f,
                                   .breath = 0.15f,
                                   .unevenness = 0.05f,
                                   .tone = 5000,
                                   .drive = 2.2f};
    return voice;
}

const EngineVoice& revvingFour() {
    static const EngineVoice voice{.cycleHertz = 60,
                                   .firings = {0, 0.25f, 0.5f, 0.75f},
                                   .ringHertz = 800,
                                   .ringDecay = 0.003f,
                                   .edgeHertz = 2000,
                                   .edgeDecay = 0.0012f,
                                   .edge = 0.45f,
                                   .breath = 0.15f,
                                   .unevenness = 0.05f,
                                   .tone = 5000,
                                   .drive = 2.2f};
    return voice;
}
namespace {

struct Firing {
    int at;  // sample
    float strength;
    bool pops;  // unburnt fuel going off in the exhaust, as an engine does when shut off
};

/// One knock and its ringing, added into `wave` from `firing.at`.
void knock(Wave& wave, const EngineVoice& voice, const Firing& firing, float brightness,
           Noise& noise) {
    // For inlineFour the longer decay is 0.004 s, so a knock lasts 24 ms while firings come 1/280
    // s (about 3.6 ms) apart. Knocks therefore overlap and must be added, not assigned.
    const float ringing = 6 * std::max(voice.ringDecay, voice.edgeDecay);
    const int length = samplesFor(ringing);
    // A late firing may ring past the end, so the wave grows here; engineLoop wraps the excess and
    // engineRun cuts it off.
    if (wave.size() < std::size_t(firing.at + length)) wave.resize(std::size_t(firing.at + length));
    const float breath = voice.breath * (firing.pops ? 3.f : 1.f);
    for (int i = 0; i < length; ++i) {
        const float t = secondsAt(i);
        const float body = decay(t, voice.ringDecay) * std::sin(2 * pi * voice.ringHertz * t);
        const float edge = decay(t, voice.edgeDecay) * std::sin(2 * pi * voice.edgeHertz * t);
        const float puff = noise.white() * decay(t, voice.ringDecay * 0.5f) * (1 - decay(t, 3e-4f));
        wave[std::size_t(firing.at + i)] +=
            firing.strength * (body + voice.edge * brightness * edge + breath * puff);
    }
}

/// Darkens, bends and centres the engine's note; a loop is treated as going round.
void shape(Wave& wave, const EngineVoice& voice, float tone, float drive, bool looped) {
    auto dark = Filter::lowPass(tone, 0.8f);
    looped ? dark.runLooped(wave) : dark.run(wave);
    // Levelled before the overdrive, so that `drive` bites equally however many knocks overlapped.
    // The high-pass comes last, at half the cycle rate (35 Hz for 70), to take out offset and slow
    // drift without touching the note.
    normalize(wave, 1);
    saturate(wave, drive);
    auto centre = Filter::highPass(voice.cycleHertz * 0.5f);
    looped ? centre.runLooped(wave) : centre.run(wave);
}

}  // namespace

Wave engineLoop(const EngineVoice& voice, bool underLoad, float seconds, std::uint64_t seed) {
    Noise noise{seed};
    const int length = samplesFor(seconds);
    // Rounded so that the loop holds whole cycles: 33.3 Hz over 2 s becomes 67 cycles, heard as
    // 33.5 Hz.
    const int cycles = int(std::lround(voice.cycleHertz * seconds));
    const float spread = voice.unevenness * (underLoad ? 1.f : 2.5f);
    Wave wave(std::size_t(length), 0.f);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const float phase : voice.firings) {
            const double at = (cycle + double(phase)) * length / cycles;
            Firing firing{int(at), 1 + noise.range(-spread, spread), false};
            if (!underLoad) {
                firing.strength *= 0.6f;
                // Drawn only when coasting, so the same seed gives other strengths under load.
                // About one firing in twenty pops, with three times the breath.
                firing.pops = noise.range(0, 1) < 0.05f;
            }
            knock(wave, voice, firing, underLoad ? 1.f : 0.5f, noise);
        }
    }
    // Must come before shaping, so that the looped filters run over the tails where they will be
    // heard.
    wrap(wave, length);
    shape(wave, voice, voice.tone * (underLoad ? 1.3f : 0.6f),
          voice.drive * (underLoad ? 1.5f : 0.8f), true);
    return wave;
}

Wave engineRun(const EngineVoice& voice, const std::function<float(float)>& speedAt,
               const std::function<float(float)>& throttleAt, float seconds, std::uint64_t seed) {
    Noise noise{seed};
    const int length = samplesFor(seconds);
    Wave wave(std::size_t(length), 0.f);
    double phase = 0;  // cycles
    for (int i = 0; i < length; ++i) {
        const float t = secondsAt(i);
        const double before = phase;
        phase += double(voice.cycleHertz * speedAt(t)) / rate;
        for (const float firingPhase : voice.firings) {
            // The first time after `before` that this cylinder fires. With phase 0.25 and `before`
            // at 3.24 it is 3.25; with `before` at exactly 3.25 it is 4.25, so no firing sounds
            // twice.
            const double due = std::floor(before - firingPhase) + 1 + firingPhase;
            if (due > phase) continue;
            const float throttle = throttleAt(t);
            const Firing firing{i, (0.5f + 0.5f * throttle) * (1 + noise.range(-0.1f, 0.1f)),
                                throttle < 0.2f && noise.range(0, 1) < 0.05f};
            knock(wave, voice, firing, 0.4f + 0.6f * throttle, noise);
        }
    }
    wave.resize(std::size_t(length));
    shape(wave, voice, voice.tone * 1.2f, voice.drive * 1.3f, false);
    return wave;
}

}  // namespace art::synth
