// Effects of the field: swishes of moving air, the wheel's creak, the elements (lightning, fire,
// water, ice, leaves, clouds), the magic of the boosts, and the voices of its creatures.
#include <string>

#include "ClipBook.h"
#include "Dice.h"
#include "Synth.h"

namespace {

using Mode = Filter::Mode;
using Wave = Synth::Wave;

// The band's centre slides from `from` to `to`, so 600 to 3500 rises and 3000 to 500 falls.
// `attack` sets how late the loudest moment comes.
Sound Swish(double from, double to, double attack, std::uint64_t seed) {
    return Synth::Noise({.seconds = 0.32,
                         .mode = Mode::Band,
                         .from = from,
                         .to = to,
                         .q = 1.2,
                         .envelope = {attack, 0.07},
                         .seed = seed});
}

// The second tone starts at 0.11 s, just as the first ends, and at the 800 Hz the first has
// reached, so the two join into one sweep up and back. Changing a length or pitch in one means
// changing the other.
Sound SwitchBall() {
    Sound swap(0.26);
    swap.Mix(Synth::Tone({.seconds = 0.11, .from = 350.0, .to = 800.0, .envelope = {0.005, 0.06}}));
    swap.Mix(Synth::Tone({.seconds = 0.13, .from = 800.0, .to = 350.0, .envelope = {0.005, 0.06}}), 0.11);
    swap.Mix(Synth::Noise({.seconds = 0.24,
                           .mode = Mode::Band,
                           .from = 1500.0,
                           .q = 1.0,
                           .envelope = {0.05, 0.05},
                           .seed = 31}),
             0.0, 0.5);
    return swap;
}

// Wood rubbing on wood: a stick-slip train of clicks, its rate wandering, ringing two resonances.
Sound Creak() {
    // Each click is a single sample written straight into the buffer, which outlasts the loop's
    // 0.8 s limit, so the index stays in range.
    Sound clicks(0.85);
    Dice dice(41);
    for (double at = 0.0; at < 0.8;) {
        const std::size_t i = static_cast<std::size_t>(at * Sound::kRate);
        clicks.samples()[i] = static_cast<float>(dice.Uniform(0.6, 1.0));
        // The gap is one over the click rate, which climbs from 28 to 42 a second, give or take 4.
        // The first gap is 31 to 42 ms, the last ones 22 to 26 ms. The rate never falls below 24,
        // so `at` keeps moving and the loop ends.
        at += 1.0 / (28.0 + 14.0 * at / 0.8 + dice.Uniform(-4.0, 4.0));
    }
    Sound creak(0.85);
    // Filtered works in place, so each resonance takes its own copy of the clicks. Filtering
    // `clicks` itself would feed the second band with the output of the first.
    creak.Mix(Sound(clicks).Filtered(Mode::Band, 650.0, 9.0));
    creak.Mix(Sound(clicks).Filtered(Mode::Band, 1500.0, 11.0), 0.0, 0.6);
    creak.Mix(Sound(clicks).Filtered(Mode::Band, 320.0, 6.0), 0.0, 0.5);
    // Saturation comes before the fade because it lifts quiet samples; in the other order it would
    // push part of the faded tail back up.
    return creak.Saturated(2.5).FadeOut(0.25);
}

Sound Spark() {
    Sound spark(0.4);
    spark.Mix(Synth::Crackle(
        {.seconds = 0.35, .perSecond = 160.0, .cutoff = 2500.0, .envelope = {0.0, 0.12}, .seed = 51}));
    spark.Mix(
        Synth::Tone(
            {.seconds = 0.14, .from = 1600.0, .to = 300.0, .wave = Wave::Square, .envelope = {0.001, 0.04}}),
        0.0, 0.35);
    // With a drive of 4, a sample at a quarter of the peak comes out at tanh(1), about 0.76, so
    // the weaker crackles are pulled up towards the strongest.
    return spark.Saturated(4.0);
}

// The tone sinks about four octaves while the noise closes from 2200 to 90 over the same 0.9 s, so
// both go down together. Keep the two lengths equal.
Sound BlackHole() {
    Sound hole(0.95);
    hole.Mix(Synth::Tone({.seconds = 0.9,
                          .from = 900.0,
                          .to = 55.0,
                          .wave = Wave::Triangle,
                          .envelope = {0.02, 0.45},
                          .vibratoHz = 7.0,
                          .vibratoSemitones = 1.5}));
    hole.Mix(Synth::Noise({.seconds = 0.9, .from = 2200.0, .to = 90.0, .envelope = {0.1, 0.3}, .seed = 61}),
             0.0, 0.6);
    return hole;
}

// The sharp noise and the crackle start at 0, the rumble and the low tone 0.03 s later, which
// leaves the crack's edge clear. The rumble ends at 1.28 s; past 1.3 s Mix would cut it off.
Sound Lightning() {
    Sound storm(1.3);
    storm.Mix(Synth::Noise(
        {.seconds = 0.06, .mode = Mode::High, .from = 400.0, .envelope = {0.0005, 0.012}, .seed = 71}));
    storm.Mix(
        Synth::Crackle(
            {.seconds = 0.25, .perSecond = 220.0, .cutoff = 1800.0, .envelope = {0.0, 0.08}, .seed = 72}),
        0.0, 0.8);
    storm.Mix(
        Synth::Noise({.seconds = 1.25, .from = 600.0, .to = 110.0, .envelope = {0.02, 0.4}, .seed = 73}),
        0.03, 1.6);
    storm.Mix(Synth::Tone({.seconds = 1.0, .from = 60.0, .to = 40.0, .envelope = {0.02, 0.3}}), 0.03, 0.4);
    // The rumble's gain of 1.6 only weighs it against the other layers: saturation divides by the
    // peak of the sum, so no sample leaves here above tanh(3), about 0.995.
    return storm.Saturated(3.0);
}

// All three layers start together: the falling noise, a sinking tone for weight and a 30 ms burst
// for the hit. There is no saturation, so the gains set the final balance directly.
Sound Boom() {
    Sound boom(1.3);
    boom.Mix(
        Synth::Noise({.seconds = 1.25, .from = 2200.0, .to = 140.0, .envelope = {0.002, 0.3}, .seed = 81}));
    boom.Mix(Synth::Tone({.seconds = 1.0, .from = 95.0, .to = 32.0, .envelope = {0.003, 0.25}}), 0.0, 0.8);
    boom.Mix(
        Synth::Noise(
            {.seconds = 0.03, .mode = Mode::Band, .from = 3000.0, .envelope = {0.0005, 0.008}, .seed = 82}),
        0.0, 0.6);
    return boom;
}

// The noise goes the opposite way to Boom's, opening from 300 to 3200 as it swells over 0.15 s.
// The low tone, with its 4 ms attack, gives the start a thump that the slower layers lack.
Sound Fire() {
    Sound fire(0.9);
    fire.Mix(
        Synth::Noise({.seconds = 0.85, .from = 300.0, .to = 3200.0, .envelope = {0.15, 0.25}, .seed = 91}));
    fire.Mix(Synth::Crackle({.seconds = 0.85,
                             .perSecond = 45.0,
                             .mode = Mode::Band,
                             .cutoff = 2200.0,
                             .q = 2.0,
                             .envelope = {0.05, 0.4},
                             .seed = 92}),
             0.0, 0.7);
    fire.Mix(Synth::Tone({.seconds = 0.45, .from = 120.0, .to = 50.0, .envelope = {0.004, 0.12}}), 0.0, 0.6);
    return fire.Saturated(2.0);
}

// Bells stepping up the notes, `spacing` seconds apart, over a glittering hiss.
Sound Glitter(const std::vector<int>& notes, double spacing, double seconds) {
    // The caller's `seconds` fixes the buffer, and Mix drops whatever runs past it. The last bell
    // ends at spacing * (count - 1) + 0.35 s: ten notes at 0.055 end at 0.845 s in a 1.0 s clip,
    // six at 0.06 end at 0.65 s in a 0.75 s one.
    Sound glitter(seconds);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        glitter.Mix(Synth::Bell({.seconds = 0.35,
                                 .hz = Synth::Note(notes[i]),
                                 .ratio = 1.41,
                                 .index = 1.5,
                                 .envelope = {0.002, 0.12}}),
                    spacing * static_cast<double>(i), 0.6);
    }
    glitter.Mix(
        Synth::Noise(
            {.seconds = seconds, .mode = Mode::High, .from = 6000.0, .envelope = {0.2, 0.3}, .seed = 101}),
        0.0, 0.25);
    return glitter;
}

