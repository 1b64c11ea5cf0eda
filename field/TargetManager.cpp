/*
 * Forwards counting to a counter that exists only for RescuePets and Round; each method tests for
 * it first, so other kinds need no special handling by callers.
 */
#include "field/TargetManager.h"

#include "field/RescuePetsCounter.h"

TargetManager::TargetManager(LevelTargetType kind) : targetType(kind) {
    if (kind == LevelTargetType::RescuePets || kind == LevelTargetType::Round) {
        target = std::make_unique<RescuePetsCounter>();
    }
}

void TargetManager::AddTargetCount(int32_t inc) {
    if (target) target->AddTargetCount(inc);
}

void TargetManager::SetTotalTargetCount(int32_t count) {
    if (target) target->total_target_count = count;
}

int32_t TargetManager::GetTargetCount() const {
    return target ? target->target_count : 0;
}

int32_t TargetManager::GetTotalTargetCount() const {
    return target ? target->total_target_count : 0;
}

bool TargetManager::CheckTargetComplete() const {
    // Without a counter the answer is false, although both counts read 0.
    return target && target->CheckTargetComplete();
}
