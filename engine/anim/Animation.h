#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"

namespace engine {

// Plays named clips on its object, one at a time: the scene builder adds the clips (with their
// samplers and the events it binds at given times), and game code plays them by name and asks whether
// one still plays. A clip that loops plays until it is stopped or another is played; one that does not
// loop plays once. A disabled clip player keeps its place and goes on when enabled again.
class Animation : public AnimatedBehaviour {
public:
    Animation();

    // Adds a clip (replacing one of the same name). The first clip added is the one Play() plays.
    AnimationClip& AddClip(AnimationClip clip);
    // The clip of that name, or none.
    AnimationClip* GetClip(std::string_view name);

    // Plays the first clip, or the named one, from its start (again, when it plays already). False,
    // with a warning, when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();

    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(std::string_view name) const;

protected:
    void Animate(float deltaTime) override;

private:
    std::deque<AnimationClip> clips_;
    AnimationPlayer player_;
};

}  // namespace engine
