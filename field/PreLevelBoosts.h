#pragma once

#include "engine/core/StaticState.h"

// The boosts spent on the pre-play window for the coming level. The boost buttons set them; the aiming
// line, the launcher cells, the boost notices and the field builder read them.
class PreLevelBoosts {
public:
    // A longer aiming line.
    static inline bool AimBoost = false;
    // More swaps between the two launcher bubbles.
    static inline bool ExtraSwitchBallsBoost = false;
    // More moves for the level.
    static inline bool ExtraMovesBoost = false;

    // Clears all three; runs when a level is won.
    static void ResetBoosts() { AimBoost = ExtraSwitchBallsBoost = ExtraMovesBoost = false; }

private:
    static inline engine::StaticReset reset_{[] { ResetBoosts(); }};
};
