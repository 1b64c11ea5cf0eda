#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "meta/RatioPosElement.h"

// Moves its object to the position listed for the main camera's size, if one is listed.
class ResolutionAdjuster : public engine::Behaviour {
public:
    // Camera sizes come out of float arithmetic; a listed size this close counts as the same.
    static constexpr float kSizeTolerance = 0.005f;

    std::vector<RatioPosElement> ratioList;

protected:
    void Start() override;
};
