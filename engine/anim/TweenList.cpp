/*
 * Owns the tweens that run by themselves and steps them once per Advance. New tweens wait in
 * added_ and join tweens_ at the start of the next Advance, before any tween is stepped. The kill
 * methods and the count work on a Snapshot of both lists.
 */
#include "engine/anim/TweenList.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"

namespace engine {

// A nested tween is moved by its sequence; running it here too would advance it twice.
bool TweenList::Runs(const std::shared_ptr<Tween>& tween) {
    return tween->IsActive() && !tween->IsNested();
}

TweenHandle TweenList::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{tween};
    if (tween) added_.push_back(std::move(tween));
    return handle;
}

void TweenList::Advance(float scaledDelta, float unscaledDelta) {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !Runs(tween); });
    for (auto& tween : added_) {
        if (Runs(tween)) tweens_.push_back(std::move(tween));
    }
    added_.clear();
    // Indexes, not iterators: tweens made by callbacks go to added_, so tweens_ keeps its size.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        // Checked again because a callback of an earlier tween in this loop may have ended this
        // one or put it into a sequence.
        if (Runs(tweens_[i])) tween.Advance(tween.unscaled ? unscaledDelta : scaledDelta);
    }
}

std::vector<std::shared_ptr<Tween>> TweenList::Snapshot() const {
    std::vector<std::shared_ptr<Tween>> running;
    for (const auto* list : {&tweens_, &added_}) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(running), Runs);
    }
    return running;
}

void TweenList::KillAll(bool complete) {
    // Walks a copy that shares ownership, so callbacks run by Kill may add tweens without
    // disturbing the loop.
    for (const auto& tween : Snapshot())
        tween->Kill(complete);
}

int TweenList::KillTarget(const void* targetKey, bool complete) {
    int killed = 0;
    for (const auto& tween : Snapshot()) {
        // An earlier Kill in this loop may already have ended this tween, which then must not be
        // counted.
        if (!tween->IsActive() || !tween->Animates(targetKey)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenList::Clear() {
    tweens_.clear();
    added_.clear();
}

int TweenList::RunningCount() const {
    return static_cast<int>(Snapshot().size());
}

}  // namespace engine
