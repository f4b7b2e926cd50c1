/*
 * Synthesises the sounds of the road, from weather and sirens to crashes and horns, and registers
 * them as clips. Small makers of noise, ringing metal and knocks give raw layers, which the
 * recipes filter, shape over time and mix into one wave. Loops use looped filters and whole
 * numbers of turns so that their end meets their start; the sounds played once fade or decay
 * instead. finish then scales each wave to its peak, so levels inside a recipe matter only
 * relative to one another.
 */
#include <cmath>

#include "art/sound/engine_voice.h"
#include "art/sound/sound_sets.h"
#include "art/sound/sounds.h"

namespace art {
namespace {

using namespace synth;

Wave noiseOf(float seconds, std::uint64_t seed) {
    Noise noise{seed};
    Wave wave(std::size_t(samplesFor(seconds)));
    for (float& value : wave) value = noise.white();
    return wave;
}

// The filter comes by value, so each call starts from the state it was given and leaves the
// caller's copy alone. A looped wave must take the first branch, or the filter's settling would
// click at the seam.
Wave filtered(Wave wave, Filter filter, bool looped) {
    looped ? filter.runLooped(wave) : filter.run(wave);
    return wave;
}

/// Noise through a band whose centre moves with `hertzAt` (by seconds), as air rushing past.
Wave sweep(float seconds, const std::function<float(float)>& hertzAt, float q, std::uint64_t seed) {
    Wave wave = noiseOf(seconds, seed);
    Filter band = Filter::bandPass(hertzAt(0), q);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // New coefficients every 32 samples follow the sweep closely enough without the
        // trigonometry at each sample. The running state is carried over, because a filter
        // starting from rest would click at every change.
        if (i % 32 == 0) {
            Filter next = Filter::bandPass(hertzAt(secondsAt(int(i))), q);
            band = next.withStateOf(band);
        }
        wave[i] = band(wave[i]);
    }
    return wave;
}

/// A sum of unrelated partials, as struck metal rings.
Wave clang(float seconds, float baseHertz, float ringing, std::uint64_t seed) {
    Noise noise{seed};
    const float ratios[] = {1, 2.76f, 5.4f, 8.93f};
    Wave wave(std::size_t(samplesFor(seconds)), 0.f);
    for (const float ratio : ratios) {
        // Each partial is detuned by up to 3% so that variants differ. Higher ones are quieter and
        // die sooner: with a ringing of 0.1 s, the partial at 2.76 has a level of 0.36 and fades
        // over 0.036 s.
        const float hertz = baseHertz * ratio * noise.range(0.97f, 1.03f);
        const float phase = noise.range(0, 1);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const float t = secondsAt(int(i));
            wave[i] += std::sin(2 * pi * (hertz * t + phase)) * decay(t, ringing / ratio) / ratio;
        }
    }
    return wave;
}

/// A low knock whose pitch falls, as a body hits something.
Wave thud(float seconds, float fromHertz, float toHertz, float ringing) {
    Wave wave(std::size_t(samplesFor(seconds)));
    Oscillator body;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The pitch closes in on its target with a time constant of 0.03 s: from 160 to 45 Hz, it
        // is at about 87 Hz after 0.03 s. The last factor starts at 0 and rises within a few
        // milliseconds, which avoids a click.
        wave[i] = body.sine(toHertz + (fromHertz - toHertz) * decay(t, 0.03f)) * decay(t, ringing) *
                  (1 - decay(t, 0.001f));
    }
    return wave;
}

void shapeBy(Wave& wave, const std::function<float(float)>& level) {
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= level(secondsAt(int(i)));
}

// Loops. Every rate of change in them is a whole number of turns in the loop's length.

Wave wind() {
    constexpr float length = 6;
    Wave low = filtered(noiseOf(length, 21), Filter::lowPass(350, 0.9f), true);
    Wave whistle = filtered(noiseOf(length, 22), Filter::bandPass(900, 2.5f), true);
    Wave wave(low.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // One and three turns fit the loop, so the gusts join up. The gust stays between 0.3 and
        // 1, and the whistle is multiplied by it twice: at a gust of 0.5 it drops to a quarter
        // while the low wind drops to half.
        const float turn = 2 * pi * secondsAt(int(i)) / length;
        const float gust = 0.65f + 0.25f * std::sin(turn) + 0.1f * std::sin(3 * turn + 1);
        wave[i] = gust * (low[i] + 0.6f * whistle[i] * gust);
    }
    return wave;
}

