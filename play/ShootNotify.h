#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
}

// The idle hint: after a while of play without aiming, a pulsing finger points at the launcher
// (from level 3 on). Aiming restarts the count.
class ShootNotify : public engine::Behaviour {
public:
    static inline engine::Ref<ShootNotify> instance;

    // Seconds without aiming before the hint.
    float NotifyTime = 6.0f;
    float timer = 0.0f;
    // The hint has fired; the count rests until the next Stop.
    bool notifying = false;
    bool counting = true;
    engine::Ref<engine::GameObject> notifyFinger;
    int32_t level = 0;

    // Restarts the count and hides the finger.
    void Stop();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool BoostOn();
    void Notify();

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
