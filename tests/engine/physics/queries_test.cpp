/*
 * Checks the Physics2D queries as game code sees them, through colliders on game objects. Results
 * are compared by object name, which makes both content and order visible. Several tests change a
 * transform, layer or enabled state and query again without stepping a frame, so the queries
 * themselves have to pick up pending changes. The remaining ones cover ordering, masks and casts
 * that start within a collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders)
        names.push_back(c->name());
    return names;
}

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& h : hits)
        names.push_back(h.collider->name());
    return names;
}

// Positive angles turn counterclockwise seen with x to the right and y up, so 90 takes (1, 0) to
// (0, 1).
glm::quat TurnZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

class Queries : public PhysicsTest {};

TEST_F(Queries, SameWorldGivesTheSameOverlapListInCreationOrder) {
    // The circles are created out of order by position: c0 is centred on the query yet must come
    // third. This tells creation order apart from sorting by distance or by x.
    for (const float x : {0.4f, -0.3f, 0.0f, 0.2f, -0.1f})
        AddCircle(Object("c" + std::to_string(static_cast<int>(x * 10)), {x, 0.1f * x}), 0.3f, true);
    const std::vector<Collider2D*> first = Physics2D::OverlapCircleAll({0, 0}, 0.6f);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"c4", "c-3", "c0", "c2", "c-1"}));
    StepPhysics();
    // Compares the pointers themselves, so a step may neither reorder the list nor replace a
    // collider.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.6f), first);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.6f), first.front());
}

TEST_F(Queries, RaycastAllIsNearestFirstWithinItsDistanceAndMask) {
    for (const float x : {5.0f, 2.0f, 8.0f, 3.0f})
        AddCircle(Object("at" + std::to_string(static_cast<int>(x)), {x, 0}, x == 3.0f ? 4 : 0), 0.5f);
    // The direction has length 2, yet distances stay in world units: the first circle's edge is at
    // 2 - 0.5 = 1.5.
    const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {2, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"at2", "at3", "at5", "at8"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    // The mask drops at3 on layer 4, and the length of 6 ends before at8, whose near edge is at
    // 7.5.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 6.0f, ~(1 << 4))),
              (std::vector<std::string>{"at2", "at5"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "at2");
    // A cast that finds nothing returns a hit that converts to false.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
}

struct InsideCase {
    const char* name;
    bool trigger;
    glm::vec2 start;
};

// Runs each start against a solid or trigger circle; both kinds must be reported, and so must a
// start exactly on the outline.
class CastFromInsideCollider : public Queries, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(CastFromInsideCollider, HitsItAtTheStartAtDistanceZero) {
    AddCircle(Object("around", {0, 0}), 0.5f, GetParam().trigger);
    AddBox(Object("wall", {3, 0}), {1, 4});
    const glm::vec2 start = GetParam().start;
    const std::vector<RaycastHit2D> hits = Physics2D::LinecastAll(start, {10, start.y});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"around", "wall"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].point, start);
    // The wall's near face is at 3 - 0.5 = 2.5. Starting at x = 0.1, the distance is 2.4 and the
    // fraction 2.4 / 9.9, about 0.242.
    EXPECT_NEAR(hits[1].distance, 2.5f - start.x, 1e-4f);
    EXPECT_NEAR(hits[1].fraction, (2.5f - start.x) / (10.0f - start.x), 1e-4f);
    EXPECT_EQ(Physics2D::Raycast(start, {1, 0}).collider->name(), "around");
}

INSTANTIATE_TEST_SUITE_P(Physics, CastFromInsideCollider,
                         ::testing::Values(InsideCase{"solid", false, {0.1f, 0.2f}},
                                           InsideCase{"trigger", true, {-0.2f, 0.0f}},
                                           InsideCase{"onTheOutline", false, {0.5f, 0.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Colliders without a body under a field that moves, turns and grows, as the rows of bubbles do.
TEST_F(Queries, StaticCollidersAreFoundWhereTheirMovedAndTurnedParentPutsThem) {
    GameObject* field = Object("field", {0, 0});
    AddCircle(Object("cell", {1, 0}, 0, field->transform()), 0.25f);
    BoxCollider2D* bar = AddBox(Object("bar", {0, -2}, 0, field->transform()), {2.0f, 0.2f});
    bar->SetOffset({0.5f, 0.0f});
    // Querying before the move makes sure the colliders have been placed once, so the later checks
    // prove that they are placed again.
    ASSERT_EQ(Names(Physics2D::OverlapCircleAll({1, 0}, 0.01f)), std::vector<std::string>{"cell"});

    field->transform()->SetLocalPosition({5, 1, 0});
    field->transform()->SetLocalRotation(TurnZ(90));
    field->transform()->SetLocalScale({2, 2, 1});

    // cell: (5, 1) + turn90(2 × (1, 0)) = (5, 3), radius 0.5. bar: centre (5, 1) + turn90(2 × (0.5, -2)) =
    // (9, 2), now 0.4 wide along x and 4 tall along y.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({1, 0}, 0.01f).empty());
    // 0.45 above the cell's centre: inside the scaled radius of 0.5, but out of reach of the
    // unscaled 0.25.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 3.45f}, 0.01f)), std::vector<std::string>{"cell"});
    // The bar covers x from 8.8 to 9.2 and y from 0 to 4. This point is near its upper corner and
    // would be missed if turn, scale or offset were left out; x = 9.3 below is just outside.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({9.15f, 3.9f}, 0.01f)), std::vector<std::string>{"bar"});
    EXPECT_TRUE(Physics2D::OverlapCircleAll({9.3f, 2.0f}, 0.01f).empty());
    EXPECT_EQ(Names(Physics2D::LinecastAll({0, 3}, {20, 3})), (std::vector<std::string>{"cell", "bar"}));
}

TEST_F(Queries, LayerEnableAndActiveChangesReachTheVeryNextQuery) {
    LayerMask::SetLayerName(9, "Ball");
    LayerMask::SetLayerName(10, "Mesh");
    GameObject* bubble = Object("bubble", {0, 0}, 10);
    CircleCollider2D* circle = AddCircle(bubble, 0.3f, true);
    const int ball = LayerMask::GetMask("Ball");
    // The bubble is still on layer 10, so the Ball mask passes over it.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, ball), nullptr);
    bubble->SetLayer(9);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, ball), circle);
    circle->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    circle->SetEnabled(true);
    EXPECT_EQ(Physics2D::Linecast({-1, 0}, {1, 0}, ball).collider, circle);
    bubble->SetActive(false);
    EXPECT_FALSE(Physics2D::Linecast({-1, 0}, {1, 0}));
    bubble->SetActive(true);
    circle->SetRadius(0.05f);
    // The query reaches from x = 0.1 to 0.3. The old radius of 0.3 would overlap it, while the new
    // one ends at 0.05.
    EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.1f), nullptr);
}

}  // namespace
}  // namespace engine::test
