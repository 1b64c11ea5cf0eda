#include "engine/anim/Armature.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Armature::Armature() : runner_(GuardedRunner()) {
    player_.SetRunner(runner_);
    player_.onPassEnd = [this] { PassEnded(ArmatureEvent::kLoopComplete); };
    player_.onEnd = [this] { PassEnded(ArmatureEvent::kComplete); };
}

AnimationClip& Armature::AddAnimation(std::string name, float duration, int playTimes) {
    Entry entry{AnimationClip(name, duration), std::max(playTimes, 0)};
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [&](const Entry& e) { return e.clip.name == name; });
    if (it == animations_.end()) return animations_.emplace_back(std::move(entry)).clip;
    // The player may be playing the old one; it is stopped rather than left pointing at new data.
    if (player_.clip() == &it->clip) player_.Stop();
    *it = std::move(entry);
    return it->clip;
}

const Armature::Entry* Armature::Find(std::string_view name) const {
    auto it = std::find_if(animations_.begin(), animations_.end(),
                           [&](const Entry& e) { return e.clip.name == name; });
    return it == animations_.end() ? nullptr : &*it;
}

bool Armature::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

bool Armature::Play(std::string_view name, int playTimes) {
    const Entry* entry = Find(name);
    if (!entry) {
        LogWarning(ToString() + " has no animation '" + std::string(name) + "'");
        return false;
    }
    const int passes = playTimes == kDefaultPlayTimes ? entry->playTimes : std::max(playTimes, 0);
    state_ = {entry->clip.name, passes, 0};
    lastAnimationName_ = entry->clip.name;
    player_.Play(entry->clip, passes);
    return true;
}

void Armature::Stop() {
    player_.Stop();
}

int Armature::AddListener(Listener listener) {
    listeners_.emplace_back(++lastListener_, std::make_shared<const Listener>(std::move(listener)));
    return lastListener_;
}

void Armature::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Armature::Animate(float deltaTime) {
    player_.Update(deltaTime);
}

void Armature::PassEnded(std::string_view type) {
    ++state_.currentPlayTimes;
    const ArmatureEvent event{type, state_, this};
    // The listeners of this moment, so that a listener may add or remove listeners; the list is taken out
    // while it is walked, in case a listener ends a pass of this armature again.
    std::vector<std::shared_ptr<const Listener>> listeners = std::move(calling_);
    listeners.clear();
    for (const auto& entry : listeners_) listeners.push_back(entry.second);
    for (const auto& listener : listeners)
        runner_({type, " listener of '", event.animationState.name, "'"}, [&] { (*listener)(event); });
    listeners.clear();
    calling_ = std::move(listeners);
}

}  // namespace engine
