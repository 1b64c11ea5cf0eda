#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

std::vector<std::string> NamesAt(glm::vec2 point) {
    std::vector<std::string> names;
    for (const Collider2D* c : Physics2D::OverlapCircleAll(point, 0.05f))
        names.push_back(c->name());
    return names;
}

using Names = std::vector<std::string>;

// The physics reads the scene again only when the scene epoch has moved since its last read; these are
// changes it must not miss.
class SceneSync : public PhysicsTest {};

TEST_F(SceneSync, QueriesFindBodiesWhereTheStepLeftThemAndWhereTheGameMovesThemNext) {
    GameObject* ball = Object("ball", {0, 0});
    AddCircle(ball, 0.2f);
    AddBody(ball, 0.0f, {50.0f, 0.0f});  // one unit per step
    StepPhysics();
    EXPECT_EQ(NamesAt({1, 0}), Names{"ball"});
    EXPECT_TRUE(NamesAt({0, 0}).empty());
    ball->transform()->SetPosition({-3, 0, 0});
    EXPECT_EQ(NamesAt({-3, 0}), Names{"ball"});
}

// The inner body's transform moves with the outer body's object, which the inner body follows at the
// next read of the world.
TEST_F(SceneSync, BodyUnderAMovingBodyFollowsItAtTheNextQuery) {
    GameObject* carrier = Object("carrier", {0, 0});
    AddBody(carrier, 0.0f, {50.0f, 0.0f})->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* rider = Object("rider", {0, 2}, 0, carrier->transform());
    AddCircle(rider, 0.2f);
    AddBody(rider, 0.0f)->SetBodyType(RigidbodyType2D::Kinematic);
    StepPhysics();
    EXPECT_EQ(NamesAt({1, 2}), Names{"rider"});
    EXPECT_TRUE(NamesAt({0, 2}).empty());
}

TEST_F(SceneSync, OutlineSettingsReachTheVeryNextQuery) {
    BoxCollider2D* box = AddBox(Object("box", {0, 0}), {0.2f, 0.2f});
    ASSERT_EQ(NamesAt({0, 0}), Names{"box"});
    box->SetOffset({2, 0});
    EXPECT_EQ(NamesAt({2, 0}), Names{"box"});
    box->SetSize({0.2f, 3.0f});
    EXPECT_EQ(NamesAt({2, 1.4f}), Names{"box"});
}

// Box2D works the mass of a body out again when its kind or its frozen rotation changes; a dynamic body
// without colliders must still weigh 1.
TEST_F(SceneSync, BodyWithoutCollidersKeepsItsWeightThroughChangesOfKindAndRotation) {
    Rigidbody2D* body = AddBody(Object("body", {0, 0}));
    ASSERT_FLOAT_EQ(body->mass(), 1.0f);
    body->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

}  // namespace
}  // namespace engine::test
