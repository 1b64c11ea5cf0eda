#pragma once

#include "engine/core/StaticState.h"

// The field controller of the play scene.
class mainscript {
public:
    // The level being played: set from the stored "OpenLevel" when the level is read.
    static inline int currentLevel = 1;

private:
    static inline engine::StaticReset reset_{[] { currentLevel = 1; }};
};
