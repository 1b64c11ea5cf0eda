#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

// The engine's boundary around game code: whatever a callback, routine step, contact callback or
// event handler throws is logged as an error naming where it happened, and the engine goes on.

// "Update of ball3 (Ball) failed: MissingReference: ..."
void ReportCallbackFailure(const Object* target, std::string_view callback, std::exception_ptr failure);
// "<where> failed: ..."
void ReportFailure(std::string_view where, std::exception_ptr failure);
// "MissingReference: the Ball ..." for a caught failure.
std::string DescribeFailure(std::exception_ptr failure);

// Runs `call` and reports whatever it throws as a failure of `callback` on `target`.
template <class F>
void Guarded(const Object* target, std::string_view callback, F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (...) {
        ReportCallbackFailure(target, callback, std::current_exception());
    }
}

// Runs `call` and reports whatever it throws as a failure of `where`.
template <class F>
void GuardedAt(std::string_view where, F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (...) {
        ReportFailure(where, std::current_exception());
    }
}

}  // namespace engine
