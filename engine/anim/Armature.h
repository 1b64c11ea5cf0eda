#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/ArmatureEvent.h"
#include "engine/anim/ArmatureTracks.h"

namespace engine {

// An animated character or creature made of named animations, each with a duration and a default play
// count, played one at a time. Its clip's sampler draws it: content switches sprite frames or moves and
// turns its parts by the time into the pass. Listeners hear the end of every pass and of the whole play.
//
// Callers reach it through one of two views, each with the call shapes its callers use: AnimationState()
// (a track that plays looping or once) and animation() (play with a count, stop, typed event listeners).
class Armature : public AnimatedBehaviour {
public:
    using Listener = std::function<void(const ArmatureEvent& event)>;
    // Play with the animation's own play count.
    static constexpr int kDefaultPlayTimes = ArmatureAnimation::kDefaultPlayTimes;

    Armature();
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    // Adds (or replaces) a named animation of `duration` seconds a pass, played `playTimes` times by
    // default (0 = for ever). The clip that comes back takes the sampler that poses the armature.
    AnimationClip& AddAnimation(std::string name, float duration, int playTimes = 1);
    bool HasAnimation(std::string_view name) const;

    // Plays the named animation from its start, `playTimes` passes (0 = for ever, kDefaultPlayTimes = its
    // own count), in place of whatever played. False, with a warning, when there is none of that name.
    bool Play(std::string_view name, int playTimes = kDefaultPlayTimes);
    // Stops whatever plays; no completion is told.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(std::string_view name) const { return isPlaying() && lastAnimationName_ == name; }
    // The animation playing, or the last one played (empty before any).
    const std::string& lastAnimationName() const { return lastAnimationName_; }

    // Hears every pass end and completion, each listener under the engine's guard; the id removes it.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    ArmatureTracks& AnimationState() { return tracks_; }
    ArmatureAnimation& animation() { return animation_; }

protected:
    void Animate(float deltaTime) override;

private:
    struct Entry {
        AnimationClip clip;
        int playTimes;
    };

    const Entry* Find(std::string_view name) const;
    void PassEnded(std::string_view type);

    std::deque<Entry> animations_;
    AnimationPlayer player_;
    AnimationRunner runner_;
    ArmatureAnimationState state_;
    std::string lastAnimationName_;
    std::vector<std::pair<int, std::shared_ptr<const Listener>>> listeners_;
    std::vector<std::shared_ptr<const Listener>> calling_;  // the room of the listeners of the last pass end
    int lastListener_ = 0;
    ArmatureTracks tracks_{*this};
    ArmatureAnimation animation_{*this};
};

}  // namespace engine
