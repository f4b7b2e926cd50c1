#pragma once

#include <functional>
#include <vector>

#include "art/sound/synth.h"

namespace art::synth {

/// How an engine sounds: each firing is a knock that rings in the exhaust, and the firings come
/// round at the engine's speed. The clip's pitch is its middle revs; a source's pitch moves it.
struct EngineVoice {
    float cycleHertz;            // whole working cycles a second
    std::vector<float> firings;  // where in a cycle the cylinders fire, 0 to 1
    float ringHertz, ringDecay;  // the exhaust's main resonance; seconds
    float edgeHertz, edgeDecay;  // a higher one that gives the rasp
    float edge = 0.4f;           // its share
    float breath = 0.2f;         // share of noise in each knock
    float unevenness = 0.1f;     // how much one firing differs from the next
    float tone = 3000;           // Hz above which it grows dark
    float drive = 2;             // overdrive of the exhaust note
};

/// An inline four: four even firings a cycle, smooth and high. The sport bikes' voice.
const EngineVoice& inlineFour();
/// An inline four pulling hard through its gears: the intro's bike, and a bike won in a case.
const EngineVoice& revvingFour();

/// A loop of whole cycles that wraps without a click. Under load it is louder and harsher;
/// coasting, it is darker, softer and burbles.
Wave engineLoop(const EngineVoice& voice, bool underLoad, float seconds, std::uint64_t seed);

/// An engine whose speed follows `speedAt` (a factor on its own revs, by seconds) with the
/// throttle `throttleAt` (0 to 1), for `seconds`.
Wave engineRun(const EngineVoice& voice, const std::function<float(float)>& speedAt,
               const std::function<float(float)>& throttleAt, float seconds, std::uint64_t seed);

}  // namespace art::synth
