#pragma once

#include <functional>

namespace engine {

// What a tween animates, as far as the tween list cares: a key to find its tweens by (to kill them)
// and whether it still exists. A tween whose target is gone ends silently. An empty target (a value
// tween, a sequence) always exists.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const void* key, std::function<bool()> alive) : key_(key), alive_(std::move(alive)) {}

    bool Alive() const { return !alive_ || alive_(); }
    bool Is(const void* key) const { return key_ != nullptr && key_ == key; }
    const void* Key() const { return key_; }

private:
    const void* key_ = nullptr;
    std::function<bool()> alive_;
};

}  // namespace engine
