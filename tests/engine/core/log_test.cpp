#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, CapturesNestAndKeepLevels) {
    logging::Capture outer;
    {
        logging::Capture inner;
        LogWarning("low on moves");
        EXPECT_TRUE(inner.Contains("low on moves", LogLevel::Warning));
        EXPECT_FALSE(inner.Contains("low on moves", LogLevel::Error));
    }
    LogError("level file broken");
    ASSERT_EQ(outer.entries().size(), 2u);
    EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
