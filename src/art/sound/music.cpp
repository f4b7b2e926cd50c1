/*
 * Renders a Song, written as strings of step marks, into a stereo piece that can loop. Grid turns
 * the marks into notes with sample positions, and drums, bass, pad and lead each mix their part
 * into the same Stereo. Tails may run past the end until play wraps both sides to the grid's
 * length, and only then is the whole levelled and softly limited.
 */
#include "art/sound/music.h"

#include <cmath>

namespace art::synth {
namespace {

constexpr int stepsPerBar = 16;

/// A note of a part: when it starts and how long it lasts, in samples.
struct Note {
    int at, length;
    // Taken from the mark for every part, but the drums ignore it and read `mark` itself.
    int degree;
    char mark;
};

float loudestOf(const Wave& wave) {
    // Starts just above zero, so that play can divide by the result even when the piece is silent.
    float top = 1e-6f;
    for (const float value : wave) top = std::max(top, std::abs(value));
    return top;
}

// Digits give 0 to 9 and letters carry on from there, a as 10 up to z as 35; other marks give -1.
int degreeOf(char mark) {
    if (mark >= '0' && mark <= '9') return mark - '0';
    if (mark >= 'a' && mark <= 'z') return 10 + mark - 'a';
    return -1;
}

int semitones(const Song& song, int degree) {
    const int size = int(song.scale.size());
    // Rounds down for negative degrees too, where plain division would round towards zero and
    // leave a negative index. In a seven-note scale, degree 9 is note 2 an octave up, and -1 is
    // note 6 an octave down. The scale must not be empty.
    const int octave = degree >= 0 ? degree / size : (degree - size + 1) / size;
    return song.scale[std::size_t(degree - octave * size)] + 12 * octave;
}

class Grid {
public:
    explicit Grid(const Song& song)
        : bars(int(song.chords.size())), length(samplesFor(lengthOf(song))) {}

    int steps() const { return bars * stepsPerBar; }
    // Each step is worked out from the start, not by adding step lengths, so rounding never piles
    // up and the last step ends exactly at `length`.
    int at(int step) const { return int(std::llround(double(step) * length / steps())); }

    /// The notes and hits of a part, its bars repeated over the piece.
    std::vector<Note> notes(const std::vector<std::string>& part) const {
        std::vector<Note> found;
        if (part.empty()) return found;
        for (int step = 0; step < steps(); ++step) {
            const std::string& bar = part[std::size_t(step / stepsPerBar) % part.size()];
            // A bar needs at least 16 marks, since at() throws on a shorter one. Bars repeat in
            // turn: a two-bar part is heard four times in eight bars.
            const char mark = bar.at(std::size_t(step % stepsPerBar));
            // A dash stretches the latest note to the end of this step, across bar lines and rests
            // as well: "0--." is one note of three steps. Before the first note it does nothing.
            if (mark == '-' && !found.empty()) found.back().length = at(step + 1) - found.back().at;
            if (mark == '-' || mark == '.') continue;
            found.push_back({at(step), at(step + 1) - at(step), degreeOf(mark), mark});
        }
        return found;
    }

    int bars, length;
};

Wave kick(float loudness) {
    Wave wave(std::size_t(samplesFor(0.4f)));
    Oscillator body;
    Noise noise{7};
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // The pitch drops from 155 towards 45 Hz within a few hundredths of a second, which gives
        // the thump its punch.
        const float hertz = 45 + 110 * decay(t, 0.035f);
        wave[i] = loudness *
                  (body.sine(hertz) * decay(t, 0.2f) + 0.3f * noise.white() * decay(t, 0.002f));
    }
    return wave;
}

Wave snare(float loudness, std::uint64_t seed) {
    Wave wave(std::size_t(samplesFor(0.3f)));
    Oscillator skin;
    Noise noise{seed};
    auto wires = Filter::highPass(1500);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        wave[i] = loudness * (0.5f * skin.sine(190 - 30 * (1 - decay(t, 0.02f))) * decay(t, 0.05f) +
                              wires(noise.white()) * decay(t, 0.1f));
    }
    return wave;
}

