/*
 * Computes sounds sample by sample: each generator takes the time of a sample, asks the helpers
 * for pitch or envelope level there, and stores one float. Oscillator phases are counted in cycles
 * from 0 to 1 and carried between samples. Voice takes its source from Tone. Each generator
 * returns through Ended, so the closing fade comes after envelope and filters.
 */
#include "Synth.h"

#include <cmath>
#include <numbers>

#include "Dice.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kEndFade = 0.004;

double Level(const Synth::Envelope& envelope, double t) {
    if (t < envelope.attack) return t / envelope.attack;
    if (envelope.decay <= 0.0) return 1.0;
    return std::exp(-(t - envelope.attack) / envelope.decay);
}

// An even glide in pitch from `from` to `to` (or none) over `seconds`, at time t.
double Glide(double from, double to, double seconds, double t) {
    if (to <= 0.0 || seconds <= 0.0) return from;
    // Equal times give equal ratios: 400 to 100 Hz passes 200 halfway. `from` must be above zero
    // here, since it divides.
    return from * std::pow(to / from, t / seconds);
}

double Vibrato(double hz, double semitones, double t) {
    if (hz <= 0.0 || semitones == 0.0) return 1.0;
    return std::pow(2.0, semitones * std::sin(kTwoPi * hz * t) / 12.0);
}

// The correction that takes the step out of a saw or square wave at a phase wrap (less aliasing).
double Blep(double phase, double step) {
    // `step` is the phase gained per sample, so this is the sample just after the wrap; the
    // correction runs from -1 at the wrap to 0 one step later.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    // Just before the wrap it climbs from 0 towards 1, so a saw passes through 0, the middle of
    // its jump.
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Oscillator(Synth::Wave wave, double phase, double step) {
    switch (wave) {
        case Synth::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Synth::Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Synth::Wave::Square: {
            // The square also jumps at phase 0.5; half a cycle's shift puts that jump at a wrap,
            // and its correction is subtracted because it falls.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, step) - Blep(half, step);
        }
        case Synth::Wave::Saw:
            break;
    }
    return 2.0 * phase - 1.0 - Blep(phase, step);
}

Sound Ended(Sound sound) {
    sound.FadeOut(kEndFade);
    return sound;
}

}  // namespace

Sound Synth::Tone(const ToneSpec& spec) {
    Sound sound(spec.seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double hz =
            Glide(spec.from, spec.to, spec.seconds, t) * Vibrato(spec.vibratoHz, spec.vibratoSemitones, t);
        const double step = hz / Sound::kRate;
        const double tremolo = 1.0 - spec.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * spec.tremoloHz * t));
        sound.samples()[i] =
            static_cast<float>(Oscillator(spec.wave, phase, step) * Level(spec.envelope, t) * tremolo);
        // Adding up steps keeps the wave continuous while the pitch moves; a sine of `hz` times t
        // would jump whenever `hz` changed.
        phase = std::fmod(phase + step, 1.0);
    }
    return Ended(std::move(sound));
}

Sound Synth::Noise(const NoiseSpec& spec) {
    Sound sound(spec.seconds);
    Dice dice(spec.seed);
    Filter filter(spec.mode, spec.q);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double white = dice.Uniform(-1.0, 1.0);
        const double cutoff = Glide(spec.from, spec.to, spec.seconds, t);
        sound.samples()[i] = static_cast<float>(filter.Step(white, cutoff) * Level(spec.envelope, t));
    }
    return Ended(std::move(sound));
}

Sound Synth::Bell(const BellSpec& spec) {
    Sound sound(spec.seconds);
    double carrier = 0.0;
    double modulator = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double level = Level(spec.envelope, t);
        // In radians, shrinking with the level: index 2 at level 0.5 sways the carrier by at most
        // 1.
        const double swing = spec.index * level * std::sin(kTwoPi * modulator);
        sound.samples()[i] = static_cast<float>(std::sin(kTwoPi * carrier + swing) * level);
        carrier = std::fmod(carrier + spec.hz / Sound::kRate, 1.0);
        modulator = std::fmod(modulator + spec.hz * spec.ratio / Sound::kRate, 1.0);
    }
    return Ended(std::move(sound));
}

Sound Synth::Voice(const VoiceSpec& spec) {
    // The source holds level 1 until its closing fade, so the envelope acts once, after the
    // filters. Equal `seconds` let one index serve both sounds.
    const Sound source = Tone({.seconds = spec.seconds,
                               .from = spec.from,
                               .to = spec.to,
                               .wave = Wave::Saw,
                               .envelope = {0.0, 0.0},
                               .vibratoHz = spec.vibratoHz,
                               .vibratoSemitones = spec.vibratoSemitones});
    Sound sound(spec.seconds);
    Filter first(Filter::Mode::Band, 6.0);
    Filter second(Filter::Mode::Band, 8.0);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double f1 = Glide(spec.formant1From, spec.formant1To, spec.seconds, t);
        const double f2 = Glide(spec.formant2From, spec.formant2To, spec.seconds, t);
        const double vowel = first.Step(source.samples()[i], f1) + 0.6 * second.Step(source.samples()[i], f2);
        sound.samples()[i] = static_cast<float>(vowel * Level(spec.envelope, t));
    }
    return Ended(std::move(sound));
}

Sound Synth::Crackle(const CrackleSpec& spec) {
    Sound sound(spec.seconds);
    Dice dice(spec.seed);
    Filter filter(spec.mode, spec.q);
    const double chance = spec.perSecond / Sound::kRate;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / Sound::kRate;
        const double roll = dice.Unit();
        // Strength is drawn only when a click falls, so changing `perSecond` also shifts the later
        // draws of the same seed.
        const double click = roll < chance ? dice.Uniform(-1.0, 1.0) * 8.0 : 0.0;
        sound.samples()[i] = static_cast<float>(filter.Step(click, spec.cutoff) * Level(spec.envelope, t));
    }
    return Ended(std::move(sound));
}

double Synth::Note(int midi) {
    // Dividing by 12.0 keeps the fraction: note 60 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
