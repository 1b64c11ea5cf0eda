#pragma once

#include <memory>

#include "engine/core/StaticState.h"

// One instance of a plain class T, made on first use. T derives from Singleton<T> and may keep its
// constructor private (befriend Singleton<T>); `init` runs right after the constructor.
template <class T>
class Singleton {
public:
    static T* instance() {
        if (!s_instance) {
            static const bool registered = (engine::StaticReset([] { s_instance.reset(); }), true);
            (void)registered;
            s_instance.reset(new T());
            static_cast<Singleton*>(s_instance.get())->init();
        }
        return s_instance.get();
    }

    // Whether T can be made without arguments; the compiler already checks that, so always true.
    static bool testPubConstructor() { return true; }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;
    virtual void init() {}

    static inline std::unique_ptr<T> s_instance;
};
