#pragma once

namespace engine {

// How a tween's progress bends over time. Every curve family comes as In (slow start), Out (slow end)
// and InOut (slow at both ends); Out and InOut are mirror images of In.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of the fraction t. At t <= 0 it is exactly 0 and at t >= 1 exactly 1, so that a
// finished tween lands on its end value; back and elastic curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
