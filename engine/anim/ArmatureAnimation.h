#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/ArmatureEvent.h"

namespace engine {

class Armature;

// An armature seen as an animation player with play counts and typed events, for callers that play an
// animation so many times (or as often as it says), stop everything, and listen by event type:
//
//     armature->animation().Play("pichai", 3);
//     armature->animation().AddEventListener(ArmatureEvent::kComplete,
//         [](std::string_view type, const ArmatureEvent& event) { ... event.animationState.name ... });
class ArmatureAnimation {
public:
    using Handler = std::function<void(std::string_view type, const ArmatureEvent& event)>;
    static constexpr int kDefaultPlayTimes = -1;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

    // `playTimes`: 0 = for ever, kDefaultPlayTimes = the animation's own count.
    bool Play(std::string_view name, int playTimes = kDefaultPlayTimes);
    // Stops every animation of the armature.
    void Stop();
    bool isPlaying() const;
    const std::string& lastAnimationName() const;

    // Hears the events of one type (ArmatureEvent::kComplete, kLoopComplete); the id removes it.
    int AddEventListener(std::string_view type, Handler handler);
    void RemoveEventListener(int id);

private:
    Armature& armature_;
};

}  // namespace engine
