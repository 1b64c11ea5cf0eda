#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A multicast list of handlers. Invoking calls a copy of the list as it was when the call began, so a
// handler may subscribe, unsubscribe or raise the same event again. The same handler added twice is
// called twice; removing it takes away its last occurrence. Handlers whose object is gone are skipped.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }

    // Removes the last occurrence of the handler; false when it was not there.
    bool Remove(const Handler& handler) {
        auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (last == handlers_.rend()) return false;
        handlers_.erase(std::next(last).base());
        return true;
    }

    // Removes the first occurrence of the handler; false when it was not there.
    bool RemoveFirst(const Handler& handler) {
        auto first = std::find(handlers_.begin(), handlers_.end(), handler);
        if (first == handlers_.end()) return false;
        handlers_.erase(first);
        return true;
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot)
            handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool Contains(const Handler& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    const std::vector<Handler>& handlers() const { return handlers_; }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
