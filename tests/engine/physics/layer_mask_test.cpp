/*
 * Checks the mapping between layer names, numbers and bit masks, including what comes back for
 * names and numbers that do not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class LayerNames : public EngineTest {};

TEST_F(LayerNames, NamesGiveLayersAndMasks) {
    LayerMask::SetLayerName(9, "Ball");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), 9);
    EXPECT_EQ(LayerMask::LayerToName(31), "Top");
    EXPECT_EQ(LayerMask::GetMask("Ball"), 512);
    // Bits 31, 9 and 0 are joined. Bit 31 is the sign bit of an int, hence the cast of the
    // unsigned literal.
    EXPECT_EQ(LayerMask::GetMask("Ball", "Top", "Default"), static_cast<int>(0x80000201u));
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by an empty name
}

TEST_F(LayerNames, UnknownNamesAndLayersAreRefusedWithALogLine) {
    logging::Capture log;
    EXPECT_EQ(LayerMask::NameToLayer("Mesh"), -1);
    // An unknown name adds no bit and the others still count, leaving just bit 0 for Default.
    EXPECT_EQ(LayerMask::GetMask("Mesh", "Default"), 1);
    EXPECT_TRUE(log.Contains("no layer is named \"Mesh\"", LogLevel::Warning));
    LayerMask::SetLayerName(32, "Beyond");
    EXPECT_TRUE(log.Contains("outside 0..31", LogLevel::Error));
    EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

}  // namespace
}  // namespace engine::test
