#pragma once

#include <functional>
#include <utility>

#include "engine/anim/Tween.h"

namespace engine {

// A tween of one value reached through a getter and a setter: a float, a vector or a colour (any
// type with + and × float). It reads its start value when it starts (after its delay), unless
// given one with `From`, and eases from there to `end`.
template <class T>
class TweenProperty : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    TweenProperty(Getter get, Setter set, T end, float duration, TweenTarget target = {})
        : Tween(duration, std::move(target)), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Starts from `start` instead of the value the getter gives at the start.
    void From(T start) {
        start_ = start;
        fixedStart_ = true;
    }

protected:
    void Begin() override {
        if (!fixedStart_ && get_) start_ = get_();
    }
    void Render(float, float to) override { set_(ValueAt(ProgressAt(to))); }
    void ShowStart() override { set_(start_); }

    // The value at the given progress; incremental loops add the whole change once per cycle done.
    // Written so that the ends are exact: progress 0 gives the start value and 1 the end value.
    virtual T ValueAt(Progress progress) const {
        const float k = progress.eased + static_cast<float>(progress.increments);
        return start_ * (1.0f - k) + end_ * k;
    }

    const T& StartValue() const { return start_; }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool fixedStart_ = false;
};

}  // namespace engine
