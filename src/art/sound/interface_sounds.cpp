/*
 * Defines the one-shot sounds of the interface, each from a path, a length, a peak and a function
 * that makes the wave. Small generators such as bells, ticks, coins and noise bursts return waves
 * of their own, and the larger sounds lay these over each other with mix, at offsets counted in
 * samples. Levels within a sound balance its layers; the peak for the whole goes to finish in
 * defineOnce.
 */
#include <cmath>

#include "art/sound/engine_voice.h"
#include "art/sound/sound_sets.h"
#include "art/sound/sounds.h"

namespace art {
namespace {

using namespace synth;

Wave silence(float seconds) {
    return Wave(std::size_t(samplesFor(seconds)), 0.f);
}

/// A struck bar: bright at first, mellow as it rings.
Wave bell(float hertz, float ringing) {
    // The wave lasts five times `ringing`, which callers must fit into their defined length: a
    // 0.25 s bell started at 0.09 s ends at 1.34 s.
    Wave wave = silence(ringing * 5);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The upper partials die in 0.4 and 0.2 of the ringing time, which is what mellows the
        // tone. The third is slightly sharp of a whole multiple, and the last factor softens the
        // strike.
        wave[i] = (std::sin(2 * pi * hertz * t) * decay(t, ringing) +
                   0.5f * std::sin(2 * pi * 2 * hertz * t) * decay(t, ringing * 0.4f) +
                   0.25f * std::sin(2 * pi * 3.01f * hertz * t) * decay(t, ringing * 0.2f)) *
                  (1 - decay(t, 0.0015f));
    }
    return wave;
}

/// A short knock on wood or plastic.
Wave tick(float hertz, float ringing, std::uint64_t seed) {
    Noise noise{seed};
    Wave wave = silence(ringing * 6);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        wave[i] = std::sin(2 * pi * hertz * t) * decay(t, ringing) +
                  0.4f * noise.white() * decay(t, 0.0015f);
    }
    return wave;
}

/// A small coin falling on others.
Wave coin(float hertz) {
    Wave wave = silence(0.12f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The partials are not whole multiples of the lowest, so the ear hears metal rather than a
        // musical note.
        wave[i] = (std::sin(2 * pi * hertz * t) + 0.6f * std::sin(2 * pi * 2.76f * hertz * t) +
                   0.3f * std::sin(2 * pi * 5.4f * hertz * t)) *
                  decay(t, 0.025f) * (1 - decay(t, 0.0008f));
    }
    return wave;
}

// The filter is taken by value, so each burst works on its own copy of the filter's state.
Wave noiseBurst(float seconds, Filter filter, float ringing, std::uint64_t seed) {
    Noise noise{seed};
    Wave wave = silence(seconds);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = filter(noise.white()) * decay(secondsAt(int(i)), ringing);
    }
    return wave;
}

/// Notes one after another, each a bell, `gap` seconds apart.
Wave arpeggio(std::initializer_list<int> notes, float gap, float ringing) {
    // Starts empty and counts on mix to lengthen it as each bell is laid in; bells ring on over
    // the notes after them.
    Wave wave;
    int at = 0;
    for (const int note : notes) {
        mix(wave, bell(noteHertz(float(note)), ringing), at, 0.6f);
        at += samplesFor(gap);
    }
    return wave;
}

/// Brass: saws that open up as they are blown, held for `seconds`.
Wave brass(std::initializer_list<int> notes, float seconds) {
    Wave wave = silence(seconds);
    for (const int note : notes) {
        Oscillator a, b;
        // The second saw is 0.6% sharp, so the pair beats slowly, 3 times a second at 500 Hz, and
        // one note sounds like several players.
        const float hertz = noteHertz(float(note));
        Filter bright = Filter::lowPass(600);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const float t = secondsAt(int(i));
            // The cutoff climbs from 600 towards 3000 Hz. It is renewed only every 32 samples to
            // save work, and the old filter's state is carried over because starting afresh would
            // click at each change.
            if (i % 32 == 0)
                bright = Filter::lowPass(600 + 2400 * (1 - decay(t, 0.08f))).withStateOf(bright);
            wave[i] +=
                bright(a.saw(hertz) + b.saw(hertz * 1.006f)) * envelope(t, 0.03f, 0.25f, seconds);
        }
    }
    return wave;
}

