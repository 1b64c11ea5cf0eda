#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenAction.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenLoop.h"

namespace engine {

class Transform;

// A parameter table for a transform action: numbers under "x", "y", "z", "time" and "delay", names
// under "easetype" and "looptype". Other keys are not read.
using TweenArgs = std::map<std::string, std::variant<float, std::string>, std::less<>>;

// Runs transform actions described by a parameter table on the tween system, so that data written as
// (action, table) pairs plays like any other tween.
//
//     TweenActions::Run(cloud, TweenAction::MoveBy, {{"x", 2.0f}, {"time", 3.0f}, {"looptype", "pingPong"}});
//
// The table: an axis left out keeps its current value for To and From, adds nothing for Add and By,
// and keeps its factor 1 for ScaleBy. "time" is the duration (1 s when left out), "delay" the wait
// before it starts. "easetype" is "linear" or "ease" + In, Out or InOut + Quad, Cubic, Quart, Quint,
// Sine, Expo, Circ, Back, Elastic or Bounce ("easeOutBack"), any letter case; the actions ease
// out-expo when it is left out. "looptype" is "none" (once), "loop" (restart without end) or
// "pingPong" (back and forth without end). A value of the wrong kind or an unknown name is logged
// and the default used. The From actions show their start at once, also during the delay.
class TweenActions {
public:
    static constexpr Ease kDefaultEase = Ease::OutExpo;
    static constexpr float kDefaultTime = 1.0f;

    static TweenHandle Run(Transform* transform, TweenAction action, const TweenArgs& args);

    // The ease of an "easetype" name, if it is one.
    static std::optional<Ease> EaseNamed(std::string_view name);

    struct Looping {
        int loops;
        TweenLoop type;
    };
    // The loops of a "looptype" name, if it is one.
    static std::optional<Looping> LoopNamed(std::string_view name);
};

}  // namespace engine
