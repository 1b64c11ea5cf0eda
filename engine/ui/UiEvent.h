#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

// The listeners of a widget event (a click, a changed value). Listeners run in the order they were
// added, from a copy of the list, so a listener may add or clear listeners while it runs; a listener
// that throws is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<std::function<void(Args...)>> snapshot = listeners_;
        for (const auto& listener : snapshot)
            GuardedAt("UI event listener", [&] { listener(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