Wave rain() {
    constexpr float length = 4;
    Wave wave = filtered(filtered(noiseOf(length, 31), Filter::highPass(900), true),
                         Filter::lowPass(7000), true);
    for (float& value : wave) value *= 0.35f;
    Noise drops{32};
    for (int i = 0; i < 900; ++i) {
        // A drop may start near the end and run past it. mix then lengthens the wave, and the wrap
        // below folds the overhang onto the start, so no drop is cut at the seam.
        const int at = int(drops.range(0, 1) * float(wave.size() - 1));
        const float hertz = drops.range(1800, 5000), loudness = drops.range(0.1f, 0.6f);
        Wave drop(std::size_t(samplesFor(0.02f)));
        for (std::size_t j = 0; j < drop.size(); ++j) {
            const float t = secondsAt(int(j));
            drop[j] = loudness * std::sin(2 * pi * hertz * t) * decay(t, 0.003f);
        }
        mix(wave, drop, at);
    }
    wrap(wave, samplesFor(length));
    return wave;
}

/// A wail that rises and falls every two seconds.
Wave siren() {
    // The pitch swings between 600 and 1300 Hz. Over 4 s the middle pitch makes 3800 whole turns
    // and the wail two, so changing one of these numbers means checking that both still come out
    // whole.
    constexpr float length = 4, middle = 950, swing = 350, period = 2;
    Wave wave(std::size_t(samplesFor(length)));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsAt(int(i));
        // The phase is the integral of the frequency, so it comes round exactly.
        const double turns = middle * t - swing * period / (2 * pi) * std::cos(2 * pi * t / period);
        wave[i] = float(std::sin(2 * pi * turns) + 0.3 * std::sin(6 * pi * turns));
    }
    return filtered(std::move(wave), Filter::lowPass(3000), true);
}

/// Tyres sliding: a squeal that trembles, over a hiss.
Wave brake() {
    constexpr float length = 2, squeal = 2200;
    Wave hiss = filtered(noiseOf(length, 41), Filter::bandPass(2600, 3), true);
    Wave wave(hiss.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsAt(int(i));
        // The squeal wavers by 1%, between 2178 and 2222 Hz, three times a second. In 2 s that is
        // 4400 turns of the squeal, 6 of the waver and 26 of the tremble below, all whole.
        const double turns = squeal * t - squeal * 0.01 / (2 * pi * 3) * std::cos(2 * pi * 3 * t);
        const float tremble = 0.75f + 0.25f * float(std::sin(2 * pi * 13 * t));
        wave[i] = tremble * float(std::sin(2 * pi * turns) + 0.2 * std::sin(4 * pi * turns)) +
                  1.5f * hiss[i];
    }
    return wave;
}

Wave nitroLoop() {
    constexpr float length = 2;
    Wave hiss = filtered(noiseOf(length, 51), Filter::bandPass(3200, 0.8f), true);
    Wave roar = filtered(noiseOf(length, 52), Filter::lowPass(180), true);
    Wave wave(hiss.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = secondsAt(int(i));
        const float flutter = 0.85f + 0.15f * float(std::sin(2 * pi * 7 * t));
        // The roar is raised because a low-pass at 180 Hz leaves little of the noise's energy. The
        // steady whine stays outside the flutter and makes 3600 whole turns in the loop.
        wave[i] = flutter * (hiss[i] + 2.5f * roar[i]) + 0.08f * float(std::sin(2 * pi * 1800 * t));
    }
    return wave;
}

// Played once.

Wave nitroStart() {
    constexpr float length = 0.9f;
    Wave wave = sweep(
        length, [](float t) { return 400 + 3200 * std::min(1.f, t / 0.5f); }, 1.2f, 53);
    // The release takes the last 0.4 s, so the sound begins to fade at 0.5 s, just as the sweep
    // reaches its top of 3600 Hz.
    shapeBy(wave, [](float t) { return envelope(t, 0.03f, 0.4f, length); });
    mix(wave, thud(0.4f, 120, 55, 0.12f), 0, 0.8f);
    return wave;
}

