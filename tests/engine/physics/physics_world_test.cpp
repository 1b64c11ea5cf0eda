/*
 * Drives PhysicsWorld directly with bare shapes, without game objects or components. Shapes are
 * registered, given settings through Apply, and then either stepped to produce contact events or
 * searched with overlap and cast queries. Serials identify shapes in the results, and they count
 * up from 1 in the order a test adds them. Expected values follow from simple geometry, so
 * changing a position or a size means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include <box2d/b2_body.h>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using Phase = ContactEvent::Phase;
constexpr float kStep = 0.02f;

// Leaves `kind` at its default, which the tests rely on being a circle.
ShapeGeometry Circle(float radius) {
    ShapeGeometry g;
    g.radius = radius;
    return g;
}

ShapeGeometry Box(glm::vec2 size, float angle = 0.0f) {
    ShapeGeometry g;
    g.kind = ShapeGeometry::Kind::Box;
    g.size = size;
    g.angle = angle;
    return g;
}

// A world of bare shapes, each on a body of its own.
class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsShape& Add(b2BodyType type, glm::vec2 at, ShapeGeometry geometry, int layer = 0,
                      bool trigger = false) {
        // The shape must stay at one address, since tests keep references to it while adding more;
        // a deque does not move its elements when it grows at the end.
        PhysicsShape& shape = shapes_.emplace_back();
        // Registering comes before Apply, which then builds the shape from its settings on the
        // body just created.
        world.AddShape(shape);
        ShapeSettings settings;
        settings.body = world.CreateBody(type, at, 0.0f);
        settings.geometry = geometry;
        settings.layer = layer;
        settings.isTrigger = trigger;
        world.Apply(shape, settings);
        return shape;
    }

    std::vector<Phase> StepPhases() {
        // Gravity is zero, so bodies move only by a velocity the test gave them and resting shapes
        // keep their distances.
        world.Step(kStep, {0.0f, 0.0f});
        std::vector<Phase> phases;
        for (const ContactEvent& e : world.events())
            phases.push_back(e.phase);
        return phases;
    }

    static std::vector<std::uint64_t> Serials(const std::vector<PhysicsShape*>& found) {
        std::vector<std::uint64_t> serials;
        for (const PhysicsShape* s : found)
            serials.push_back(s->serial);
        return serials;
    }

    static std::vector<std::uint64_t> Serials(const std::vector<ShapeHit>& hits) {
        std::vector<std::uint64_t> serials;
        for (const ShapeHit& h : hits)
            serials.push_back(h.shape->serial);
        return serials;
    }

    // Declared before `world`, which is constructed from it. Tests change the matrix later and
    // expect the world to notice, so it has to outlive the world as well.
    LayerCollisionMatrix matrix;
    PhysicsWorld world{matrix};

private:
    std::deque<PhysicsShape> shapes_;
};

TEST_F(PhysicsWorldTest, GrowingOutlineKeepsTheTouchGoing) {
    PhysicsShape& cell = Add(b2_staticBody, {0, 0}, Circle(0.3f), 0, true);
    Add(b2_dynamicBody, {0.5f, 0}, Circle(0.3f));
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Enter});
    // Settings are changed on a copy and handed to Apply. The centres are 0.5 apart, so radii 0.4
    // + 0.3 still touch, giving a Stay and no Exit and Enter pair, while 0.1 + 0.3 no longer
    // reach.
    ShapeSettings grown = cell.settings;
    grown.geometry.radius = 0.4f;
    world.Apply(cell, grown);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Stay});
    grown.geometry.radius = 0.1f;
    world.Apply(cell, grown);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Exit});
}

TEST_F(PhysicsWorldTest, MatrixAndLayerChangesReachTouchesAlreadyThere) {
    PhysicsShape& cell = Add(b2_staticBody, {0, 0}, Circle(0.3f), 10, true);
    Add(b2_dynamicBody, {0.5f, 0}, Circle(0.3f), 17);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Enter});
    // No shape is touched here: the next step alone must drop a contact that the matrix has come
    // to forbid.
    matrix.IgnoreLayerCollision(10, 17);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Exit});
    ShapeSettings moved = cell.settings;
    // Layer 9 is not ignored by 17, so the same overlap starts anew as an Enter.
    moved.layer = 9;
    world.Apply(cell, moved);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Enter});
    moved.live = false;
    world.Apply(cell, moved);
    EXPECT_EQ(StepPhases(), std::vector<Phase>{Phase::Exit});
}

TEST_F(PhysicsWorldTest, SolidTouchCarriesPointsNormalAndRelativeVelocity) {
    Add(b2_staticBody, {0, 0}, Box({4.0f, 1.0f}));
    // The box's top is at 0.5 and the ball's lowest point at 0.49, so they already overlap by 0.01
    // in the first step.
    PhysicsShape& ball = Add(b2_dynamicBody, {0, 0.79f}, Circle(0.3f));
    ball.settings.body->SetLinearVelocity({0.0f, -1.0f});
    world.Step(kStep, {0.0f, 0.0f});
    ASSERT_EQ(world.events().size(), 1u);
    const ContactEvent& e = world.events()[0];
    EXPECT_FALSE(e.isTrigger);
    ASSERT_EQ(e.pointCount, 1);
    EXPECT_NEAR(e.points[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.normal.y, 1.0f, 1e-3f);  // from the box (a) towards the ball (b)
    // The velocity is that of b relative to a: the ball's -1 minus the resting box's 0.
    EXPECT_NEAR(e.relativeVelocity.y, -1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, OverlapFollowsTheOutlineNotItsBounds) {
    const float quarterTurn = std::numbers::pi_v<float> / 4.0f;
    Add(b2_staticBody, {0, 0}, Box({1.0f, 1.0f}, quarterTurn));  // a diamond reaching 0.707 along the axes
    // (0.6, 0.6) lies within the diamond's bounds of ±0.707, but about 0.35 away from its slanted
    // side, beyond the radius of 0.1.
    EXPECT_TRUE(world.OverlapCircle({0.6f, 0.6f}, 0.1f, ~0u).empty());
    EXPECT_EQ(world.OverlapCircle({0.8f, 0.0f}, 0.1f, ~0u).size(), 1u);
    // A radius of zero works as a point test and still finds the shape around it.
    EXPECT_EQ(world.OverlapCircle({0.1f, 0.1f}, 0.0f, ~0u).size(), 1u);
}

struct StartInsideCase {
    const char* name;
    ShapeGeometry geometry;
    glm::vec2 start;
};

class CastFromInside : public PhysicsWorldTest, public ::testing::WithParamInterface<StartInsideCase> {};

// The far circle is added first and the near one last, so the expected serials 2, 3, 1 can come
// only from sorting by distance, not from creation order.
TEST_P(CastFromInside, ReportsTheColliderAtTheStartThenTheOthersByDistance) {
    Add(b2_staticBody, {5, 0}, Circle(0.5f));
    Add(b2_staticBody, {0, 0}, GetParam().geometry, 0, true);
    Add(b2_staticBody, {3, 0}, Circle(0.5f));
    const std::vector<ShapeHit> hits = world.Linecast(GetParam().start, {10, GetParam().start.y});
    ASSERT_EQ(Serials(hits), (std::vector<std::uint64_t>{2, 3, 1}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, GetParam().start);
    // With no surface crossed at the start, the normal is the reverse of the cast direction.
    EXPECT_EQ(hits[0].normal, glm::vec2(-1, 0));
    const glm::vec2 start = GetParam().start;
    // At height y the circle's near edge is sqrt(0.25 - y²) before its centre at x = 3. From
    // (-0.1, 0.3) that is 3 - 0.4 + 0.1 = 2.7.
    EXPECT_NEAR(hits[1].distance, 3.0f - std::sqrt(0.25f - start.y * start.y) - start.x, 1e-4f);
    EXPECT_NEAR(hits[1].fraction, hits[1].distance / (10 - GetParam().start.x), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CastFromInside,
                         ::testing::Values(StartInsideCase{"circle", Circle(0.5f), {0.2f, 0.1f}},
                                           StartInsideCase{"turnedBox", Box({1, 2}, 0.3f), {-0.1f, 0.3f}},
                                           StartInsideCase{"onTheEdge", Circle(0.5f), {0.5f, 0.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PhysicsWorldTest, CastsWithoutLengthOnlyFindWhatHoldsTheStart) {
    Add(b2_staticBody, {0, 0}, Circle(0.5f), 3);
    Add(b2_staticBody, {2, 0}, Circle(0.5f), 4);
    EXPECT_EQ(Serials(world.Linecast({0, 0}, {0, 0}, ~0u)), std::vector<std::uint64_t>{1});
    // A zero direction gives no heading and must not lead to a division by zero length; the start
    // point alone is tested.
    EXPECT_EQ(Serials(world.Raycast({0, 0}, {0, 0}, 10.0f, ~0u)), std::vector<std::uint64_t>{1});
    EXPECT_EQ(Serials(world.Raycast({0, 0}, {1, 0}, 0.0f, ~0u)), std::vector<std::uint64_t>{1});
    EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 10.0f, 1u << 5).empty());
    // The mask holds for the start too: the circle around it is on layer 3 and gets skipped.
    EXPECT_EQ(Serials(world.Raycast({0, 0}, {1, 0}, 10.0f, 1u << 4)), std::vector<std::uint64_t>{2});
}

TEST_F(PhysicsWorldTest, EqualDistancesKeepCreationOrder) {
    // This box ends at y = -0.25, below the ray, so it must be absent from the result. The other
    // two both begin at x = 2.5 and tie.
    Add(b2_staticBody, {3, -0.5f}, Box({1, 0.5f}));
    Add(b2_staticBody, {3, 0.5f}, Box({1, 0.5f}));
    Add(b2_staticBody, {3, 0.0f}, Box({1, 0.5f}));
    const std::vector<ShapeHit> hits = world.Raycast({0, 0.25f}, {1, 0});  // along the edge shared by 2 and 3
    EXPECT_EQ(Serials(hits), (std::vector<std::uint64_t>{2, 3}));
}

TEST_F(PhysicsWorldTest, DestroyedBodyTakesItsShapesOutOfQueries) {
    PhysicsShape& shape = Add(b2_dynamicBody, {0, 0}, Circle(0.5f));
    world.DestroyBody(shape.settings.body);
    // Box2D frees a body's fixtures along with it, so the shape's pointers must be cleared or they
    // would dangle.
    EXPECT_EQ(shape.fixture, nullptr);
    EXPECT_EQ(shape.settings.body, nullptr);
    EXPECT_TRUE(world.OverlapCircle({0, 0}, 1.0f, ~0u).empty());
    // The shape outlives its body and stays registered until it is removed; only then does its
    // serial stop being found.
    world.RemoveShape(shape);
    EXPECT_EQ(world.FindShape(shape.serial), nullptr);
}

}  // namespace
}  // namespace engine