Wave hat(bool open, float loudness, std::uint64_t seed) {
    Wave wave(std::size_t(samplesFor(open ? 0.35f : 0.08f)));
    Noise noise{seed};
    auto metal = Filter::highPass(7500, 1.2f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        wave[i] = loudness * metal(noise.white()) * decay(t, open ? 0.12f : 0.025f);
    }
    return wave;
}

Wave bassNote(float hertz, int length) {
    const int release = samplesFor(0.03f);
    Wave wave(std::size_t(length + release));
    Oscillator saw, sub;
    auto filter = Filter::lowPass(400);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        if (i % 32 == 0) filter = Filter::lowPass(180 + 1600 * decay(t, 0.09f), 1.4f);
        // The release is added after the written length, so a note keeps its full time and fades
        // under the start of the next.
        const float gate = envelope(t, 0.004f, 0.03f, secondsAt(length + release));
        wave[i] = gate * (filter(saw.saw(hertz)) * 0.7f + sub.sine(hertz) * 0.6f);
    }
    return wave;
}

Wave leadNote(const Song& song, float hertz, int length) {
    const int release = samplesFor(0.12f);
    Wave wave(std::size_t(length + release));
    Oscillator a, b, wobble;
    auto filter = Filter::lowPass(song.leadTone, 1.1f);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float t = secondsAt(int(i));
        // Vibrato grows over the first third of a second to 0.4% either way, about 1.8 Hz at 440,
        // so short notes stay steady.
        const float vibrato = 1 + 0.004f * std::min(1.f, t * 3) * wobble.sine(5.5f);
        const float f = hertz * vibrato;
        const float tone = song.squareLead ? a.square(f, 0.35f) + 0.5f * b.square(f * 1.005f)
                                           : a.saw(f) + 0.7f * b.saw(f * 1.007f);
        wave[i] = envelope(t, 0.008f, 0.1f, secondsAt(length + release)) * filter(tone) * 0.5f;
    }
    return wave;
}

/// The bar's chord held softly, a little wider on each side.
void pad(const Song& song, const Grid& grid, Stereo& into) {
    for (int bar = 0; bar < grid.bars; ++bar) {
        const int root = song.chords[std::size_t(bar)];
        const int at = grid.at(bar * stepsPerBar);
        // Measured between grid points, so one chord's length ends where the next begins, whatever
        // the rounding; the release overlaps it.
        const int length = grid.at((bar + 1) * stepsPerBar) - at;
        const int release = samplesFor(0.5f);
        for (int side = 0; side < 2; ++side) {
            Wave wave(std::size_t(length + release), 0.f);
            // Every other note of the scale, so the scale decides the chord's colour: from root 0
            // of a major scale these are 0, 4 and 7 semitones.
            for (const int third : {0, 2, 4}) {
                const float hertz = noteHertz(float(song.key + semitones(song, root + third)));
                // Each voice starts at another phase, so that the saws' edges do not line up; the
                // left side is tuned a little flat and the right a little sharp for width.
                Oscillator tone{0.3 * third + 0.5 * side};
                const float detune = side == 0 ? 0.996f : 1.004f;
                for (std::size_t i = 0; i < wave.size(); ++i) {
                    const float t = secondsAt(int(i));
                    wave[i] += tone.saw(hertz * detune) *
                               envelope(t, 0.25f, 0.5f, secondsAt(length + release));
                }
            }
            auto soft = Filter::lowPass(1200);
            soft.run(wave);
            mix(side == 0 ? into.left : into.right, wave, at, song.padLevel * 0.3f);
        }
    }
}