Sound Cloud() {
    Sound puff(0.5);
    puff.Mix(
        Synth::Noise({.seconds = 0.48, .from = 1400.0, .to = 350.0, .envelope = {0.03, 0.12}, .seed = 111}));
    puff.Mix(Synth::Noise(
                 {.seconds = 0.3, .mode = Mode::Band, .from = 700.0, .envelope = {0.02, 0.08}, .seed = 112}),
             0.0, 0.6);
    return puff;
}

Sound Ice() {
    Sound ice(0.55);
    ice.Mix(Synth::Noise(
        {.seconds = 0.04, .mode = Mode::High, .from = 3000.0, .envelope = {0.0005, 0.008}, .seed = 121}));
    Dice dice(122);
    // Seven pings scattered over the first 0.3 s, with pitch and strength drawn for each. The
    // latest ends before 0.5 s, inside the buffer.
    for (int i = 0; i < 7; ++i) {
        ice.Mix(
            Synth::Tone({.seconds = 0.2, .from = dice.Uniform(2500.0, 5200.0), .envelope = {0.001, 0.04}}),
            dice.Uniform(0.0, 0.3), dice.Uniform(0.25, 0.55));
    }
    return ice;
}

// At 400 crackles a second they run together into a rustle instead of separate ticks. The noise
// climbs underneath, and both layers swell slowly.
Sound Leaf() {
    Sound leaf(0.65);
    leaf.Mix(Synth::Crackle({.seconds = 0.6,
                             .perSecond = 400.0,
                             .mode = Mode::Band,
                             .cutoff = 4000.0,
                             .q = 1.0,
                             .envelope = {0.2, 0.2},
                             .seed = 131}));
    leaf.Mix(Synth::Noise({.seconds = 0.6,
                           .mode = Mode::Band,
                           .from = 800.0,
                           .to = 2600.0,
                           .q = 1.0,
                           .envelope = {0.25, 0.15},
                           .seed = 132}),
             0.0, 0.5);
    return leaf.Saturated(3.0);
}

