#pragma once

#include <coroutine>
#include <exception>

namespace engine {

namespace detail {
struct RoutineState;
class RoutineScheduler;
}  // namespace detail

// A resumable routine: a coroutine that returns Routine and waits with co_await on WaitSeconds,
// NextFrame, ... or on another Routine (which then runs nested, its first step at once; the outer one
// goes on when it ends, and a failure inside it reaches the outer one as an exception).
//
//     Routine Ball::Blink() {
//         co_await WaitSeconds(0.2f);
//         ...
//     }
//     StartRoutine(Blink());
//
// A routine does nothing until it is started on a behaviour (or awaited by a running routine); its
// frame is freed when it ends, is stopped, or is dropped unstarted. Take parameters by value.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        // The routine that awaits this one, when it runs nested.
        std::coroutine_handle<> parent;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const;

private:
    friend class detail::RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
