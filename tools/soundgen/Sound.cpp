/*
 * Edits one buffer of samples whose length is set at construction. The editing methods work in
 * place and return the sound itself, so calls chain and their order matters.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

Sound::Sound(double seconds) : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f) {}

Sound& Sound::Mix(const Sound& other, double at, double gain) {
    const auto start = static_cast<std::size_t>(std::lround(std::max(at, 0.0) * kRate));
    // Whatever runs past the end is dropped.
    for (std::size_t i = 0; i < other.size() && start + i < size(); ++i)
        samples_[start + i] += static_cast<float>(gain * other.samples_[i]);
    return *this;
}

Sound& Sound::MixWrapped(const Sound& other, double at, double gain) {
    // Wrapping divides by the size, which must not be zero.
    if (samples_.empty()) return *this;
    const auto start = static_cast<std::size_t>(std::lround(std::max(at, 0.0) * kRate));
    for (std::size_t i = 0; i < other.size(); ++i)
        samples_[(start + i) % size()] += static_cast<float>(gain * other.samples_[i]);
    return *this;
}

Sound& Sound::Filtered(Filter::Mode mode, double cutoff, double q) {
    Filter filter(mode, q);
    for (float& sample : samples_)
        sample = static_cast<float>(filter.Step(sample, cutoff));
    return *this;
}

Sound& Sound::Echo(double delay, double feedback) {
    const auto step = static_cast<std::size_t>(std::lround(delay * kRate));
    if (step == 0) return *this;
    // Going forwards, this reads samples that already hold echoes, so repeats come back at
    // feedback, feedback squared and so on.
    for (std::size_t i = step; i < size(); ++i)
        samples_[i] += static_cast<float>(feedback * samples_[i - step]);
    return *this;
}

Sound& Sound::FadeOut(double seconds) {
    const auto length = std::min(size(), static_cast<std::size_t>(std::lround(seconds * kRate)));
    // Counts back from the end: with a length of 4 the last samples get 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < length; ++i)
        samples_[size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(length));
    return *this;
}

Sound& Sound::Saturated(double drive) {
    const double peak = Peak();
    // A silent buffer would mean dividing by zero.
    if (peak <= 0.0) return *this;
    for (float& sample : samples_)
        sample = static_cast<float>(std::tanh(drive * sample / peak));
    return *this;
}

double Sound::Peak() const {
    double peak = 0.0;
    for (float sample : samples_)
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    return peak;
}

Sound& Sound::Normalise(double peakDb) {
    const double peak = Peak();
    if (peak <= 0.0) return *this;
    // Decibels to a factor: -6 dB puts the peak at about 0.5.
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& sample : samples_)
        sample = static_cast<float>(sample * scale);
    return *this;
}
