#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

// A scene component of which one instance serves: the first one created becomes `instance` and runs
// Init; every later one destroys itself. All of them count in `instance_count`, and the instance is
// cleared only when the count falls back to 0. A class that overrides Awake or OnDestroy calls these
// first.
template <class T>
class SingletonMonoBehavior : public engine::Behaviour {
public:
    static T* instance() { return s_instance.Get(); }
    static int instanceCount() { return instance_count; }

protected:
    virtual void Init() {}

    void Awake() override {
        static const bool registered = (engine::StaticReset([] {
                                            s_instance = nullptr;
                                            instance_count = 0;
                                        }),
                                        true);
        (void)registered;
        ++instance_count;
        if (!s_instance) {
            s_instance = static_cast<T*>(this);
            Init();
        } else {
            Destroy(this);
        }
    }

    void OnDestroy() override {
        if (--instance_count <= 0) {
            instance_count = 0;
            s_instance = nullptr;
        }
    }

private:
    static inline engine::Ref<T> s_instance;
    static inline int instance_count = 0;
};