void drums(const Song& song, const Grid& grid, Stereo& into) {
    // X is an accent, g a ghost note, and other marks play at normal strength.
    const auto loudness = [](char mark) { return mark == 'X' ? 1.f : mark == 'g' ? 0.35f : 0.75f; };
    for (const Note& hit : grid.notes(song.kick)) {
        const Wave wave = kick(loudness(hit.mark));
        mix(into.left, wave, hit.at, 0.65f);
        mix(into.right, wave, hit.at, 0.65f);
    }
    // Runs on through snare and hats, so each hit gets its own noise and repeats do not sound
    // mechanical.
    std::uint64_t seed = 11;
    for (const Note& hit : grid.notes(song.snare)) {
        const Wave wave = snare(loudness(hit.mark), ++seed);
        mix(into.left, wave, hit.at, 0.5f);
        mix(into.right, wave, hit.at, 0.5f);
    }
    for (const Note& hit : grid.notes(song.hats)) {
        const Wave wave = hat(hit.mark == 'o', loudness(hit.mark), ++seed);
        mix(into.left, wave, hit.at, song.hatsLevel * 1.2f);
        mix(into.right, wave, hit.at, song.hatsLevel * 0.8f);
    }
}

void bass(const Song& song, const Grid& grid, Stereo& into) {
    const int barLength = grid.length / grid.bars;
    for (const Note& note : grid.notes(song.bass)) {
        // The division drops the fraction, so a note on a bar's first sample already gets that
        // bar's chord; min keeps the index inside `chords`.
        const int chord = song.chords[std::size_t(std::min(grid.bars - 1, note.at / barLength))];
        // Degrees count from the bar's chord, so one pattern follows the harmony. The lead's count
        // from the key and ignore the chords.
        const int pitch = song.key - 24 + semitones(song, chord + note.degree);
        const Wave wave = bassNote(noteHertz(float(pitch)), note.length);
        mix(into.left, wave, note.at, 0.5f);
        mix(into.right, wave, note.at, 0.5f);
    }
}

void lead(const Song& song, const Grid& grid, Stereo& into) {
    Wave tune;
    for (const Note& note : grid.notes(song.lead)) {
        const int pitch = song.key + 12 + semitones(song, note.degree);
        mix(tune, leadNote(song, noteHertz(float(pitch)), note.length), note.at);
    }
    // Wrapped before the echoes, so that notes ringing over the end are echoed at the start of the
    // loop.
    wrap(tune, grid.length);
    const float beat = 60 / song.bpm;
    Wave left = tune, right = tune;
    // Different delays left and right spread the tune: at 120 beats a minute, 0.375 s against 0.25
    // s.
    echo(left, beat * 0.75f, 0.35f, song.leadEcho, true);
    echo(right, beat * 0.5f, 0.35f, song.leadEcho, true);
    mix(into.left, left, 0, 0.4f);
    mix(into.right, right, 0, 0.4f);
}

}  // namespace

float lengthOf(const Song& song) {
    // One chord a bar and four beats a bar: eight chords at 120 beats a minute last 16 s.
    return float(song.chords.size()) * 4 * 60 / song.bpm;
}

Stereo play(const Song& song) {
    const Grid grid{song};
    Stereo piece;
    drums(song, grid, piece);
    bass(song, grid, piece);
    pad(song, grid, piece);
    lead(song, grid, piece);
    wrap(piece.left, grid.length);
    wrap(piece.right, grid.length);
    // Glued together a little, so that the drums' peaks do not leave the rest too quiet.
    const float top = std::max(loudestOf(piece.left), loudestOf(piece.right));
    // Both sides are divided by the same peak, which keeps the balance between them. The curve
    // lifts quiet parts more than loud ones: the peak comes out near 0.95 and half the peak near
    // 0.72.
    for (Wave* side : {&piece.left, &piece.right}) {
        for (float& value : *side) value = std::tanh(1.8f * value / top);
    }
    return piece;
}

}  // namespace art::synth
