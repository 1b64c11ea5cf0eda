#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The lightning of the grow power: when enabled, shows its effect objects one after another.
class GrowEffect : public engine::Behaviour {
public:
    // Seconds between one effect object and the next.
    static constexpr float kStepSeconds = 0.2f;

    // Shown in this order, the first at once.
    std::vector<engine::Ref<engine::GameObject>> lightningEffects;

protected:
    void OnEnable() override;

private:
    engine::Routine ShowOneByOne();
};
