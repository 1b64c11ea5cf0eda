#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The overshoot of the back curves (about 10 %), and the period of the elastic ones; the in-out
// shapes squeeze two curves into one duration, so they get a larger overshoot and a longer period.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

// The curve families in the order of the enumeration, each followed there by its three shapes.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };

// A ball dropped on the floor: four arcs of falling height, landing at 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The In curve of each family; Out and InOut are built from it.
float InCurve(Family family, Shape shape, float t) {
    const bool inOut = shape == Shape::InOut;
    switch (family) {
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Sine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Expo:
            return std::exp2(10.0f * t - 10.0f);
        case Family::Circ:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Back: {
            const float c = inOut ? kBackOvershootInOut : kBackOvershoot;
            return (c + 1.0f) * t * t * t - c * t * t;
        }
        case Family::Elastic: {
            // A swing whose amplitude grows to 1, at its peak exactly at t = 1.
            const float period = inOut ? kElasticPeriodInOut : kElasticPeriod;
            return -std::exp2(10.0f * t - 10.0f) *
                   std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPi / period));
        }
        case Family::Bounce:
            return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

float Shaped(Family family, Shape shape, float t) {
    switch (shape) {
        case Shape::In:
            return InCurve(family, shape, t);
        case Shape::Out:
            return 1.0f - InCurve(family, shape, 1.0f - t);
        case Shape::InOut:
            return t < 0.5f ? InCurve(family, shape, 2.0f * t) / 2.0f
                            : 1.0f - InCurve(family, shape, 2.0f - 2.0f * t) / 2.0f;
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // After Linear the enumeration runs family by family, each as In, Out, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    return Shaped(static_cast<Family>(index / 3), static_cast<Shape>(index % 3), t);
}

}  // namespace engine
