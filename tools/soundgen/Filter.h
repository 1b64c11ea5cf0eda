#pragma once

// A state-variable filter (the trapezoidal form, stable at any cutoff below half the rate) giving the
// low-, band- and high-pass of its input; the cutoff may change from sample to sample.
class Filter {
public:
    enum class Mode { Low, Band, High };

    Filter(Mode mode, double q) : mode_(mode), damping_(1.0 / q) {}

    // One sample through the filter at `cutoff` Hz.
    double Step(double in, double cutoff);

private:
    Mode mode_;
    double damping_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};