Wave nitroEnd() {
    constexpr float length = 0.7f;
    Wave wave = sweep(
        length, [](float t) { return 300 + 2700 * decay(t, 0.2f); }, 1.2f, 54);
    shapeBy(wave, [](float t) { return decay(t, 0.2f) * (1 - decay(t, 0.005f)); });
    // The later pop ends at 0.36 s, well inside the 0.7 s, so mixing it in doesn't lengthen the
    // wave.
    for (const float at : {0.12f, 0.3f}) {
        Wave pop = filtered(noiseOf(0.06f, 55), Filter::lowPass(1200), false);
        shapeBy(pop, [](float t) { return decay(t, 0.01f); });
        mix(wave, pop, samplesFor(at), 0.9f);
    }
    return wave;
}

Wave thunder(std::uint64_t seed) {
    Noise noise{seed};
    constexpr float length = 6;
    Wave crack = filtered(noiseOf(0.6f, seed + 1), Filter::highPass(1200), false);
    shapeBy(crack, [](float t) { return decay(t, 0.12f) * (1 - decay(t, 0.01f)); });
    // Brown noise, deep and slow, swelling a few times as the sound comes back from far away.
    Wave rumble = noiseOf(length, seed + 2);
    float level = 0;
    // A leaky running sum: each step keeps 99.5% of the level, which favours low frequencies yet
    // stops the sum from wandering off.
    for (float& value : rumble) value = level = 0.995f * level + 0.05f * value;
    rumble = filtered(std::move(rumble), Filter::lowPass(220), false);
    struct Swell {
        float at, width, height;
    };
    std::vector<Swell> swells;
    for (int i = 0; i < 4; ++i) {
        // Values in braces are drawn from left to right, so place, width and height take the noise
        // in a fixed order. Centres lie between 0.2 and 3.6 s.
        swells.push_back(
            {noise.range(0.2f, length * 0.6f), noise.range(0.3f, 1.2f), noise.range(0.4f, 1)});
    }
    // Each swell is a bell curve that falls to 37% one width from its centre. They add to a base
    // that dies away slowly, so there is some rumble between them.
    shapeBy(rumble, [&](float t) {
        float sum = 0.3f * decay(t, 2);
        for (const Swell& s : swells)
            sum += s.height * std::exp(-std::pow((t - s.at) / s.width, 2));
        return sum * (1 - decay(t, 0.05f));
    });
    // How far the swells overlap changes the rumble's level, so it is brought to 1 before the
    // crack is laid over it.
    normalize(rumble, 1);
    mix(rumble, crack, samplesFor(noise.range(0, 0.1f)), noise.range(0.5f, 0.9f));
    fadeEdges(rumble, 0, 1);
    return rumble;
}

Wave hit(std::uint64_t seed) {
    Noise noise{seed};
    Wave wave = thud(0.35f, 140, noise.range(45, 65), 0.07f);
    Wave crunch = filtered(noiseOf(0.2f, seed + 1), Filter::bandPass(900, 1.2f), false);
    shapeBy(crunch, [](float t) { return decay(t, 0.04f); });
    mix(wave, crunch, 0, 1.5f);
    // The clang is as long as the thud and the crunch is shorter, so the hit stays at 0.35 s.
    mix(wave, clang(0.35f, noise.range(380, 520), 0.1f, seed + 2), 0, 0.25f);
    return wave;
}

