#pragma once

#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "field/common/ObjectFinder.h"

// A component that makes itself on first use and survives scene changes: `instance` finds or creates
// a host object named after T and adds T to it when no T exists anywhere. A second T destroys itself.
// A class that overrides Awake calls this one first.
template <class T>
class SingletonMonoBehaviorAutoCreateNoDestroy : public engine::Behaviour {
public:
    static T* instance() {
        if (!s_instance) CreateInstance();
        return s_instance.Get();
    }

    static void CreateInstance() {
        if (s_instance) return;
        engine::GameObject* host = ObjectFinder::getObject(engine::TypeName(typeid(T)));
        DontDestroyOnLoad(host);
        if (FindObjectsOfType<T>(true).empty()) host->AddComponent<T>();
    }

    static void ReleaseInstance() {
        T* current = s_instance.Get();
        if (!current) return;
        static_cast<SingletonMonoBehaviorAutoCreateNoDestroy*>(current)->onRelease();
        Destroy(current);
        s_instance = nullptr;
    }

protected:
    virtual void Init() {}
    virtual void onRelease() {}

    void Awake() override {
        static const bool registered = (engine::StaticReset([] { s_instance = nullptr; }), true);
        (void)registered;
        if (s_instance) {
            Destroy(this);
            return;
        }
        DontDestroyOnLoad(gameObject());
        s_instance = static_cast<T*>(this);
        Init();
    }

private:
    static inline engine::Ref<T> s_instance;
};