// A wave rolling in and breaking: the roar opens up as it comes, then the foam hisses out.
Sound Surf() {
    Sound wave(1.5);
    wave.Mix(
        Synth::Noise({.seconds = 1.45, .from = 300.0, .to = 2400.0, .envelope = {0.55, 0.35}, .seed = 141}));
    // The foam enters at 0.5 s, just before the roar's 0.55 s attack is over, so the hiss takes
    // over at the crest. Moving one means moving the other, and the crackle below with them.
    wave.Mix(Synth::Noise(
                 {.seconds = 0.9, .mode = Mode::High, .from = 3500.0, .envelope = {0.1, 0.35}, .seed = 142}),
             0.5, 0.5);
    wave.Mix(Synth::Crackle({.seconds = 0.9,
                             .perSecond = 120.0,
                             .mode = Mode::Band,
                             .cutoff = 1200.0,
                             .q = 3.0,
                             .envelope = {0.1, 0.3},
                             .seed = 143}),
             0.5, 0.4);
    return wave.Saturated(1.5);
}

Sound Buzz(double from, double to, double seconds) {
    Sound buzz = Synth::Tone({.seconds = seconds,
                              .from = from,
                              .to = to,
                              .wave = Wave::Saw,
                              .envelope = {0.03, 0.0},
                              .vibratoHz = 9.0,
                              .vibratoSemitones = 0.6,
                              .tremoloHz = 28.0,
                              .tremoloDepth = 0.7});
    // The fade brings the last sample to exactly zero. Both calls return a reference to the local
    // `buzz`; returning by value copies the sound before the local is gone.
    return buzz.Filtered(Mode::Low, 2500.0).FadeOut(0.08);
}

Sound BugGone() {
    Sound gone(0.6);
    gone.Mix(Buzz(220.0, 80.0, 0.4));
    // The puff starts at 0.28 s, under the last 0.12 s of the buzz, so it covers the moment the
    // buzz dies away.
    gone.Mix(
        Synth::Noise({.seconds = 0.3, .from = 1500.0, .to = 300.0, .envelope = {0.005, 0.08}, .seed = 151}),
        0.28, 1.2);
    return gone;
}

