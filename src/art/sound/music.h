#pragma once

#include <string>
#include <vector>

#include "art/sound/synth.h"

namespace art::synth {

/// A piece that loops: drums, a bass that follows the chords, a pad, and a tune.
///
/// Parts are written a bar to a string of 16 steps, and each part's bars repeat for as long as the
/// chords last. In the drums "x" is a hit, "X" a loud one, "g" a soft one and "o" an open hat. In
/// the bass and the tune a digit or a letter ("a" is 10) is a step of the scale, "-" holds the note
/// and "." rests; the bass counts from the bar's chord, the tune from the key.
struct Song {
    float bpm;
    int key;                  // MIDI note of the scale's first step
    std::vector<int> scale;   // semitones above the key
    std::vector<int> chords;  // a step of the scale a bar
    std::vector<std::string> kick, snare, hats, bass, lead;

    bool squareLead = false;  // hollow and bright, rather than a saw's buzz
    float leadTone = 3500;    // Hz
    float leadEcho = 0.3f;    // the repeats' share
    float padLevel = 0.25f;
    float hatsLevel = 0.25f;
};

struct Stereo {
    Wave left, right;
};

/// The whole piece, a whole number of bars, its tails folded into its start.
Stereo play(const Song& song);

/// Seconds that the piece lasts before it comes round.
float lengthOf(const Song& song);

}  // namespace art::synth
