// The music of play: eight bars at 120 beats a minute (16 s) in C major, C Am F G | C Am Dm G, with a
// soft pad, a walking bass, a marimba tune and light drums. Every note's tail that runs past the end
// is laid over the start, so the loop has no seam.
#include <vector>

#include "ClipBook.h"
#include "Synth.h"

namespace {

using Mode = Filter::Mode;
using Wave = Synth::Wave;

constexpr int kBars = 8;
constexpr double kBeat = 0.5;
constexpr double kEighth = kBeat / 2.0;
constexpr double kBar = 4.0 * kBeat;
// 8 bars of 2 s. Onsets all follow kBeat, but the lengths of bass, tune and drum notes are plain
// seconds and won't stretch with a new tempo.
constexpr double kLength = kBars * kBar;

// `third` and `fifth` are the pad's two notes, lower first, as MIDI numbers. All rows keep them
// between 60 and 67, so the pad moves little from chord to chord.
struct Chord {
    int root;  // the bass note
    int third;
    int fifth;
};

// One row for each bar. Raising kBars without adding rows still compiles, but the new bars would
// be filled with note 0.
constexpr Chord kChords[kBars] = {
    {48, 64, 67}, {45, 60, 64}, {41, 60, 65}, {43, 62, 67},  // C Am F G
    {48, 64, 67}, {45, 60, 64}, {50, 62, 65}, {43, 62, 67},  // C Am Dm G
};

// A note starts at bar * 2 s + eighth * 0.25 s: {1, 4, 69} falls at 3.0 s.
struct Note {
    int bar;
    int eighth;  // 0 ... 7 within the bar
    int midi;
};

constexpr Note kTune[] = {
    {0, 0, 76}, {0, 2, 79}, {0, 3, 81}, {0, 4, 79}, {0, 6, 76}, {0, 7, 74},  //
    {1, 0, 72}, {1, 2, 76}, {1, 4, 69}, {1, 6, 72},                          //
    {2, 0, 81}, {2, 2, 79}, {2, 3, 77}, {2, 4, 81}, {2, 6, 84},              //
    {3, 0, 83}, {3, 2, 79}, {3, 4, 74}, {3, 5, 76}, {3, 6, 74},              //
    {4, 0, 76}, {4, 2, 79}, {4, 3, 81}, {4, 4, 84}, {4, 6, 81}, {4, 7, 79},  //
    {5, 0, 76}, {5, 2, 72}, {5, 4, 76}, {5, 5, 79}, {5, 6, 81},              //
    {6, 0, 77}, {6, 2, 81}, {6, 4, 86}, {6, 6, 84},                          //
    {7, 0, 83}, {7, 2, 81}, {7, 3, 79}, {7, 4, 71}, {7, 6, 74},              //
};

double BarStart(int bar) {
    return kBar * bar;
}

void AddPad(Sound& music) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        for (int note : {chord.third, chord.fifth, chord.third + 12}) {
            // Each note sounds twice, slightly flat and slightly sharp, so the pair beats slowly:
            // a 300 Hz note becomes 298 and 302 Hz. Six voices play in a bar, hence the low gain.
            for (double detune : {-0.08, 0.08}) {
                Sound voice = Synth::Tone({.seconds = kBar + 0.6,
                                           .from = Synth::Note(note) * (1.0 + detune / 12.0),
                                           .wave = Wave::Triangle,
                                           .envelope = {0.35, 1.2}});
                // The voice outlasts its bar by 0.6 s and fades over its last 0.5 s, so chords
                // cross over. The last bar's voices end at 16.6 s and wrap onto the first 0.6 s.
                voice.FadeOut(0.5);
                music.MixWrapped(voice, BarStart(bar), 0.07);
            }
        }
    }
}

void AddBass(Sound& music) {
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = kChords[bar].root;
        // Root and the fifth above it, at 0, 0.75, 1.0 and 1.75 s of the bar. The last one leads
        // into the next bar and rings 0.2 s over it.
        const Note steps[] = {{bar, 0, root}, {bar, 3, root + 7}, {bar, 4, root}, {bar, 7, root + 7}};
        for (const Note& step : steps) {
            const Sound note = Synth::Tone({.seconds = 0.45,
                                            .from = Synth::Note(step.midi),
                                            .wave = Wave::Triangle,
                                            .envelope = {0.005, 0.2}});
            music.MixWrapped(note, BarStart(bar) + kEighth * step.eighth, 0.45);
        }
    }
}

void AddTune(Sound& music) {
    for (const Note& note : kTune) {
        const Sound marimba = Synth::Bell({.seconds = 0.7,
                                           .hz = Synth::Note(note.midi),
                                           .ratio = 4.0,
                                           .index = 1.2,
                                           .envelope = {0.002, 0.18}});
        music.MixWrapped(marimba, BarStart(note.bar) + kEighth * note.eighth, 0.35);
    }
}

void AddDrums(Sound& music) {
    const Sound kick = Synth::Tone({.seconds = 0.18, .from = 130.0, .to = 45.0, .envelope = {0.002, 0.05}});
    const Sound rim = Synth::Noise({.seconds = 0.08,
                                    .mode = Mode::Band,
                                    .from = 1800.0,
                                    .q = 1.0,
                                    .envelope = {0.001, 0.02},
                                    .seed = 301});
    const Sound hat = Synth::Noise(
        {.seconds = 0.04, .mode = Mode::High, .from = 7000.0, .envelope = {0.0005, 0.008}, .seed = 302});
    // Kick on even beats, rim on odd ones, counting from 0. The hat is twice as loud between the
    // beats as on them.
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const double at = kBeat * beat;
        music.MixWrapped(beat % 2 == 0 ? kick : rim, at, beat % 2 == 0 ? 0.5 : 0.25);
        music.MixWrapped(hat, at, 0.06);
        music.MixWrapped(hat, at + kEighth, 0.12);
    }
}

// The buffer must be exactly kLength, because MixWrapped wraps at its size. Layers only add up, so
// their order is free, but a fade or echo over the finished mix would bring the seam back.
Sound Music() {
    Sound music(kLength);
    AddPad(music);
    AddBass(music);
    AddTune(music);
    AddDrums(music);
    return music;
}

}  // namespace

void ClipBook::AddMusic(std::vector<Recipe>& book) {
    book.push_back({"music", Music});
}
