/*
 * Runs one sample through the filter: both integrator states are updated whatever the mode, which
 * only picks the output returned.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Sound.h"

double Filter::Step(double in, double cutoff) {
    // Keeps the tangent below finite and positive; at half the rate it would blow up.
    const double limited = std::clamp(cutoff, 10.0, 0.45 * Sound::kRate);
    const double g = std::tan(std::numbers::pi * limited / Sound::kRate);
    const double a1 = 1.0 / (1.0 + g * (g + damping_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::Low:
            return v2;
        case Mode::Band:
            return v1;
        case Mode::High:
            break;
    }
    return in - damping_ * v1 - v2;
}
