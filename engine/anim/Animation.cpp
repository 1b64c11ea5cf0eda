/*
 * Keeps a list of named clips and one player that runs them. Play finds a clip by name and hands
 * the player a pointer into clips_, and Animate then moves that player on each time it is called.
 * Clips sit in a deque because adding at its end leaves earlier clips where they are, so the
 * player's pointer stays good.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Animation::Animation() {
    player_.SetRunner(GuardedRunner());
}

AnimationClip& Animation::AddClip(AnimationClip clip) {
    if (AnimationClip* existing = GetClip(clip.name)) {
        // The player may be playing the old one; it is stopped rather than left pointing at new data.
        if (player_.clip() == existing) player_.Stop();
        *existing = std::move(clip);
        return *existing;
    }
    return clips_.emplace_back(std::move(clip));
}

AnimationClip* Animation::GetClip(std::string_view name) {
    auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

bool Animation::Play() {
    if (clips_.empty()) {
        LogWarning(ToString() + " has no clip to play");
        return false;
    }
    return Play(clips_.front().name);
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        LogWarning(ToString() + " has no clip '" + std::string(name) + "'");
        return false;
    }
    // The player counts passes, and 0 means it repeats until stopped.
    player_.Play(*clip, clip->loop ? 0 : 1);
    return true;
}

void Animation::Stop() {
    player_.Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    // playing() goes first because clip() is null before the first play and still names the old
    // clip after a stop.
    return player_.playing() && player_.clip()->name == name;
}

void Animation::Animate(float deltaTime) {
    player_.Update(deltaTime);
}

}  // namespace engine
