#pragma once

#include <cstdint>
#include <memory>

#include "field/LevelTargetType.h"
#include "field/TargetCounter.h"

// The target of the current level. Round and RescuePets targets are counted; a Top target has no
// counter: its counts read 0, additions are ignored, and it is never complete by count.
class TargetManager {
public:
    explicit TargetManager(LevelTargetType kind);

    LevelTargetType GetTarget() const { return targetType; }
    void AddTargetCount(int32_t inc);
    void SetTotalTargetCount(int32_t count);
    int32_t GetTargetCount() const;
    int32_t GetTotalTargetCount() const;
    bool CheckTargetComplete() const;

    std::unique_ptr<TargetCounter> target;
    LevelTargetType targetType;
};
