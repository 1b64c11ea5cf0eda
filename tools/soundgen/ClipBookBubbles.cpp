// Bubbles: the pop of a burst bubble (a quick upward chirp of its skin over a tiny burst of air), the
// combo pops that climb a pentatonic scale, knocks on hard bubbles, and the thump of the pot.
#include <string>

#include "ClipBook.h"
#include "Dice.h"
#include "Synth.h"

namespace {

using Mode = Filter::Mode;
using Wave = Synth::Wave;

// The pitch given is where the chirp ends: at 1500 Hz it starts from 600. The seed fixes the
// noise, so a recipe gives the same burst on each run.
Sound Pop(double hz, std::uint64_t seed) {
    Sound pop(0.12);
    pop.Mix(Synth::Tone({.seconds = 0.09, .from = hz * 0.4, .to = hz, .envelope = {0.001, 0.025}}));
    pop.Mix(Synth::Noise({.seconds = 0.03,
                          .mode = Mode::Band,
                          .from = 3200.0,
                          .q = 1.5,
                          .envelope = {0.0005, 0.005},
                          .seed = seed}),
            0.0, 0.7);
    return pop;
}

// A short knock of a hard body: a low partial, a higher inharmonic one and the click of the strike.
Sound Knock(double hz, double seconds, double ring, std::uint64_t seed) {
    Sound knock(seconds);
    // For ballStop, with 900 Hz, this partial slides down to 765 Hz, the next one stays at 2430
    // and the click is centred on 3600. All three scale with hz, so a lower knock keeps its
    // character.
    knock.Mix(Synth::Tone({.seconds = seconds, .from = hz, .to = hz * 0.85, .envelope = {0.001, ring}}));
    knock.Mix(Synth::Tone({.seconds = seconds, .from = hz * 2.7, .envelope = {0.001, ring * 0.4}}), 0.0,
              0.35);
    knock.Mix(Synth::Noise({.seconds = 0.02,
                            .mode = Mode::Band,
                            .from = hz * 4.0,
                            .q = 1.0,
                            .envelope = {0.0005, 0.004},
                            .seed = seed}),
              0.0, 0.6);
    return knock;
}

// The step must be 0 to 4, since it indexes the scale unchecked.
Sound Combo(int step) {
    static constexpr int kScale[] = {84, 86, 88, 91, 93};  // C D E G A of the sixth octave
    const double hz = Synth::Note(kScale[step]);
    Sound combo(0.45);
    // The pop ends an octave below the bell. For the first step the bell is at about 1047 Hz, so
    // the pop rises from about 209 to 523 Hz. Each step has its own seed, 100 to 104.
    combo.Mix(Pop(hz * 0.5, 100 + static_cast<std::uint64_t>(step)));
    combo.Mix(Synth::Bell({.seconds = 0.4, .hz = hz, .ratio = 2.0, .index = 1.2, .envelope = {0.002, 0.12}}),
              0.01, 0.55);
    return combo;
}

Sound Boiling() {
    Sound boil(1.3);
    // A fixed seed places the bubbles identically on each run.
    Dice dice(7);
    for (int i = 0; i < 16; ++i) {
        // The three draws are separate statements because C++ leaves the evaluation order of
        // function arguments open. Reordering them would hand the random numbers to different uses
        // and change the clip.
        const double at = dice.Uniform(0.0, 1.15);
        const double hz = dice.Uniform(220.0, 520.0);
        const double gain = dice.Uniform(0.35, 1.0);
        // The latest start is 1.15 seconds and a bubble lasts 0.07, so even the last one ends by
        // 1.22, inside the 1.3 second clip.
        boil.Mix(Synth::Tone({.seconds = 0.07, .from = hz, .to = hz * 2.4, .envelope = {0.003, 0.025}}), at,
                 gain);
    }
    boil.Mix(Synth::Noise({.seconds = 1.3, .from = 350.0, .envelope = {0.2, 0.0}, .seed = 8}), 0.0, 0.5);
    // The noise bed runs to the very end of the clip, so the fade keeps it from stopping abruptly.
    return boil.FadeOut(0.3);
}

Sound Cannon() {
    Sound boom(0.5);
    // Three layers start together: a tone falling from 170 to 45 Hz for the body, noise sweeping
    // down for the blast, and a 20 millisecond click for the attack.
    boom.Mix(Synth::Tone({.seconds = 0.45, .from = 170.0, .to = 45.0, .envelope = {0.002, 0.1}}));
    boom.Mix(
        Synth::Noise({.seconds = 0.4, .from = 900.0, .to = 150.0, .envelope = {0.002, 0.07}, .seed = 11}),
        0.0, 0.8);
    boom.Mix(Synth::Noise({.seconds = 0.02,
                           .mode = Mode::Band,
                           .from = 2500.0,
                           .q = 1.0,
                           .envelope = {0.0005, 0.005},
                           .seed = 12}),
             0.0, 0.5);
    return boom;
}

// Air drawn in with a rising whoosh, ending in a bloop as the bubble is swallowed.
Sound Recycle() {
    Sound gulp(0.45);
    gulp.Mix(Synth::Noise({.seconds = 0.3,
                           .mode = Mode::Band,
                           .from = 400.0,
                           .to = 3000.0,
                           .q = 2.0,
                           .envelope = {0.25, 0.03},
                           .seed = 21}));
    // The bloop enters at 0.27 seconds, before the whoosh ends at 0.3, so there is no gap between
    // them. It is over at 0.39, within the clip.
    gulp.Mix(Synth::Tone({.seconds = 0.12, .from = 300.0, .to = 900.0, .envelope = {0.003, 0.04}}), 0.27,
             0.8);
    return gulp;
}

}  // namespace

// Only callables are stored here; a sound is synthesised when its recipe's make is called.
void ClipBook::AddBubbles(std::vector<Recipe>& book) {
    book.push_back({"pops", [] { return Pop(1500.0, 1); }});
    // Steps count from 0 and names from 1, so combo1 plays step 0. The lambda copies the step
    // because the loop variable is gone by the time make runs. The count must not exceed the five
    // notes of the scale.
    for (int step = 0; step < 5; ++step)
        book.push_back({"combo" + std::to_string(step + 1), [step] { return Combo(step); }});
    book.push_back({"ballStop", [] { return Knock(900.0, 0.08, 0.012, 2); }});
    book.push_back({"emptyBall", [] { return Knock(420.0, 0.16, 0.03, 3); }});
    book.push_back(
        {"stone", [] {
             // The knock's own click lasts only 0.02 seconds; the added noise lasts 0.12 and gives
             // the stone a rougher, longer crunch.
             Sound stone = Knock(170.0, 0.2, 0.03, 4);
             stone.Mix(Synth::Noise({.seconds = 0.12, .from = 900.0, .envelope = {0.001, 0.025}, .seed = 5}),
                       0.0, 0.9);
             return stone;
         }});
    book.push_back(
        {"hit0", [] {
             // Built from its own layers rather than Knock, because the tone falls much further,
             // from 150 to 60 Hz, where Knock drops by only 15 percent.
             Sound thud(0.22);
             thud.Mix(Synth::Tone({.seconds = 0.22, .from = 150.0, .to = 60.0, .envelope = {0.001, 0.05}}));
             thud.Mix(Synth::Noise({.seconds = 0.06, .from = 1500.0, .envelope = {0.001, 0.015}, .seed = 6}),
                      0.0, 0.7);
             return thud;
         }});
    book.push_back({"boiling", Boiling});
    book.push_back({"bubble_cannon", Cannon});
    book.push_back({"recycle", Recycle});
}