Wave crash(std::uint64_t seed) {
    Noise noise{seed};
    constexpr float length = 1.8f;
    Wave wave = thud(0.6f, 160, 45, 0.15f);
    for (int i = 0; i < 5; ++i) {
        // The seeds start at seed + 10 to keep clear of the clang's and the scrape's, which are
        // seed + 2 and seed + 3.
        Wave crunch = filtered(noiseOf(0.4f, seed + 10 + i),
                               Filter::bandPass(noise.range(500, 1500), 1), false);
        shapeBy(crunch, [](float t) { return decay(t, 0.06f); });
        mix(wave, crunch, samplesFor(noise.range(0, 0.35f)), noise.range(1, 2));
    }
    mix(wave, clang(1.2f, noise.range(250, 400), 0.35f, seed + 2), samplesFor(0.02f), 0.5f);
    Wave scrape = filtered(noiseOf(length, seed + 3), Filter::bandPass(1700, 2), false);
    shapeBy(scrape, [](float t) { return envelope(t, 0.15f, 1.2f, length) * 0.6f; });
    // The scrape is the longest layer and brings the wave to its full 1.8 s, so it has to be in
    // before the edges are faded.
    mix(wave, scrape);
    for (int i = 0; i < 40; ++i) {
        const float hertz = noise.range(3000, 7000);
        Wave glass(std::size_t(samplesFor(0.05f)));
        for (std::size_t j = 0; j < glass.size(); ++j) {
            const float t = secondsAt(int(j));
            glass[j] = std::sin(2 * pi * hertz * t) * decay(t, 0.008f);
        }
        mix(wave, glass, samplesFor(noise.range(0.05f, 0.9f)), noise.range(0.1f, 0.4f));
    }
    // Many layers pile up at random moments. Squashing the sum to at most about 1.1 keeps one
    // chance spike from setting the peak and leaving the rest faint.
    saturate(wave, 1.5f);
    fadeEdges(wave, 0, 0.3f);
    return wave;
}

/// A vehicle rushing past close by, its hum falling as it goes.
Wave nearPass(std::uint64_t seed) {
    Noise noise{seed};
    constexpr float length = 0.9f, passing = 0.35f;
    const float hum = noise.range(90, 130);
    // Goes smoothly from 0 to 1 and is 0.5 at the moment of passing. It drives both the rush of
    // air, from 1900 down to 500 Hz, and the hum, from 1.15 to 0.85 of its pitch.
    const auto past = [](float t) { return 1 / (1 + std::exp(-(t - passing) * 18)); };
    Wave wave = sweep(
        length, [&](float t) { return 1900 - 1400 * past(t); }, 1.5f, seed);
    Oscillator engine;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        const float shift = 1.15f - 0.3f * past(t);  // coming, then going
        wave[i] = wave[i] + 0.35f * engine.saw(hum * shift);
        // Loudest at the moment of passing and about 2% of that at the start, so no separate fade
        // is needed.
        wave[i] *= std::exp(-std::pow((t - passing) / 0.18f, 2));
    }
    return filtered(std::move(wave), Filter::lowPass(5000), false);
}

/// Notes played together on reeds that buzz, held for `seconds`.
Wave horn(std::initializer_list<float> hertz, float seconds, float drive) {
    Wave wave(std::size_t(samplesFor(seconds)), 0.f);
    for (const float each : hertz) {
        Oscillator reed;
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] += reed.saw(each);
    }
    wave = filtered(std::move(wave), Filter::bandPass(900, 0.7f), false);
    // Three reeds add up to more than one, so levelling first makes the drive act alike on one
    // note or a chord. The envelope comes after the drive, which would otherwise flatten the
    // fades.
    normalize(wave, 1);
    saturate(wave, drive);
    shapeBy(wave, [seconds](float t) { return envelope(t, 0.012f, 0.05f, seconds); });
    return wave;
}

Wave printedLetter() {
    Wave wave = filtered(noiseOf(0.06f, 61), Filter::bandPass(3200, 2), false);
    shapeBy(wave, [](float t) { return decay(t, 0.004f); });
    mix(wave, thud(0.06f, 420, 300, 0.01f), 0, 0.5f);
    return wave;
}

