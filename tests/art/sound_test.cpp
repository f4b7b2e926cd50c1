/*
 * Synthesises the game's clips and measures the samples themselves, without playing them through
 * the mixer. Clips are registered by the fixture, made by path, and split into channels of numbers
 * that the helpers measure for loudness, smooth looping and brightness. The tests then compare
 * levels, or the share of the sound left after a filter.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/sound/sounds.h"
#include "art/sound/synth.h"
#include "support/engine_test.h"

namespace {

namespace sounds = art::sounds;
namespace synth = art::synth;
using audio::Samples;

class SynthClips : public EngineTest {
protected:
    SynthClips() { art::defineSounds(); }

    static Samples make(const std::string& path) { return audio::Clips::at(path).make(); }
};

/// One channel of a clip, as numbers from −1 to 1.
std::vector<float> channel(const Samples& samples, int which) {
    // Channels alternate in the data, so this starts at the wanted one and steps by their number.
    std::vector<float> values;
    for (std::size_t i = std::size_t(which); i < samples.data.size();
         i += std::size_t(samples.channels)) {
        values.push_back(float(samples.data[i]) / 32767.f);
    }
    return values;
}

/// Whether the step from the last sample round to the first is no bigger than the steps that
/// the sound takes anyway (all but the steepest thousandth of them).
bool wrapsSmoothly(const std::vector<float>& values) {
    // Needs at least two values; with fewer there is no step to compare with.
    std::vector<float> steps;
    for (std::size_t i = 1; i < values.size(); ++i) {
        steps.push_back(std::abs(values[i] - values[i - 1]));
    }
    // For one second at 44100 samples there are 44099 steps, and index 44054 leaves the 44
    // steepest above it. Leaving those out keeps a few sharp attacks from excusing a click at the
    // seam.
    const auto usual = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
    // Puts the step of that rank in its place without sorting the rest.
    std::nth_element(steps.begin(), usual, steps.end());
    return std::abs(values.front() - values.back()) <= *usual;
}

float rms(const std::vector<float>& values) {
    // Summed in double, as adding many small squares in float would lose precision.
    double sum = 0;
    for (const float value : values) sum += double(value) * value;
    return float(std::sqrt(sum / double(values.size())));
}

std::vector<std::string> loops() {
    // The list is kept by hand, so a new looping clip has to be added here to be checked. Engine
    // voices add their two loops below.
    std::vector<std::string> paths = {sounds::nitroLoop,    sounds::brake,       sounds::wind,
                                      sounds::rain,         sounds::siren,       sounds::carEngine,
                                      sounds::lorryEngine,  sounds::menuMusic,   sounds::caseMusic,
                                      sounds::raceMusic[0], sounds::raceMusic[1]};
    for (const char* voice : sounds::engineVoices) {
        paths.push_back(std::string("Sounds/Car/") + voice + "_off");
        paths.push_back(std::string("Sounds/Car/") + voice + "_on");
    }
    return paths;
}

TEST_F(SynthClips, EveryClipIsHeardAndNoneReachesFullScale) {
    const std::vector<std::string> paths = audio::Clips::paths();
    // Guards against an empty or half-filled register, with which the loop would pass unnoticed.
    EXPECT_GE(paths.size(), 60u);
    for (const std::string& path : paths) {
        const Samples clip = make(path);
        int peak = 0;
        for (const short value : clip.data) peak = std::max(peak, std::abs(int(value)));
        EXPECT_LT(peak, 32000) << path;
        EXPECT_GT(peak, 3000) << path;  // not silent
        // The length declared with the clip must match what is really made.
        EXPECT_NEAR(clip.seconds(), audio::Clips::at(path).seconds, 0.001f) << path;
    }
}

TEST_F(SynthClips, LoopsComeRoundWithoutAClick) {
    for (const std::string& path : loops()) {
        const Samples clip = make(path);
        for (int side = 0; side < clip.channels; ++side) {
            EXPECT_TRUE(wrapsSmoothly(channel(clip, side))) << path << " channel " << side;
        }
    }
    // What the check would catch: a tone cut off a quarter of the way through a period.
    std::vector<float> cut;
    // After 440 whole periods and a quarter the tone ends near 1 while it began at 0. That jump is
    // about sixteen times the tone's steepest step, roughly 0.063.
    for (int i = 0; i < 44100; ++i)
        cut.push_back(std::sin(2 * synth::pi * 440.25f * float(i) / 44100));
    EXPECT_FALSE(wrapsSmoothly(cut));
}

TEST_F(SynthClips, AnEngineUnderLoadIsLouderAndHarsherThanCoasting) {
    for (const char* voice : sounds::engineVoices) {
        const std::string engine = std::string("Sounds/Car/") + voice;
        // Takes a copy because the filter works in place. Dividing by the loudness before
        // filtering leaves the share above 1500 Hz, so the louder clip does not count as brighter
        // for being loud.
        const auto brightness = [](std::vector<float> values) {
            const float whole = rms(values);
            auto treble = synth::Filter::highPass(1500);
            treble.run(values);
            return rms(values) / whole;
        };
        const std::vector<float> coasting = channel(make(engine + "_off"), 0);
        const std::vector<float> underLoad = channel(make(engine + "_on"), 0);
        EXPECT_GT(rms(underLoad), rms(coasting)) << voice;
        EXPECT_GT(brightness(underLoad), brightness(coasting)) << voice;
    }
}

TEST_F(SynthClips, MusicHasBassDrumsAndATune) {
    for (const char* path :
         {sounds::menuMusic, sounds::caseMusic, sounds::raceMusic[0], sounds::raceMusic[1]}) {
        const std::vector<float> music = channel(make(path), 0);
        // Each band filters a fresh copy of the music. The result is a share of its rms: 0.25
        // means a quarter of the amplitude, or a sixteenth of the power.
        const auto band = [&](synth::Filter filter) {
            std::vector<float> part = music;
            filter.run(part);
            return rms(part) / rms(music);
        };
        EXPECT_GT(band(synth::Filter::lowPass(120)), 0.25f) << path;        // bass and kick
        EXPECT_GT(band(synth::Filter::bandPass(900, 0.7f)), 0.1f) << path;  // the tune
        EXPECT_GT(band(synth::Filter::highPass(7000)), 0.01f) << path;      // the hats
    }
}

}  // namespace
