/*
 * Checks StepRange::GetEnd, which despite its name returns true while a walk should go on, first
 * on single values and then as the condition of a loop.
 */
#include <gtest/gtest.h>

#include "field/StepRange.h"

namespace {

struct Case {
    int32_t step;
    int32_t value;
    int32_t limit;
    bool goesOn;
};

// Walking up stops past the limit; walking down (and a zero step) stops below it.
constexpr Case kCases[] = {
    {1, 4, 5, true},  {1, 5, 5, true},  {1, 6, 5, false},  {2, -3, -3, true},
    {-1, 6, 5, true}, {-1, 5, 5, true}, {-1, 4, 5, false}, {-3, -7, -6, false},
    {0, 5, 5, true},  {0, 6, 5, true},  {0, 4, 5, false},
};

TEST(StepRangeTest, GetEndFollowsTheWalkingDirection) {
    for (const Case& c : kCases) {
        // Start and max stay 0 because the limit passed to GetEnd decides, not the range's own.
        const StepRange range{0, 0, c.step};
        EXPECT_EQ(range.GetEnd(c.value, c.limit), c.goesOn)
            << "step " << c.step << ", value " << c.value << ", limit " << c.limit;
    }
}

TEST(StepRangeTest, WalksEveryValueFromStartToMaxEitherWay) {
    // The first range gives 2, 5, 8 and stops at 11; the second gives 5, 3, 1, -1 and stops at -3.
    // The limit itself is included in both directions.
    for (const StepRange range : {StepRange{2, 8, 3}, StepRange{5, -1, -2}}) {
        std::vector<int32_t> seen;
        for (int32_t v = range.start; range.GetEnd(v, range.max); v += range.step)
            seen.push_back(v);
        EXPECT_EQ(seen,
                  range.step > 0 ? std::vector<int32_t>({2, 5, 8}) : std::vector<int32_t>({5, 3, 1, -1}));
    }
}

}  // namespace
