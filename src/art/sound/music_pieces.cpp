/*
 * Writes four looping pieces as step strings and registers each one as a clip. The song functions
 * return plain data and make no sound. defineSong works out the length straight away but leaves
 * play and finish to a closure that runs when the clip's samples are wanted. The chords set how
 * many bars a piece has, so a part with fewer bars comes round several times within it.
 */
#include "art/sound/music.h"
#include "art/sound/sound_sets.h"
#include "art/sound/sounds.h"

namespace art {
namespace {

using namespace synth;

const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10}, major{0, 2, 4, 5, 7, 9, 11};

/// Unhurried, for looking round the garage.
Song menu() {
    return {
        .bpm = 100,
        .key = 57,
        .scale = minor,
        .chords = {0, 5, 2, 6, 0, 5, 2, 6},
        .kick = {"x.....x...x....."},
        .snare = {"....x.......x...", "....x.......x..g"},
        .hats = {"g.x.g.x.g.x.g.xo"},
        .bass = {"0.-0..7.0.-4..7."},
        .lead = {"4---2-0-2---4-5-", "7-----5-4---2---", "4---2-0-2---4-7-", "6-----5-4-------",
                 "9---7-6-4---2-4-", "5-----4-2---0---", "4-2-4-5-7---9-7-", "6---5---4-------"},
        .leadTone = 2500,
        .padLevel = 0.35f,
        .hatsLevel = 0.2f};
}

/// Bright and bouncing, while the prize strip spins.
Song cases() {
    // In the tune "b" and "c" are steps 11 and 12, as digits stop at 9.
    return {
        .bpm = 124,
        .key = 60,
        .scale = major,
        .chords = {0, 4, 5, 3, 0, 4, 5, 3},
        .kick = {"x...x...x...x..."},
        .snare = {"....x.......x...", "....x.......x..x"},
        .hats = {"..x...x...x...x."},
        .bass = {"0...0.7.0...0.7."},
        .lead = {"0.2.4.2.7.4.2.4.", "4.6.8.6.b.8.6.4.", "5.7.9.7.c.9.7.5.", "3.5.7.5.a.7.5.3.",
                 "7---9-7-4---2---", "6---8-6-4---6---", "7---9-a-9---7---", "5-4-3-2-0-------"},
        .squareLead = true,
        .leadTone = 5000,
        .leadEcho = 0.25f,
        .padLevel = 0.2f};
}

/// Fast and hard, for the open road.
Song redline() {
    // Sixteen chords make sixteen bars, so the tune's eight bars play twice and the snare's four,
    // with their closing fill, four times.
    return {
        .bpm = 140,
        .key = 52,
        .scale = minor,
        .chords = {0, 0, 5, 6, 0, 0, 5, 6, 0, 0, 5, 6, 0, 0, 5, 6},
        .kick = {"x...x...x...x...", "x...x...x...x.x."},
        .snare = {"....X.......X...", "....X.......X...", "....X.......X...", "....X.....x.xXXX"},
        .hats = {"x.x.x.x.x.x.x.xo"},
        .bass = {"0.7.0.7.0.7.0.7."},
        .lead = {"0-0-3-0-4-3-0---", "0-0-3-0-7---6---", "5-5-7-5-8-7-5---", "6-6-8-6-9---8---",
                 "7---6-4-3-4-3-0-", "7---6-4-7---9---", "8---7-5-4-5-7---", "9---8-6-b-9-8-6-"},
        .leadTone = 4000,
        .leadEcho = 0.2f,
        .padLevel = 0.2f,
        .hatsLevel = 0.3f};
}

/// Wide and echoing, for riding through the night.
Song nightRun() {
    // The tune has a bar for each of the sixteen chords, so it isn't repeated within the loop:
    // three bars rest, and two notes at the end of the fourth lead in.
    return {
        .bpm = 128,
        .key = 50,
        .scale = minor,
        .chords = {0, 5, 2, 6, 0, 5, 2, 6, 0, 5, 2, 6, 0, 5, 2, 6},
        .kick = {"x...x...x...x..."},
        .snare = {"....X.......X...", "....X.......X...", "....X.......X...", "....X.......X.xx"},
        .hats = {"..x...x...x...x."},
        .bass = {"0.0.0.0.0.0.0.0.", "0.0.0.0.0.0.4.7."},
        .lead = {"................", "................", "................", "............4-5-",
                 "4-------2---0---", "5-------4---2---", "4---2---4---6---", "5-------4-------",
                 "7---6---4---2---", "8-------7---5---", "9---8---7---6---", "7-----------4-5-",
                 "4-------2---0---", "5-------4---2---", "4---2---4---6---", "5---------------"},
        .leadTone = 2800,
        .leadEcho = 0.45f,
        .padLevel = 0.45f};
}

void defineSong(const char* path, Song song, float peak) {
    // The closure outlives this call, so it holds its own copy of the song. Whatever length play
    // returns, define cuts or pads it to lengthOf.
    define(path, lengthOf(song), [song, peak] {
        Stereo piece = play(song);
        return finish(std::move(piece.left), std::move(piece.right), peak);
    });
}

}  // namespace

void defineMusic() {
    // The race's music leaves room for the engine and the nitro above it.
    defineSong(sounds::menuMusic, menu(), 0.5f);
    defineSong(sounds::caseMusic, cases(), 0.5f);
    // A peak of 0.28 against 0.5 is about 5 dB quieter. The order has to match raceMusic's paths,
    // redline first.
    defineSong(sounds::raceMusic[0], redline(), 0.28f);
    defineSong(sounds::raceMusic[1], nightRun(), 0.28f);
}

}  // namespace art
