#pragma once

#include <cstddef>
#include <vector>

#include "Filter.h"

// A mono sound being made: float samples at the rate of the shipped files.
class Sound {
public:
    static constexpr int kRate = 22050;

    explicit Sound(double seconds);

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(size()) / kRate; }
    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>& samples() { return samples_; }

    // Adds `other` from `at` seconds on, scaled by `gain`; what runs past the end is cut off.
    Sound& Mix(const Sound& other, double at = 0.0, double gain = 1.0);
    // The same, but what runs past the end goes on from the start (a loop's tails).
    Sound& MixWrapped(const Sound& other, double at, double gain);
    // The whole sound through a filter with a fixed cutoff.
    Sound& Filtered(Filter::Mode mode, double cutoff, double q = 0.7071);
    // Repeats of the sound every `delay` seconds, each `feedback` times the one before.
    Sound& Echo(double delay, double feedback);
    // Rounds off the highest peaks (tanh of `drive` times the sound at unit peak), so that a sound made
    // of sharp clicks is not left quiet by normalising to its loudest one.
    Sound& Saturated(double drive);
    // A straight fade to silence over the last `seconds`.
    Sound& FadeOut(double seconds);
    // Scales the sound so that its highest peak sits at `peakDb` dB of full scale.
    Sound& Normalise(double peakDb);
    double Peak() const;

private:
    std::vector<float> samples_;
};
