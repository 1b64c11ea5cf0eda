#include "field/GrowEffect.h"

void GrowEffect::OnEnable() {
    StartRoutine(ShowOneByOne());
}

engine::Routine GrowEffect::ShowOneByOne() {
    // A copy: the list may be edited while the routine waits.
    const std::vector<engine::Ref<engine::GameObject>> effects = lightningEffects;
    for (const engine::Ref<engine::GameObject>& effect : effects) {
        if (effect) effect->SetActive(true);
        co_await engine::WaitSeconds(kStepSeconds);
    }
}
