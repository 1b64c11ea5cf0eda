// Buttons, coins and stars, and the short tunes of the screens: notes on bells, a soft brass for the
// fanfare and a slide down for losing. Notes are MIDI numbers (60 is middle C).
#include <string>
#include <vector>

#include "ClipBook.h"
#include "Dice.h"
#include "Synth.h"

namespace {

using Mode = Filter::Mode;
using Wave = Synth::Wave;

// A note of a tune and its onset, in seconds from the tune's start.
struct Step {
    int note;
    double at;
};

// Each bell is given the time left after its onset, so all of them last to the end of the clip: in
// newLevel the note at 0.24 s of 0.9 s gets 0.66 s. Each onset must therefore lie before
// `seconds`. `ring` shapes how long a bell sounds within that time.
Sound Chime(const std::vector<Step>& steps, double seconds, double ratio, double ring) {
    Sound chime(seconds);
    for (const Step& step : steps) {
        chime.Mix(Synth::Bell({.seconds = seconds - step.at,
                               .hz = Synth::Note(step.note),
                               .ratio = ratio,
                               .index = 2.0,
                               .envelope = {0.002, ring}}),
                  step.at, 0.6);
    }
    return chime;
}

// The envelope scales with the length, so a longer sparkle also dies away more slowly: 0.6 s gives
// 0.2.
Sound Sparkle(double seconds, std::uint64_t seed) {
    return Synth::Crackle({.seconds = seconds,
                           .perSecond = 60.0,
                           .mode = Mode::Band,
                           .cutoff = 7000.0,
                           .q = 4.0,
                           .envelope = {0.0, seconds / 3.0},
                           .seed = seed});
}

// A soft brass note: a saw through a low-pass, swelling in.
Sound Brass(int note, double seconds, double decay) {
    // Filtered returns a reference to the temporary tone; returning Sound by value copies it
    // before the temporary is destroyed.
    return Synth::Tone({.seconds = seconds,
                        .from = Synth::Note(note),
                        .wave = Wave::Saw,
                        .envelope = {0.02, decay},
                        .vibratoHz = 5.5,
                        .vibratoSemitones = 0.08})
        .Filtered(Mode::Low, 2200.0);
}

Sound Click() {
    Sound click(0.05);
    click.Mix(Synth::Tone({.seconds = 0.045, .from = 1800.0, .to = 1200.0, .envelope = {0.001, 0.012}}));
    click.Mix(
        Synth::Noise(
            {.seconds = 0.01, .mode = Mode::High, .from = 4000.0, .envelope = {0.0005, 0.003}, .seed = 201}),
        0.0, 0.5);
    return click;
}

// A star landing on the win window: a thump and a bell, higher for each star.
Sound StarHit(int note) {
    Sound hit(0.75);
    hit.Mix(Synth::Tone({.seconds = 0.15, .from = 200.0, .to = 70.0, .envelope = {0.001, 0.04}}));
    hit.Mix(Synth::Noise({.seconds = 0.04, .from = 2000.0, .envelope = {0.0005, 0.01}, .seed = 211}), 0.0,
            0.6);
    // The bell sounds 0.03 s after the thump: 0.02 s from this Mix and 0.01 s from the step's own
    // onset. The chime ends at 0.74 s, just inside the buffer.
    hit.Mix(Chime({{note, 0.01}}, 0.72, 3.5, 0.28), 0.02, 1.2);
    return hit;
}

Sound Fanfare() {
    Sound fanfare(1.9);
    const Step rise[] = {{72, 0.0}, {76, 0.12}, {79, 0.24}};
    // Pickup notes last 0.16 s but come every 0.12 s, so each overlaps the next. The third ends at
    // 0.40 s, after the chord has entered at 0.38 s, which keeps the line unbroken.
    for (const Step& step : rise)
        fanfare.Mix(Brass(step.note, 0.16, 0.0), step.at, 0.6);
    // Four notes sound at once here, hence the lower gain than in the pickup.
    for (int note : {72, 76, 79, 84})
        fanfare.Mix(Brass(note, 1.45, 0.55), 0.38, 0.4);
    fanfare.Mix(Chime({{96, 0.4}, {100, 0.5}, {103, 0.6}}, 1.45, 3.0, 0.25), 0.0, 0.5);
    return fanfare.FadeOut(0.3);
}

// The sad slide down: four notes falling by half steps, the last one wobbling out.
Sound SadSlide() {
    Sound sad(2.1);
    const Step falls[] = {{67, 0.0}, {66, 0.35}, {65, 0.7}};
    for (const Step& step : falls)
        sad.Mix(Brass(step.note, 0.33, 0.25), step.at);
    // The last note enters at 1.05 s, keeping the 0.35 s spacing of the others. It bends from 64
    // down to 62, with a wider vibrato and a lower cutoff than Brass uses, so it can't go through
    // that helper.
    sad.Mix(Synth::Tone({.seconds = 1.0,
                         .from = Synth::Note(64),
                         .to = Synth::Note(62),
                         .wave = Wave::Saw,
                         .envelope = {0.02, 0.5},
                         .vibratoHz = 6.0,
                         .vibratoSemitones = 0.4})
                .Filtered(Mode::Low, 1200.0),
            1.05);
    return sad.FadeOut(0.2);
}

// The second note starts 0.05 s after the first ends, and that short silence parts the two
// syllables.
Sound UhOh() {
    Sound uhOh(0.95);
    uhOh.Mix(Synth::Tone(
        {.seconds = 0.25, .from = Synth::Note(76), .wave = Wave::Triangle, .envelope = {0.01, 0.15}}));
    uhOh.Mix(Synth::Tone({.seconds = 0.6,
                          .from = Synth::Note(72),
                          .to = Synth::Note(70),
                          .wave = Wave::Triangle,
                          .envelope = {0.01, 0.3},
                          .vibratoHz = 6.0,
                          .vibratoSemitones = 0.3}),
             0.3);
    return uhOh;
}

Sound Alert() {
    Sound alert(0.62);
    const Step beeps[] = {{81, 0.0}, {76, 0.15}, {81, 0.3}, {76, 0.45}};
    // Beeps of 0.12 s every 0.15 s leave 30 ms of silence between them. The low-pass then runs
    // once over the whole clip.
    for (const Step& beep : beeps) {
        alert.Mix(Synth::Tone({.seconds = 0.12,
                               .from = Synth::Note(beep.note),
                               .wave = Wave::Square,
                               .envelope = {0.003, 0.0}}),
                  beep.at, 0.7);
    }
    return alert.Filtered(Mode::Low, 3000.0);
}

Sound Scoring() {
    Sound ticks(0.6);
    for (int i = 0; i < 10; ++i) {
        ticks.Mix(Synth::Tone({.seconds = 0.02,
                               .from = 1800.0 + 80.0 * i,
                               .wave = Wave::Square,
                               .envelope = {0.001, 0.006}}),
                  0.05 * i, 0.6);
    }
    return ticks.Filtered(Mode::Low, 5000.0);
}

// Many hands clapping: short bursts of band-passed noise, thick in the middle, thinning out.
Sound Applause() {
    Sound crowd(2.3);
    Dice dice(221);
    for (int i = 0; i < 420; ++i) {
        const double at = dice.Uniform(0.0, 2.1);
        // Onsets are spread evenly, so loudness alone shapes the crowd: it rises over the first
        // 0.3 s, holds at 1 until 1.4 s and falls to 0 at 2.1 s. A clap at 0.15 s or at 1.75 s
        // gets half strength.
        const double swell = at < 0.3 ? at / 0.3 : (at > 1.4 ? (2.1 - at) / 0.7 : 1.0);
        // Each clap draws its own seed; with a shared one they would all be cut from the same
        // noise.
        crowd.Mix(Synth::Noise({.seconds = 0.035,
                                .mode = Mode::Band,
                                .from = dice.Uniform(900.0, 2200.0),
                                .q = 1.2,
                                .envelope = {0.0008, 0.008},
                                .seed = dice.Next()}),
                  at, swell * dice.Uniform(0.4, 1.0));
    }
    return crowd.Saturated(2.0);
}

Sound Coins() {
    Sound coins(0.5);
    coins.Mix(Synth::Tone(
        {.seconds = 0.08, .from = Synth::Note(83), .wave = Wave::Square, .envelope = {0.001, 0.0}}));
    coins.Mix(Synth::Tone(
                  {.seconds = 0.4, .from = Synth::Note(88), .wave = Wave::Square, .envelope = {0.001, 0.12}}),
              0.08);
    // Filtered changes `coins` in place, so the result needs no assignment. It stands before the
    // chime is mixed in so that the bell keeps its highs.
    coins.Filtered(Mode::Low, 5000.0);
    coins.Mix(Chime({{95, 0.12}}, 0.5, 2.0, 0.12), 0.0, 0.4);
    return coins;
}

}  // namespace