// Three short notes at 0, 0.15 and 0.3 s lead to a chord that fills the rest, so `seconds` must be
// well above 0.45: 1.6 leaves the chord 1.15 s. Its four notes add up, hence the lower share.
Wave fanfare(float seconds) {
    Wave wave = brass({67}, 0.14f);
    mix(wave, brass({72}, 0.14f), samplesFor(0.15f));
    mix(wave, brass({76}, 0.14f), samplesFor(0.3f));
    mix(wave, brass({72, 76, 79, 84}, seconds - 0.45f), samplesFor(0.45f), 0.6f);
    return wave;
}

Wave click(float hertz) {
    return tick(hertz, 0.006f, 3);
}

Wave back() {
    Wave wave = tick(1100, 0.02f, 4);
    mix(wave, tick(740, 0.03f, 5), samplesFor(0.07f));
    return wave;
}

Wave popup() {
    Wave wave = silence(0.3f);
    Oscillator rise;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The whistle climbs from 500 to 1125 Hz by 0.25 s, where its envelope ends; the bell
        // enters under it at 0.12 s.
        wave[i] = 0.5f * rise.sine(500 + 2500 * t) * envelope(t, 0.02f, 0.12f, 0.25f);
    }
    mix(wave, bell(1320, 0.08f), samplesFor(0.12f), 0.6f);
    return wave;
}

Wave purchase() {
    Wave wave = arpeggio({91, 96}, 0.09f, 0.25f);
    Noise noise{6};
    for (int i = 0; i < 8; ++i) {
        mix(wave, coin(noise.range(2400, 4000)), samplesFor(0.15f + 0.045f * float(i)), 0.3f);
    }
    return wave;
}

Wave spray() {
    // A ringing of 10 s hardly falls within 0.8 s, so the envelope below does the shaping.
    Wave wave = noiseBurst(0.8f, Filter::highPass(4000), 10, 7);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] *= envelope(secondsAt(int(i)), 0.05f, 0.2f, 0.8f) * 0.6f;
    }
    for (const float at : {0.f, 0.06f, 0.11f}) mix(wave, tick(2600, 0.004f, 8), samplesFor(at));
    return wave;
}

Wave wrench() {
    Wave wave;
    Noise noise{9};
    for (int i = 0; i < 7; ++i) {
        // Each click has its own pitch and seed, so that the ratchet does not sound like one
        // sample repeated.
        mix(wave, tick(noise.range(3000, 3600), 0.004f, 10 + i), samplesFor(0.03f * float(i)));
    }
    return wave;
}

Wave sticker() {
    Noise noise{11};
    Wave wave = silence(0.5f);
    Filter band = Filter::bandPass(800, 1.5f);
    float crackle = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The band rises with the peel, from 800 to 3200 Hz at 0.4 s, keeping its state so that
        // the sweep stays smooth.
        if (i % 32 == 0) band = Filter::bandPass(800 + 6000 * t, 1.5f).withStateOf(band);
        // Loudness jumps to a new level every 200 samples, which roughens the hiss into the
        // crackle of backing paper.
        if (i % 200 == 0) crackle = noise.range(0.3f, 1);
        wave[i] = band(noise.white()) * crackle * envelope(t, 0.03f, 0.08f, 0.4f);
    }
    mix(wave, tick(220, 0.02f, 12), samplesFor(0.42f), 0.6f);
    return wave;
}

Wave win(std::initializer_list<int> notes, float gap, float ringing) {
    return arpeggio(notes, gap, ringing);
}

