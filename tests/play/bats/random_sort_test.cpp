#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "play/mainscript.h"

namespace {

// Each element goes to a random position of the list built so far, never after its end: the list
// keeps every element, and the first one of the source always ends up last.
TEST(RandomSort, KeepsEveryElementAndNeverPutsANewOneAfterTheEnd) {
    const std::vector<std::vector<int>> lists{{}, {7}, {1, 2}, {4, 4, 1, 9, 4, 0, 3, 8}};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        for (const auto& list : lists) {
            std::vector<int> sorted = mainscript::RandomSort(list);
            if (!list.empty()) {
                EXPECT_EQ(sorted.back(), list.front()) << "seed " << seed;
            }
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> expected = list;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(sorted, expected) << "seed " << seed;
        }
    }
}

TEST(RandomSort, DrawsDifferentOrders) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    engine::Random::InitState(3);
    const std::vector<int> first = mainscript::RandomSort(list);
    bool other = false;
    for (int draw = 0; draw < 20 && !other; ++draw)
        other = mainscript::RandomSort(list) != first;
    EXPECT_TRUE(other);
}

}  // namespace