void ClipBook::AddJingles(std::vector<Recipe>& book) {
    book.push_back({"click", Click});
    int entry = 1;
    // hit1, hit2 and hit3 get 84, 88 and 91, the rising notes of a C major chord.
    for (int note : {84, 88, 91})
        book.push_back({"hit" + std::to_string(entry++), [note] { return StarHit(note); }});
    book.push_back({"winSound", Fanfare});
    book.push_back({"gameOver", SadSlide});
    book.push_back({"OutOfMoves", UhOh});
    book.push_back({"alert", Alert});
    book.push_back({"scoring", Scoring});
    book.push_back({"aplauds", Applause});
    book.push_back({"coins", Coins});
    book.push_back({"getCoin", [] { return Chime({{95, 0.0}, {100, 0.06}}, 0.45, 2.0, 0.12); }});
    // The sparkle starts at 0.15 s and is as long as the clip, so Mix drops its last 0.15 s.
    // `life` is a named local because Mix changes it and returns a reference, which is then copied
    // out.
    book.push_back({"buyLife", [] {
                        Sound life = Chime({{84, 0.0}, {91, 0.1}, {96, 0.2}}, 0.8, 1.0, 0.2);
                        return life.Mix(Sparkle(0.8, 231), 0.15, 0.5);
                    }});
    book.push_back({"getStar", [] {
                        Sound star = Chime({{88, 0.0}, {95, 0.07}}, 0.85, 3.0, 0.25);
                        return star.Mix(Sparkle(0.7, 241), 0.05, 0.6);
                    }});
    book.push_back({"scoringStar", [] {
                        Sound star = Chime({{93, 0.0}, {100, 0.04}}, 0.6, 3.5, 0.18);
                        return star.Mix(Sparkle(0.5, 251), 0.0, 0.6);
                    }});
    book.push_back({"extraMove", [] { return Chime({{91, 0.0}, {98, 0.1}}, 0.5, 2.0, 0.15); }});
    book.push_back({"newLevel", [] {
                        return Chime({{79, 0.0}, {84, 0.08}, {88, 0.16}, {91, 0.24}}, 0.9, 2.0, 0.22);
                    }});
}