Wave bikeWin() {
    Wave wave = fanfare(1.6f);
    // The revs rise from 0.5 to 1.4 at 0.6 s and are back at 0.5 by 1.2 s, where min holds them.
    // The throttle shuts at the top, so the way down is softer and may pop.
    Wave engine = engineRun(
        revvingFour(), [](float t) { return 0.5f + 0.9f * std::sin(pi * std::min(1.f, t / 1.2f)); },
        [](float t) { return t < 0.6f ? 1.f : 0.f; }, 1.4f, 13);
    // The engine is levelled and faded before mixing, so that it sits under the fanfare and
    // neither starts nor stops abruptly.
    normalize(engine, 0.5f);
    fadeEdges(engine, 0.05f, 0.4f);
    mix(wave, engine, samplesFor(0.5f));
    return wave;
}

Wave tireWin() {
    Wave wave = silence(0.45f);
    Oscillator squeal;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        wave[i] = 0.3f * squeal.sine(2300 - 400 * t) * envelope(t, 0.02f, 0.2f, 0.45f);
    }
    mix(wave, arpeggio({84, 88, 91}, 0.08f, 0.25f), samplesFor(0.3f));
    return wave;
}

Wave ticket(int flicks, std::initializer_list<int> notes) {
    Wave wave;
    for (int i = 0; i < flicks; ++i) {
        mix(wave, noiseBurst(0.05f, Filter::bandPass(2200, 1.2f), 0.012f, 14 + i),
            samplesFor(0.07f * float(i)));
    }
    // The notes begin one step after the last flick: three flicks start at 0, 0.07 and 0.14 s, the
    // notes at 0.21 s.
    mix(wave, arpeggio(notes, 0.07f, 0.2f), samplesFor(0.07f * float(flicks)));
    return wave;
}

Wave clock() {
    Wave wave = silence(1);
    mix(wave, tick(1500, 0.012f, 20), 0);
    mix(wave, tick(1050, 0.015f, 21), samplesFor(0.5f));
    return wave;
}

Wave coins(float seconds, std::uint64_t seed) {
    Noise noise{seed};
    Wave wave;
    // Stops 0.12 s early, the length of one coin, so that the last coin ends within `seconds`. A
    // length of 0.12 or less gives an empty wave.
    for (float at = 0; at < seconds - 0.12f; at += noise.range(0.04f, 0.07f)) {
        mix(wave, coin(noise.range(2200, 4200)), samplesFor(at), noise.range(0.5f, 1));
    }
    return wave;
}

/// Many voices on one vowel: `fromPitch` to `toPitch` is how their notes move, as a factor.
Wave crowd(float seconds, float fromPitch, float toPitch, float vowel, bool clapping,
           std::uint64_t seed) {
    Noise noise{seed};
    Wave wave = silence(seconds);
    for (int voice = 0; voice < 24; ++voice) {
        const float hertz = noise.range(140, 380), start = noise.range(0, 0.3f);
        const float wobble = noise.range(4, 7);
        Oscillator throat, shake;
        // These two resonances stay put while the pitch glides, so the crowd keeps its vowel as it
        // rises or falls.
        Filter mouth = Filter::bandPass(vowel * noise.range(0.9f, 1.1f), 3);
        Filter ring = Filter::bandPass(vowel * 1.6f, 4);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const float t = secondsAt(int(i)) - start;
            const float pitch = fromPitch + (toPitch - fromPitch) * std::min(1.f, t / seconds);
            const float tone = throat.saw(hertz * pitch * (1 + 0.02f * shake.sine(wobble)));
            // A voice starts up to 0.3 s late and sounds for `seconds` less 0.3, so even the
            // latest one finishes inside the wave.
            wave[i] += (mouth(tone) + 0.5f * ring(tone)) * envelope(t, 0.2f, 0.8f, seconds - 0.3f);
        }
    }
    // Brings the 24 summed voices to a known peak first, so that the claps' levels of 0.5 to 1.2
    // mean the same for any crowd.
    normalize(wave, 1);
    if (clapping) {
        for (int i = 0; i < 160; ++i) {
            // In the 2.5 s cheer the last clap can start at 1.7 s, before the closing 0.6 s fade
            // begins at 1.9 s.
            const float at = noise.range(0.05f, seconds - 0.8f);
            mix(wave, noiseBurst(0.04f, Filter::bandPass(1400, 0.8f), 0.006f, seed + 100 + i),
                samplesFor(at), noise.range(0.5f, 1.2f));
        }
    }
    fadeEdges(wave, 0.05f, 0.6f);
    return wave;
}

