#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class Signature>
class Delegate;

// One bound callable: a free function, a member function of an object, or any other callable.
// Two delegates are equal when they call the same function on the same object, so a handler can be
// removed from an event by building the same delegate again. A callable that is neither (a lambda)
// equals only the copies of the delegate made from it. A member delegate whose object is a scene
// object that has been destroyed is no longer alive: calling it does nothing.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free function (or a captureless lambda converted to one).
    Delegate(R (*function)(Args...)) : call_(function) {
        if (function) identity_.function = BytesOf(function);
    }

    // A member function of `object`.
    template <class T>
    static Delegate Bind(T* object, R (T::*method)(Args...)) {
        Delegate bound;
        bound.call_ = [object, method](Args... args) -> R {
            return (object->*method)(std::forward<Args>(args)...);
        };
        bound.identity_.target = object;
        bound.identity_.function = BytesOf(method);
        bound.identity_.method = &typeid(method);
        if constexpr (std::is_base_of_v<Object, T>) bound.owner_ = object;
        return bound;
    }

    // Any callable. It compares equal only to copies of this delegate.
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate FromCallable(F callable) {
        Delegate made;
        made.call_ = std::move(callable);
        made.identity_.token = NextToken();
        return made;
    }

    // Calls the target; a dead or empty delegate does nothing and gives R's default value.
    R operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return call_(std::forward<Args>(args)...);
    }

    // Whether there is something to call and its object (if it is a scene object) still exists.
    bool IsAlive() const { return call_ && (!owner_.wasSet() || owner_.Get() != nullptr); }
    explicit operator bool() const { return static_cast<bool>(call_); }

    bool operator==(const Delegate& other) const { return identity_ == other.identity_; }

private:
    using FunctionBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Identity {
        const void* target = nullptr;
        FunctionBytes function{};
        const std::type_info* method = nullptr;
        uint64_t token = 0;

        bool operator==(const Identity& other) const {
            const bool sameMethodType =
                method == other.method || (method && other.method && *method == *other.method);
            return target == other.target && function == other.function && sameMethodType &&
                   token == other.token;
        }
    };

    template <class P>
    static FunctionBytes BytesOf(P pointer) {
        static_assert(sizeof(P) <= sizeof(FunctionBytes), "function pointer wider than expected");
        FunctionBytes bytes{};
        std::memcpy(bytes.data(), &pointer, sizeof(P));
        return bytes;
    }

    static uint64_t NextToken() {
        static uint64_t last = 0;
        return ++last;
    }

    std::function<R(Args...)> call_;
    Identity identity_;
    Ref<Object> owner_;
};

}  // namespace engine