Sound Dragon() {
    Sound roar(0.75);
    roar.Mix(Synth::Voice({.seconds = 0.7,
                           .from = 150.0,
                           .to = 95.0,
                           .formant1From = 750.0,
                           .formant1To = 600.0,
                           .formant2From = 1150.0,
                           .envelope = {0.05, 0.3},
                           .vibratoHz = 6.0,
                           .vibratoSemitones = 1.0}));
    roar.Mix(Synth::Noise({.seconds = 0.7,
                           .mode = Mode::Band,
                           .from = 900.0,
                           .q = 0.8,
                           .envelope = {0.05, 0.3},
                           .seed = 161}),
             0.0, 0.5);
    return roar;
}

Sound Coo() {
    Sound coo(0.45);
    // Two calls, each falling about five half steps. The second starts at 0.19 s while the first
    // lasts until 0.2 s, so no gap opens between them.
    for (double at : {0.0, 0.19}) {
        coo.Mix(Synth::Voice({.seconds = 0.2,
                              .from = 640.0,
                              .to = 470.0,
                              .formant1From = 380.0,
                              .formant2From = 850.0,
                              .envelope = {0.02, 0.07},
                              .vibratoHz = 8.0,
                              .vibratoSemitones = 0.3}),
                at);
    }
    return coo;
}

Sound Ghost() {
    Sound ghost = Synth::Tone({.seconds = 0.9,
                               .from = 480.0,
                               .to = 720.0,
                               .envelope = {0.12, 0.25},
                               .vibratoHz = 5.0,
                               .vibratoSemitones = 0.8});
    // This tone stays an octave above the first all the way and shares its vibrato, so the ear
    // joins the two into one voice.
    ghost.Mix(Synth::Tone({.seconds = 0.9,
                           .from = 960.0,
                           .to = 1440.0,
                           .envelope = {0.12, 0.2},
                           .vibratoHz = 5.0,
                           .vibratoSemitones = 0.8}),
              0.0, 0.3);
    // Echo adds its repeats inside the 0.9 s buffer without lengthening it, so they would stop
    // dead at the end; the fade has to follow it to close them.
    return ghost.Echo(0.12, 0.4).FadeOut(0.15);
}

Sound MagicBurst(std::uint64_t seed) {
    Sound burst(0.55);
    burst.Mix(Synth::Noise({.seconds = 0.25,
                            .mode = Mode::Band,
                            .from = 2500.0,
                            .to = 1200.0,
                            .q = 0.8,
                            .envelope = {0.002, 0.05},
                            .seed = seed}));
    burst.Mix(
        Synth::Bell({.seconds = 0.5, .hz = 1760.0, .ratio = 1.5, .index = 2.0, .envelope = {0.002, 0.15}}),
        0.0, 0.6);
    return burst;
}

Sound ElfExplosion() {
    Sound burst(0.8);
    burst.Mix(
        Synth::Noise({.seconds = 0.3, .from = 3200.0, .to = 600.0, .envelope = {0.001, 0.06}, .seed = 171}));
    // `i` counts the bells and spaces them 0.06 s apart: they start at 0.04, 0.10, 0.16 and 0.22
    // s.
    int i = 0;
    for (int note : {95, 91, 88, 84}) {
        burst.Mix(Synth::Bell({.seconds = 0.4,
                               .hz = Synth::Note(note),
                               .ratio = 3.0,
                               .index = 1.5,
                               .envelope = {0.002, 0.12}}),
                  0.04 + 0.06 * i++, 0.5);
    }
    return burst;
}

Sound PowerupFill() {
    Sound fill(0.95);
    fill.Mix(Synth::Tone({.seconds = 0.6,
                          .from = 330.0,
                          .to = 1320.0,
                          .wave = Wave::Triangle,
                          .envelope = {0.02, 0.0},
                          .tremoloHz = 12.0,
                          .tremoloDepth = 0.5}));
    // The bell strikes 1320 Hz, the pitch the sweep arrives at, 0.1 s before the sweep ends. It
    // finishes at 0.95 s, exactly the buffer's length, so a later start would clip it.
    fill.Mix(
        Synth::Bell({.seconds = 0.45, .hz = 1320.0, .ratio = 2.0, .index = 1.5, .envelope = {0.002, 0.15}}),
        0.5, 0.9);
    return fill;
}

