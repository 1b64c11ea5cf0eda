/*
 * Raises the three static boost flags before calling ResetBoosts, so the checks cannot pass on
 * flags that were already clear.
 */
#include <gtest/gtest.h>

#include "field/PreLevelBoosts.h"

namespace {

TEST(PreLevelBoostsTest, ResetBoostsClearsAllThree) {
    PreLevelBoosts::AimBoost = true;
    PreLevelBoosts::ExtraSwitchBallsBoost = true;
    PreLevelBoosts::ExtraMovesBoost = true;
    PreLevelBoosts::ResetBoosts();
    EXPECT_FALSE(PreLevelBoosts::AimBoost);
    EXPECT_FALSE(PreLevelBoosts::ExtraSwitchBallsBoost);
    EXPECT_FALSE(PreLevelBoosts::ExtraMovesBoost);
}

}  // namespace
