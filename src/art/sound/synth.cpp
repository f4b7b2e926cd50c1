/*
 * Provides the building blocks of the sounds: oscillators, filters, envelopes, ways of combining
 * and shaping waves, and the last step to 16-bit samples. Oscillators and filters carry state from
 * sample to sample, so one object serves one continuous voice. Waves are floats that may exceed 1
 * while layers are mixed; finish scales them to a peak and converts them. define wraps the maker
 * of a clip so that its samples fit the declared length exactly.
 */
#include "art/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace art::synth {
namespace {

/// The correction that rounds off a jump of 2 at phase 0, spread over one step either side.
double smoothJump(double phase, double step) {
    // Runs from -1 at phase 0 to 0 one step later, and from 0 up to 1 just before the wrap. Taken
    // from a saw, it makes both sides of the jump meet at 0, which tames the harsh aliasing of a
    // sudden edge.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

std::int16_t toSample(float value) {
    // Clamped first, since a value beyond the 16-bit range would not survive the conversion.
    return std::int16_t(std::lround(std::clamp(value, -1.f, 1.f) * 32767.f));
}

float loudest(const Wave& wave) {
    float top = 0;
    for (const float value : wave) top = std::max(top, std::abs(value));
    return top;
}

}  // namespace

double Oscillator::advance(float hertz) {
    // The phase from before the step is returned, so a new oscillator's first sample uses its
    // starting phase. Holding the step to 0.5 keeps smoothJump's two stretches from overlapping.
    const double now = phase;
    step = std::clamp(double(hertz) / rate, 1e-9, 0.5);
    phase += double(hertz) / rate;
    phase -= std::floor(phase);
    return now;
}

float Oscillator::sine(float hertz) {
    return float(std::sin(2 * double(pi) * advance(hertz)));
}

float Oscillator::saw(float hertz) {
    const double t = advance(hertz);
    return float(2 * t - 1 - smoothJump(t, step));
}

float Oscillator::square(float hertz, float width) {
    const double t = advance(hertz);
    // The phase counted from the falling edge: with a width of 0.25 it is 0 at t = 0.25. That lets
    // the same correction serve the drop, with its sign turned.
    const double fall = std::fmod(t + 1 - width, 1.0);
    return float((t < width ? 1 : -1) + smoothJump(t, step) - smoothJump(fall, step));
}

float Oscillator::triangle(float hertz) {
    const double t = advance(hertz);
    // Has corners but no jumps, so it goes without the correction.
    return float(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
}

namespace {

struct Shape {
    float w0, alpha, cosine;
};

Shape shapeOf(float hertz, float q) {
    // Keeping the pitch below half the sample rate keeps the sine, and so alpha, above 0, which
    // the filters need to stay stable. A larger q narrows the band; it must not be 0.
    const float w0 = 2 * pi * std::clamp(hertz, 1.f, 0.45f * rate) / float(rate);
    return {w0, std::sin(w0) / (2 * q), std::cos(w0)};
}

}  // namespace

Filter Filter::lowPass(float hertz, float q) {
    const Shape s = shapeOf(hertz, q);
    const float a0 = 1 + s.alpha;
    Filter f;
    // The b values add up to 1 + a1 + a2, so a steady level passes unchanged. The three kinds of
    // filter share their a values and differ in b alone.
    f.b0 = (1 - s.cosine) / 2 / a0;
    f.b1 = (1 - s.cosine) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * s.cosine / a0;
    f.a2 = (1 - s.alpha) / a0;
    return f;
}

Filter Filter::highPass(float hertz, float q) {
    const Shape s = shapeOf(hertz, q);
    const float a0 = 1 + s.alpha;
    Filter f;
    f.b0 = (1 + s.cosine) / 2 / a0;
    f.b1 = -(1 + s.cosine) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * s.cosine / a0;
    f.a2 = (1 - s.alpha) / a0;
    return f;
}

Filter Filter::bandPass(float hertz, float q) {
    const Shape s = shapeOf(hertz, q);
    const float a0 = 1 + s.alpha;
    Filter f;
    // The b values add up to 0, which blocks a steady level, while the centre passes at full
    // strength.
    f.b0 = s.alpha / a0;
    f.b1 = 0;
    f.b2 = -s.alpha / a0;
    f.a1 = -2 * s.cosine / a0;
    f.a2 = (1 - s.alpha) / a0;
    return f;
}

Filter Filter::withStateOf(const Filter& running) const {
    Filter next = *this;
    next.x1 = running.x1;
    next.x2 = running.x2;
    next.y1 = running.y1;
    next.y2 = running.y2;
    return next;
}

float Filter::operator()(float in) {
    const float out = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values move along before the newest are stored; the other order would lose them.
    x2 = x1;
    x1 = in;
    y2 = y1;
    y1 = out;
    return out;
}

void Filter::run(Wave& wave) {
    for (float& value : wave) value = (*this)(value);
}

void Filter::runLooped(Wave& wave) {
    // The first pass throws its output away and serves to fill the filter's memory, so the start
    // is then filtered as if the end had just played.
    for (const float value : wave) (*this)(value);
    run(wave);
}

float decay(float time, float seconds) {
    return time < 0 ? 0 : std::exp(-time / seconds);
}

float envelope(float time, float attack, float release, float length) {
    // Rise and fall are multiplied, so a note too short for both never reaches 1: with an attack,
    // release and length of 0.1 s it peaks at 0.25.
    if (time < 0 || time >= length) return 0;
    const float rise = attack > 0 ? std::min(1.f, time / attack) : 1.f;
    const float fall = release > 0 ? std::min(1.f, (length - time) / release) : 1.f;
    return rise * fall;
}

float noteHertz(float midiNote) {
    return 440.f * std::exp2((midiNote - 69) / 12);
}

void mix(Wave& into, const Wave& part, int at, float gain) {
    if (at < 0) return;
    // Grows to fit the part, so a late layer lengthens the sound instead of being cut.
    if (into.size() < std::size_t(at) + part.size()) into.resize(std::size_t(at) + part.size());
    for (std::size_t i = 0; i < part.size(); ++i) into[std::size_t(at) + i] += gain * part[i];
}

void wrap(Wave& wave, int length) {
    Wave folded(std::size_t(length), 0.f);
    // With a length of 100, sample 103 is added to sample 3. A shorter wave is filled up with
    // silence. The length must be above 0.
    for (std::size_t i = 0; i < wave.size(); ++i) folded[i % std::size_t(length)] += wave[i];
    wave = std::move(folded);
}

void saturate(Wave& wave, float drive) {
    // Dividing by tanh(drive) maps an input of 1 back to 1, whatever the drive, which must not be
    // 0.
    const float scale = 1 / std::tanh(drive);
    for (float& value : wave) value = std::tanh(drive * value) * scale;
}

void normalize(Wave& wave, float peak) {
    const float top = loudest(wave);
    // Silence is left as it is, as there is no peak to divide by.
    if (top <= 0) return;
    for (float& value : wave) value *= peak / top;
}

void fadeEdges(Wave& wave, float inSeconds, float outSeconds) {
    const int size = int(wave.size());
    const int in = std::min(size, samplesFor(inSeconds));
    const int out = std::min(size, samplesFor(outSeconds));
    for (int i = 0; i < in; ++i) wave[std::size_t(i)] *= float(i) / float(in);
    for (int i = 0; i < out; ++i) wave[std::size_t(size - 1 - i)] *= float(i) / float(out);
}

void echo(Wave& wave, float delaySeconds, float feedback, float wet, bool looped) {
    const std::size_t delay = std::size_t(samplesFor(delaySeconds));
    const std::size_t size = wave.size();
    if (delay == 0 || size == 0) return;
    Wave line(size, 0.f);
    // Round a loop twice, so that the repeats of the end are already there at the start.
    const int rounds = looped ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < size; ++i) {
            // Near the start of a loop the delay reaches back round the end: with 1000 samples and
            // a delay of 300, sample 100 hears sample 800. The first round finds silence there,
            // the second the real tail.
            const float before = i >= delay ? line[i - delay] : looped ? line[size + i - delay] : 0;
            line[i] = wave[i] + feedback * before;
        }
    }
    for (std::size_t i = 0; i < size; ++i) {
        const float before = i >= delay ? line[i - delay] : looped ? line[size + i - delay] : 0;
        wave[i] += wet * before;
    }
}

