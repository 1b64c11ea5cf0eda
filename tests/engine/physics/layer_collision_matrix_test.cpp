/*
 * Checks that ignoring a layer pair works in both directions, can be undone, and rejects layer
 * numbers outside the table.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {
namespace {

TEST(LayerCollisionMatrix, IgnoringIsSymmetricAndUndone) {
    LayerCollisionMatrix matrix;
    EXPECT_TRUE(matrix.ShouldCollide(9, 17));
    matrix.IgnoreLayerCollision(17, 9);
    EXPECT_TRUE(matrix.GetIgnoreLayerCollision(9, 17));
    EXPECT_FALSE(matrix.ShouldCollide(9, 17));
    EXPECT_TRUE(matrix.ShouldCollide(9, 9));
    // The mask form must agree with the pair form: bit 9 is cleared for layer 17, while layer 31
    // keeps its full mask.
    EXPECT_EQ(matrix.CollisionMask(17) & (1u << 9), 0u);
    EXPECT_EQ(matrix.CollisionMask(31), ~0u);
    matrix.IgnoreLayerCollision(9, 17, false);
    EXPECT_TRUE(matrix.ShouldCollide(17, 9));
}

TEST(LayerCollisionMatrix, LayerOutsideTheTableIsRefusedWithAnError) {
    LayerCollisionMatrix matrix;
    logging::Capture log;
    matrix.IgnoreLayerCollision(32, 1);
    EXPECT_TRUE(log.Contains("layers must lie in 0..31", LogLevel::Error));
    // A layer out of range counts as ignored in queries, so it collides with nothing.
    EXPECT_FALSE(matrix.ShouldCollide(-1, 0));
    EXPECT_TRUE(matrix.GetIgnoreLayerCollision(0, 40));
    EXPECT_TRUE(matrix.ShouldCollide(1, 1));
}

}  // namespace
}  // namespace engine
