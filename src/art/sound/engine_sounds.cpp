#include <string>

#include "art/sound/engine_voice.h"
#include "art/sound/sound_sets.h"
#include "art/sound/sounds.h"

namespace art {
namespace {

using namespace synth;

constexpr float loopSeconds = 2;  // every cycle rate below is a whole number of cycles in it
constexpr float bikePeak = 0.5f;  // heard at most at half, with the music and the nitro on top

/// The four voices of the bikes, by their names in the bike definitions.
struct Voiced {
    const char* name;
    EngineVoice voice;
};

const Voiced bikeVoices[] = {
    // A small two-stroke: fires every turn, buzzy and nasal.
    {"scooter",
     {.cycleHertz = 105,
      .firings = {0},
      .ringHertz = 900,
      .ringDecay = 0.0035f,
      .edgeHertz = 2300,
      .edgeDecay = 0.0015f,
      .edge = 0.6f,
      .breath = 0.35f,
      .unevenness = 0.12f,
      .tone = 3500,
      .drive = 2.5f}},
    // One big cylinder: a deep thump with gaps between.
    {"single",
     {.cycleHertz = 33,
      .firings = {0},
      .ringHertz = 140,
      .ringDecay = 0.014f,
      .edgeHertz = 620,
      .edgeDecay = 0.004f,
      .edge = 0.5f,
      .breath = 0.25f,
      .unevenness = 0.1f,
      .tone = 1800,
      .drive = 1.8f}},
    // A V-twin's uneven beat: two firings close together, then a gap.
    {"twin",
     {.cycleHertz = 38,
      .firings = {0, 0.5625f},
      .ringHertz = 115,
      .ringDecay = 0.011f,
      .edgeHertz = 480,
      .edgeDecay = 0.005f,
      .edge = 0.45f,
      .breath = 0.2f,
      .unevenness = 0.08f,
      .tone = 2200,
      .drive = 2}},
    // An inline four: four even firings a cycle, smooth and high.
    {"four", inlineFour()},
};

// The traffic's engines, heard from the vehicles as they pass.
const EngineVoice carVoice{.cycleHertz = 24,
                           .firings = {0, 0.25f, 0.5f, 0.75f},
                           .ringHertz = 180,
                           .ringDecay = 0.006f,
                           .edgeHertz = 700,
                           .edgeDecay = 0.002f,
                           .edge = 0.2f,
                           .breath = 0.15f,
                           .unevenness = 0.06f,
                           .tone = 900,
                           .drive = 1.5f};
const EngineVoice lorryVoice{.cycleHertz = 14,
                             .firings = {0, 1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f},
                             .ringHertz = 95,
                             .ringDecay = 0.008f,
                             .edgeHertz = 1300,
                             .edgeDecay = 0.0015f,
                             .edge = 0.6f,
                             .breath = 0.4f,
                             .unevenness = 0.15f,
                             .tone = 1400,
                             .drive = 2};

void defineLoop(std::string path, const EngineVoice& voice, bool underLoad, float peak,
                std::uint64_t seed) {
    define(std::move(path), loopSeconds, [voice, underLoad, peak, seed] {
        return finish(engineLoop(voice, underLoad, loopSeconds, seed), peak);
    });
}

}  // namespace

void defineEngineSounds() {
    std::uint64_t seed = 100;
    for (const auto& [name, voice] : bikeVoices) {
        defineLoop(std::string("Sounds/Car/") + name + "_off", voice, false, bikePeak * 0.8f,
                   ++seed);
        defineLoop(std::string("Sounds/Car/") + name + "_on", voice, true, bikePeak, ++seed);
    }
    defineLoop(sounds::carEngine, carVoice, true, 0.35f, ++seed);
    defineLoop(sounds::lorryEngine, lorryVoice, true, 0.4f, ++seed);
}

}  // namespace art
