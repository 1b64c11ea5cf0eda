/*
 * Passes control between nested coroutines by returning handles: awaiting a routine records its
 * awaiter and jumps into it, its end jumps back, and the shared state's current follows, naming
 * the coroutine to resume next.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/RoutineState.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // Nobody awaits an outermost routine, so control returns to the caller of resume.
    if (!promise.parent) return std::noop_coroutine();
    if (promise.state) promise.state->current = promise.parent;
    return promise.parent;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& nested = handle_.promise();
    nested.parent = awaiting;
    nested.state = awaiting.promise().state;
    if (nested.state) nested.state->current = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

}  // namespace engine
