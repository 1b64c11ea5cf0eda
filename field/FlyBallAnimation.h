#pragma once

#include <array>
#include <string_view>

#include "engine/anim/Armature.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The bat's moods, played on the armature of its own object: flying to its cell, resting, and now and
// then a blink or a look to one side while it rests.
class FlyBallAnimation : public engine::Behaviour {
public:
    // The idle animations, drawn at random while the bat rests.
    static constexpr std::array<std::string_view, 3> animations{"blink", "lookleft", "lookright"};
    // Timings of the idle routine, in seconds.
    static constexpr float kFirstIdleMin = 3.0f;
    static constexpr float kFirstIdleMax = 6.5f;
    static constexpr float kFlyingPoll = 2.0f;
    static constexpr float kBlinkTime = 0.3f;
    static constexpr float kLookTime = 1.04f;
    static constexpr float kRestTime = 4.0f;

    bool flying = false;

    // Starts flying: plays "fly".
    void Fly();
    // Comes to rest: plays "stay".
    void Stop();

protected:
    void Start() override;

private:
    engine::Armature* armature();
    void Play(std::string_view animation);
    engine::Routine Idle();

    engine::Ref<engine::Armature> armature_;
};
