#pragma once

#include "field/TargetCounter.h"

// The counter of pets brought home (also used for the one target of a Round level): complete when
// every pet the field held is home.
class RescuePetsCounter : public TargetCounter {
public:
    bool CheckTargetComplete() const override;
};
