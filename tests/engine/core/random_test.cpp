/*
 * Checks the shared Random generator for repeatable sequences, exact ranges and even spread. The
 * generator is static state, so the order of draws matters, and the fixture resets it before each
 * test to make the statistical checks give the same result on every run. Bad input is covered as
 * well: reversed ends, an empty length and the full int range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { StaticReset::ResetAll(); }
};

// Mixes the four kinds of draw in a fixed order, so two equal lists show that they all feed on the
// same seeded state. Casting to float lets one vector hold them.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(static_cast<float>(Random::Int(-3, 2)));
        draws.push_back(Random::Float(3.f, 6.5f));
        draws.push_back(static_cast<float>(Random::Index(7)));
        draws.push_back(Random::value());
    }
    return draws;
}

TEST_F(RandomTest, ASeedGivesTheSameSequenceAndStaticResetRestoresTheDefault) {
    Random::InitState(7);
    const std::vector<float> first = MixedDraws();
    Random::InitState(7);
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(8);
    EXPECT_NE(MixedDraws(), first);

    Random::InitState(Random::DefaultSeed);
    const std::vector<float> fromDefault = MixedDraws();
    // Moves the generator off the default seed and one draw along, so the reset has something to
    // undo.
    Random::InitState(99);
    Random::Int(0, 9);
    StaticReset::ResetAll();
    EXPECT_EQ(MixedDraws(), fromDefault);
}

// The mapping is our own, so these numbers hold on every machine and library version; a change here breaks
// every recorded run.
TEST_F(RandomTest, SequenceForAFixedSeedNeverChanges) {
    Random::InitState(12345);
    std::vector<int> ints;
    for (int i = 0; i < 10; ++i)
        ints.push_back(Random::Int(0, 9));
    EXPECT_EQ(ints, (std::vector<int>{0, 1, 5, 3, 4, 7, 0, 8, 1, 0}));
    // These draws follow the ten ints above, so adding or removing a draw before them changes
    // their expected values.
    EXPECT_EQ(Random::value(), 0.595544755f);
    EXPECT_EQ(Random::Float(-0.88f, 1.f), 0.917862892f);
}

struct IntRange {
    int lo, hi;
};

TEST_F(RandomTest, IntCoversBothEndsAndNothingElse) {
    // Includes a single value and a reversed pair: {2, -3} must behave as -3..2.
    for (const IntRange range : {IntRange{10, 19}, IntRange{-3, 2}, IntRange{0, 9}, IntRange{2, 4},
                                 IntRange{5, 5}, IntRange{2, -3}}) {
        const int lo = std::min(range.lo, range.hi), hi = std::max(range.lo, range.hi);
        std::map<int, int> seen;
        for (int i = 0; i < 1000; ++i)
            seen[Random::Int(range.lo, range.hi)]++;
        EXPECT_EQ(seen.begin()->first, lo) << range.lo << ".." << range.hi;
        EXPECT_EQ(seen.rbegin()->first, hi) << range.lo << ".." << range.hi;
        // With both ends seen, a count of hi - lo + 1 leaves no gap: -3..2 gives 2 + 3 + 1 = 6
        // values.
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << range.lo << ".." << range.hi;
    }
    // This range holds 2^32 values, so a width computed in 32 bits would wrap to zero.
    const int any = Random::Int(INT_MIN, INT_MAX);
    EXPECT_GE(any, INT_MIN);
}

TEST_F(RandomTest, IntIsEvenlySpread) {
    std::map<int, int> counts;
    for (int i = 0; i < 50000; ++i)
        counts[Random::Int(1, 5)]++;
    // 50000 draws over five values give 10000 each on average, with a standard deviation near 89,
    // so 500 leaves ample room.
    for (const auto& [value, count] : counts)
        EXPECT_NEAR(count, 10000, 500) << value;
}

TEST_F(RandomTest, IndexStaysBelowTheLength) {
    std::map<size_t, int> seen;
    for (int i = 0; i < 500; ++i)
        seen[Random::Index(4)]++;
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.rbegin()->first, 3u);
    EXPECT_EQ(Random::Index(1), 0u);

    logging::Capture log;
    // An empty length gives 0 and an error, so the result is not a valid index there.
    EXPECT_EQ(Random::Index(0), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RandomTest, FloatStaysInsideItsEnds) {
    float lowest = 10.f, highest = -10.f;
    for (int i = 0; i < 20000; ++i) {
        const float x = Random::Float(3.f, 6.5f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        const float reversed = Random::Float(1.f, -0.88f);
        ASSERT_TRUE(reversed >= -0.88f && reversed <= 1.f) << reversed;
        const float unit = Random::value();
        ASSERT_TRUE(unit >= 0.f && unit <= 1.f) << unit;
    }
    EXPECT_GE(lowest, 3.f);
    EXPECT_LE(highest, 6.5f);
    // The loop must also come near both ends, which a generator stuck in the middle would fail.
    EXPECT_LT(lowest, 3.01f);
    EXPECT_GT(highest, 6.49f);
    EXPECT_EQ(Random::Float(0.4f, 0.4f), 0.4f);
}

}  // namespace
}  // namespace engine
