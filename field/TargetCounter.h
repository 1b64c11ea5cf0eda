#pragma once

#include <cstdint>

#include "field/ITargetCheck.h"

// Collected targets against the level's total.
class TargetCounter : public ITargetCheck {
public:
    virtual void AddTargetCount(int32_t inc);
    // Complete once as many targets were collected as the level holds.
    bool CheckTargetComplete() const override;

    int32_t target_count = 0;
    int32_t total_target_count = 0;
};