// The low-pass tames only the square wave; the tone an octave higher is mixed in afterwards,
// unfiltered.
Sound PowerupClick(int note) {
    Sound blip(0.12);
    blip.Mix(Synth::Tone(
                 {.seconds = 0.1, .from = Synth::Note(note), .wave = Wave::Square, .envelope = {0.001, 0.03}})
                 .Filtered(Mode::Low, 4000.0));
    blip.Mix(Synth::Tone({.seconds = 0.1, .from = 2.0 * Synth::Note(note), .envelope = {0.001, 0.03}}), 0.0,
             0.3);
    return blip;
}

}  // namespace

// Nothing is rendered here: a recipe stores its maker, which does its work when called. Makers
// that take parameters are wrapped in lambdas that fix the arguments.
void ClipBook::AddEffects(std::vector<Recipe>& book) {
    book.push_back({"swish1", [] { return Swish(600.0, 3500.0, 0.12, 1); }});
    book.push_back({"swish2", [] { return Swish(3000.0, 500.0, 0.04, 2); }});
    book.push_back({"switchBall", SwitchBall});
    book.push_back({"kreakWheel", Creak});
    book.push_back({"spark", Spark});
    book.push_back({"black_hole", BlackHole});
    book.push_back({"lightning", Lightning});
    book.push_back({"Boom", Boom});
    book.push_back({"fireBoost", Fire});
    // Two octaves of the C major pentatonic scale, so bells that overlap don't clash.
    book.push_back({"magicBoost", [] {
                        return Glitter({84, 86, 88, 91, 93, 96, 98, 100, 103, 105}, 0.055, 1.0);
                    }});
    book.push_back({"colorBoost", [] { return Glitter({84, 88, 91, 96, 100, 103}, 0.06, 0.75); }});
    book.push_back({"cloud", Cloud});
    book.push_back({"ice", Ice});
    book.push_back({"leaf", Leaf});
    book.push_back({"wave", Surf});
    book.push_back({"bug", [] { return Buzz(190.0, 0.0, 0.5); }});
    book.push_back({"bugDissapier", BugGone});
    book.push_back({"dragon", Dragon});
    book.push_back({"baby1", [] {
                        return Synth::Voice({.seconds = 0.38,
                                             .from = 420.0,
                                             .to = 800.0,
                                             .formant1From = 320.0,
                                             .formant2From = 2300.0,
                                             .envelope = {0.02, 0.15},
                                             .vibratoHz = 7.0,
                                             .vibratoSemitones = 0.4});
                    }});
    book.push_back({"baby2", Coo});
    book.push_back({"character1", [] {
                        return Synth::Voice({.seconds = 0.2,
                                             .from = 220.0,
                                             .to = 260.0,
                                             .formant1From = 620.0,
                                             .formant2From = 1200.0,
                                             .envelope = {0.01, 0.06}});
                    }});
    // The first formant falls while the second rises, which moves the vowel from an open one
    // towards an "ee".
    book.push_back({"character2", [] {
                        return Synth::Voice({.seconds = 0.32,
                                             .from = 250.0,
                                             .to = 330.0,
                                             .formant1From = 720.0,
                                             .formant1To = 420.0,
                                             .formant2From = 1700.0,
                                             .formant2To = 2250.0,
                                             .envelope = {0.02, 0.12}});
                    }});
    book.push_back({"spiriteHitted", Ghost});
    book.push_back({"spiriteExplosion", [] { return MagicBurst(181); }});
    book.push_back({"elfExplosion", ElfExplosion});
    book.push_back({"powerup_fill", PowerupFill});
    // Names count from 1: powerup_click1 gets note 88, powerup_click2 gets 91 and powerup_click3
    // gets 95. The lambda copies `note`, because the loop variable is gone once the loop ends.
    int entry = 1;
    for (int note : {88, 91, 95})
        book.push_back({"powerup_click" + std::to_string(entry++), [note] { return PowerupClick(note); }});
}