engine::audio::Samples finish(Wave wave, float peak) {
    normalize(wave, peak);
    engine::audio::Samples samples{.rate = rate, .channels = 1};
    samples.data.reserve(wave.size());
    for (const float value : wave) samples.data.push_back(toSample(value));
    return samples;
}

engine::audio::Samples finish(Wave left, Wave right, float peak) {
    // One scale for both sides keeps the balance between them. The left side decides the number of
    // frames.
    const float top = std::max(loudest(left), loudest(right));
    const float scale = top > 0 ? peak / top : 1;
    right.resize(left.size(), 0.f);
    engine::audio::Samples samples{.rate = rate, .channels = 2};
    samples.data.reserve(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        samples.data.push_back(toSample(scale * left[i]));
        samples.data.push_back(toSample(scale * right[i]));
    }
    return samples;
}

void define(std::string path, float seconds, std::function<engine::audio::Samples()> make) {
    // The engine counts a clip's length by its declared seconds, so the samples keep to them.
    auto exact = [seconds, make = std::move(make)] {
        engine::audio::Samples samples = make();
        const std::size_t frames = std::size_t(std::lround(seconds * float(samples.rate)));
        const std::size_t kept = samples.data.size() / std::size_t(samples.channels);
        samples.data.resize(frames * std::size_t(samples.channels), 0);
        const std::size_t fade = std::size_t(samples.rate / 200);  // where a tail is cut off
        // Runs only if frames were cut. It goes backwards from the last frame, which becomes 0,
        // over 5 ms, so the cut doesn't click.
        for (std::size_t i = 0; kept > frames && i < fade && i < frames; ++i) {
            for (int channel = 0; channel < samples.channels; ++channel) {
                auto& value = samples.data[(frames - 1 - i) * std::size_t(samples.channels) +
                                           std::size_t(channel)];
                value = std::int16_t(float(value) * float(i) / float(fade));
            }
        }
        return samples;
    };
    engine::audio::Clips::define({std::move(path), seconds, std::move(exact)});
}

}  // namespace art::synth