Wave passBy() {
    Wave wave = silence(1.2f);
    // A smooth step from 0 to 1 centred on 0.45 s. It drops the engine's speed from 1.25 to 0.85,
    // passing 1.05 at the middle, as pitch falls when a vehicle goes by.
    const auto past = [](float t) { return 1 / (1 + std::exp(-(t - 0.45f) * 14)); };
    Wave engine = engineRun(
        inlineFour(), [&](float t) { return 1.25f - 0.4f * past(t); }, [](float) { return 1.f; },
        1.2f, 15);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // Loudest at 0.45 s, the moment the pitch falls, and down to 0.37 of that a quarter second
        // either side. Indexing `engine` is in range because engineRun returns exactly the samples
        // for the same 1.2 s.
        wave[i] = engine[i] * std::exp(-std::pow((t - 0.45f) / 0.25f, 2));
    }
    return wave;
}

void defineOnce(const char* path, float seconds, float peak, std::function<Wave()> make) {
    // Captured by value, so the recipe owns what it needs after this call returns.
    define(path, seconds, [make, peak] { return finish(make(), peak); });
}

}  // namespace

// The lengths here are stated apart from the recipes, so a change to one may need the other:
// popup's 0.52 s is its bell's start at 0.12 plus five times 0.08.
void defineInterfaceSounds() {
    defineOnce(sounds::click[0], 0.036f, 0.45f, [] { return click(1500); });
    defineOnce(sounds::click[1], 0.036f, 0.45f, [] { return click(1350); });
    defineOnce(sounds::back, 0.25f, 0.45f, back);
    defineOnce(sounds::popup, 0.52f, 0.4f, popup);
    defineOnce(sounds::purchase, 1.4f, 0.5f, purchase);
    defineOnce(sounds::spray, 0.8f, 0.4f, spray);
    defineOnce(sounds::wrench, 0.2f, 0.45f, wrench);
    defineOnce(sounds::sticker, 0.54f, 0.45f, sticker);
    defineOnce(sounds::smallWin, 1.6f, 0.5f, [] { return win({72, 76, 79}, 0.08f, 0.25f); });
    defineOnce(sounds::mediumWin, 1.8f, 0.55f, [] {
        return win({72, 76, 79, 84, 88}, 0.08f, 0.25f);
    });
    defineOnce(sounds::bigWin, 2.6f, 0.6f, [] {
        return win({72, 76, 79, 84, 88, 91, 96, 100}, 0.07f, 0.35f);
    });
    defineOnce(sounds::bikeWin, 2, 0.6f, bikeWin);
    defineOnce(sounds::tireWin, 1.8f, 0.5f, tireWin);
    defineOnce(sounds::ticketSmall, 1.3f, 0.45f, [] { return ticket(1, {79, 84}); });
    defineOnce(sounds::ticketBig, 1.6f, 0.5f, [] { return ticket(3, {79, 84, 88, 91}); });
    defineOnce(sounds::caseTick, 0.06f, 0.35f, [] { return tick(1900, 0.01f, 16); });
    defineOnce(sounds::clock, 1, 0.4f, clock);
    defineOnce(sounds::coinCounting, 1, 0.4f, [] { return coins(1, 17); });
    defineOnce(sounds::coinCountingLong, 3, 0.4f, [] { return coins(3, 18); });
    defineOnce(sounds::highScore, 1.5f, 0.55f, [] { return fanfare(1.5f); });
    defineOnce(sounds::crowdCheer, 2.5f, 0.55f,
               [] { return crowd(2.5f, 1.1f, 1.25f, 850, true, 19); });
    defineOnce(sounds::crowdGroan, 2, 0.5f, [] { return crowd(2, 1, 0.7f, 600, false, 20); });
    defineOnce(sounds::passBy, 1.2f, 0.5f, passBy);
}

}  // namespace art