/// The bike in the intro: idles, then pulls through four gears while a siren closes in.
Wave introRide() {
    // The idle and the four gears take 1.5 + 11.9 = 13.4 s. The 0.6 s left over holds top speed
    // and is what the closing fade covers.
    constexpr float length = 14, idle = 1.5f, shiftGap = 0.12f;
    const float gears[] = {2.2f, 2.7f, 3.2f, 3.8f};
    // Finds the gear by taking each one's seconds off the time in turn. Past the last gear it
    // returns false with a share of 1.
    const auto inGear = [&](float t, float& share) {
        t -= idle;
        for (const float gear : gears) {
            if (t < gear) {
                share = t / gear;
                return true;
            }
            t -= gear;
        }
        share = 1;
        return false;
    };
    const auto speed = [&](float t) {
        float share = 0;
        if (t < idle) return 0.45f;
        if (!inGear(t, share)) return 1.3f;
        // Speed climbs from 0.7 to 1.35 within each gear and drops back at the next, which is
        // heard as the shift.
        return 0.7f + 0.65f * share;
    };
    const auto throttle = [&](float t) {
        float share = 0;
        if (t < idle) return 0.1f;
        if (!inGear(t, share)) return 1.f;
        // The throttle shuts once the share passes 0.97, the last 3% of a gear: 66 ms of the first
        // and 114 ms of the fourth.
        return share * 4 > 4 - shiftGap ? 0.f : 1.f;
    };
    Wave wave = engineRun(revvingFour(), speed, throttle, length, 71);
    normalize(wave, 0.6f);
    // Whole sirens are added until they cover the ride, four of them for 14 s, and the surplus is
    // cut. As the siren loops cleanly, the joins aren't heard.
    Wave chase = siren();
    while (chase.size() < wave.size()) mix(chase, siren(), int(chase.size()));
    chase.resize(wave.size());
    // Silent for 4 s, then rising with the square of time: 0.11 at 9 s and 0.45 at the end, so the
    // siren seems to close in.
    shapeBy(chase, [](float t) { return 0.45f * std::pow(std::clamp((t - 4) / 10, 0.f, 1.f), 2); });
    mix(wave, chase);
    fadeEdges(wave, 0.3f, 0.6f);
    return wave;
}

void defineOnce(const char* path, float seconds, float peak, Wave (*make)()) {
    define(path, seconds, [make, peak] { return finish(make(), peak); });
}

template <std::size_t count>
void defineVariants(const char* const (&paths)[count], float seconds, float peak,
                    Wave (*make)(std::uint64_t), std::uint64_t seed) {
    // The array's size is deduced, so a path added to it gets a clip and the next seed.
    // Multiplying by 97 keeps the small offsets that the recipes add to a seed from reaching the
    // next variant's.
    for (const char* path : paths) {
        define(path, seconds, [make, peak, s = ++seed] { return finish(make(s * 97), peak); });
    }
}

}  // namespace

// The seconds repeat the lengths inside the recipes and must change with them, as define cuts or
// pads a wave that differs. For a loop, either would break the seam.
void defineRoadSounds() {
    defineOnce(sounds::wind, 6, 0.3f, wind);
    defineOnce(sounds::rain, 4, 0.15f, rain);
    defineOnce(sounds::siren, 4, 0.3f, siren);
    defineOnce(sounds::brake, 2, 0.2f, brake);
    defineOnce(sounds::nitroLoop, 2, 0.25f, nitroLoop);
    defineOnce(sounds::nitroStart, 0.9f, 0.35f, nitroStart);
    defineOnce(sounds::nitroEnd, 0.7f, 0.3f, nitroEnd);
    defineOnce(sounds::printedLetter, 0.06f, 0.3f, printedLetter);
    defineOnce(sounds::introRide, 14, 0.8f, introRide);
    defineVariants(sounds::thunder, 6, 0.7f, thunder, 80);
    defineVariants(sounds::hit, 0.35f, 0.6f, hit, 90);
    defineVariants(sounds::crash, 1.8f, 0.7f, crash, 95);
    defineVariants(sounds::nearPass, 0.9f, 0.6f, nearPass, 99);
    define(sounds::smallHorn, 0.3f, [] { return finish(horn({560}, 0.3f, 2), 0.4f); });
    define(sounds::mediumHorn, 0.55f, [] { return finish(horn({405, 510}, 0.55f, 2), 0.45f); });
    define(sounds::bigHorn, 0.9f, [] { return finish(horn({165, 208, 247}, 0.9f, 3), 0.5f); });
}

}  // namespace art
