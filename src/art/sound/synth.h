#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/random.h"

/// The pieces that every sound of the game is made from: oscillators, noise, envelopes, filters,
/// and the finishing that turns a wave into samples that never clip.
namespace art::synth {

inline constexpr int rate = 44100;
inline constexpr float pi = 3.14159265f;

/// Sound in the making, one float a sample, full scale at ±1.
using Wave = std::vector<float>;

inline int samplesFor(float seconds) {
    return int(seconds * float(rate) + 0.5f);
}
inline float secondsAt(int sample) {
    return float(sample) / float(rate);
}

/// White noise from −1 to 1, the same for the same seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : generator(seed) {}
    float white() { return generator.range(-1.f, 1.f); }
    /// Both ends included.
    float range(float low, float high) { return generator.range(low, high); }

private:
    engine::RandomGenerator generator;
};

/// A phase that turns at a given frequency. Saw and square are smoothed at their jumps so that
/// high notes do not alias into whistles.
class Oscillator {
public:
    explicit Oscillator(double startPhase = 0) : phase(startPhase) {}

    float sine(float hertz);
    float saw(float hertz);
    /// `width` is the share of the period spent high.
    float square(float hertz, float width = 0.5f);
    float triangle(float hertz);

private:
    double advance(float hertz);

    double phase;  // turns, 0 to 1
    double step = 0;
};

/// A two-pole filter.
class Filter {
public:
    static Filter lowPass(float hertz, float q = 0.707f);
    static Filter highPass(float hertz, float q = 0.707f);
    /// Unity gain at its centre.
    static Filter bandPass(float hertz, float q);

    /// This filter, taking over where `running` has got to, so that a change of shape is smooth.
    Filter withStateOf(const Filter& running) const;

    float operator()(float in);
    void run(Wave& wave);
    /// For a loop: filters as if the wave went round once before, so that the end flows into the
    /// start.
    void runLooped(Wave& wave);

private:
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// 1 falling to 1/e after `seconds`.
float decay(float time, float seconds);
/// Rises over `attack`, holds, and falls over `release` to 0 at `length`; all in seconds.
float envelope(float time, float attack, float release, float length);
/// Equal-tempered: 69 is 440 Hz.
float noteHertz(float midiNote);

/// Adds `part` into `into` from sample `at`, growing `into` as needed.
void mix(Wave& into, const Wave& part, int at = 0, float gain = 1);
/// Folds what lies past `length` back onto the start, so that tails ring on across the loop.
void wrap(Wave& wave, int length);
/// Rounds off the loud parts as an overdriven amplifier would; full scale stays full scale.
void saturate(Wave& wave, float drive);
/// Brings the loudest sample to `peak`.
void normalize(Wave& wave, float peak);
void fadeEdges(Wave& wave, float inSeconds, float outSeconds);
/// A delay line whose repeats fall by `feedback`; `looped` wraps the repeats into the start.
void echo(Wave& wave, float delaySeconds, float feedback, float wet, bool looped);

/// The finished clip, its loudest sample at `peak` of full scale.
engine::audio::Samples finish(Wave wave, float peak);
engine::audio::Samples finish(Wave left, Wave right, float peak);

/// Registers a clip, made only when it is first needed, and cut or padded to `seconds`.
void define(std::string path, float seconds, std::function<engine::audio::Samples()> make);

}  // namespace art::synth
