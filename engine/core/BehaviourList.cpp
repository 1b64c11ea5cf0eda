/*
 * Keeps the walk order sorted while behaviours come and go. Add puts newcomers into a side list,
 * Remove blanks a walked entry instead of erasing it, and merging and compacting wait until no
 * walk is running, so indices hold during a walk.
 */
#include "engine/core/BehaviourList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine::detail {
namespace {

constexpr auto KeyBefore = [](const auto& a, const auto& b) { return a.key < b.key; };

}  // namespace

int64_t BehaviourList::KeyOf(Behaviour& behaviour) {
    if (behaviour.frameKey_ == 0) {
        // The order sits in the high half and outranks the ID: order 1 with ID 5 gives 4294967301,
        // and order -1 gives a negative key, ahead of order 0. The key is kept, so a later change
        // of ExecutionOrder has no effect.
        behaviour.frameKey_ =
            (static_cast<int64_t>(behaviour.ExecutionOrder()) << 32) | behaviour.GetInstanceID();
    }
    return behaviour.frameKey_;
}

void BehaviourList::Add(Behaviour& behaviour) {
    if (behaviour.listed_) return;
    behaviour.listed_ = true;
    added_.push_back({KeyOf(behaviour), &behaviour});
}

void BehaviourList::Remove(Behaviour& behaviour) {
    if (!behaviour.listed_) return;
    behaviour.listed_ = false;
    auto newcomer =
        std::find_if(added_.begin(), added_.end(), [&](const Entry& e) { return e.behaviour == &behaviour; });
    if (newcomer != added_.end()) {
        added_.erase(newcomer);
        return;
    }
    // Blanked entries keep their key, so the binary search still works on a list with holes.
    auto place =
        std::lower_bound(entries_.begin(), entries_.end(), Entry{behaviour.frameKey_, nullptr}, KeyBefore);
    if (place != entries_.end() && place->behaviour == &behaviour) {
        place->behaviour = nullptr;
        ++holes_;
    }
}

void BehaviourList::TakeInNewcomers() {
    if (added_.empty() || walking_) return;
    // Holes must go first: a behaviour removed and added again would leave a hole with its own
    // key, and Remove could find that instead of the live entry.
    CloseHoles();
    std::sort(added_.begin(), added_.end(), KeyBefore);
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), added_.begin(), added_.end());
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), KeyBefore);
    added_.clear();
}

void BehaviourList::CloseHoles() {
    if (holes_ == 0 || walking_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = 0;
}

}  // namespace engine::detail
