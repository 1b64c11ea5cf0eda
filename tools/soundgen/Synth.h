#pragma once

#include <cstdint>

#include "Filter.h"
#include "Sound.h"

// The voices every clip is made of. Each takes a plain description (a tone, a noise, a bell, a sung
// vowel, a crackle) and gives a sound of that length with its envelope: a straight rise over `attack`
// seconds, then an exponential fall with the time constant `decay` (0 holds the level), and a few
// milliseconds of fade at the end so that nothing clicks.
class Synth {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    struct Envelope {
        double attack = 0.005;
        double decay = 0.1;
    };

    struct ToneSpec {
        double seconds = 0.2;
        double from = 440.0;  // Hz at the start
        double to = 0.0;      // Hz at the end, reached by an even glide in pitch; 0 keeps `from`
        Wave wave = Wave::Sine;
        Envelope envelope{};
        double vibratoHz = 0.0;
        double vibratoSemitones = 0.0;
        double tremoloHz = 0.0;
        double tremoloDepth = 0.0;  // 0 ... 1
    };

    struct NoiseSpec {
        double seconds = 0.2;
        Filter::Mode mode = Filter::Mode::Low;
        double from = 2000.0;  // cutoff, Hz, at the start
        double to = 0.0;       // cutoff at the end; 0 keeps `from`
        double q = 0.7071;
        Envelope envelope{};
        std::uint64_t seed = 1;
    };

    // Frequency modulation: a carrier at `hz` and a modulator at `ratio` times it, whose depth falls
    // with the envelope, so that the strike is bright and the ring mellow.
    struct BellSpec {
        double seconds = 0.6;
        double hz = 1000.0;
        double ratio = 2.0;
        double index = 2.0;
        Envelope envelope{0.002, 0.2};
    };

    // A sung vowel: a buzzing source through two formant filters, the pitch and the formants gliding.
    struct VoiceSpec {
        double seconds = 0.3;
        double from = 300.0;
        double to = 0.0;
        double formant1From = 700.0;
        double formant1To = 0.0;
        double formant2From = 1200.0;
        double formant2To = 0.0;
        Envelope envelope{0.02, 0.15};
        double vibratoHz = 0.0;
        double vibratoSemitones = 0.0;
    };

    // Short filtered clicks at random times, `perSecond` of them on average, of random strength.
    struct CrackleSpec {
        double seconds = 0.3;
        double perSecond = 100.0;
        Filter::Mode mode = Filter::Mode::High;
        double cutoff = 3000.0;
        double q = 0.7071;
        Envelope envelope{0.0, 0.0};
        std::uint64_t seed = 1;
    };

    static Sound Tone(const ToneSpec& spec);
    static Sound Noise(const NoiseSpec& spec);
    static Sound Bell(const BellSpec& spec);
    static Sound Voice(const VoiceSpec& spec);
    static Sound Crackle(const CrackleSpec& spec);

    // The frequency of a MIDI note number (69 is A at 440 Hz).
    static double Note(int midi);
};
