#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/ContactLog.h"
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

std::vector<std::string> NamesAt(glm::vec2 point, int layer) {
    std::vector<std::string> names;
    for (const Collider2D* c : Physics2D::OverlapCircleAll(point, 0.05f, 1 << layer))
        names.push_back(c->name());
    return names;
}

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

// A wheel of two bubbles under a hub, a wall elsewhere, all read by a first query; then one change
// that reaches the world through the moved transforms alone (the scene's layout stands still).
struct Wheel {
    GameObject* hub = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* wall = nullptr;
};

struct MovedCase {
    const char* name;
    std::function<void(Wheel&)> change;
    glm::vec2 probe;
    Names found;
    // The layer the probe looks at (-1: every layer).
    int layer = -1;
};

class SceneSyncMoved : public SceneSync, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(SceneSyncMoved, ReachesTheNextQueryAndLeavesTheRestAsItWas) {
    Wheel w;
    w.hub = Object("hub", {0, 0});
    w.left = Object("left", {-1, 0}, 0, w.hub->transform());
    w.right = Object("right", {1, 0}, 0, w.hub->transform());
    w.wall = Object("wall", {0, -3});
    AddCircle(w.left, 0.2f, true);
    AddCircle(w.right, 0.2f, true);
    AddBox(w.wall, {4.0f, 0.2f});
    ASSERT_EQ(NamesAt({1, 0}), Names{"right"});
    GetParam().change(w);
    const int layer = GetParam().layer;
    EXPECT_EQ(layer < 0 ? NamesAt(GetParam().probe) : NamesAt(GetParam().probe, layer), GetParam().found);
    EXPECT_EQ(NamesAt({0, -3}), Names{"wall"});
}

const glm::quat kQuarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));

INSTANTIATE_TEST_SUITE_P(
    Physics, SceneSyncMoved,
    ::testing::Values(
        MovedCase{"hubMoved",
                  [](Wheel& w) {
                      w.hub->transform()->SetPosition({0, 2, 0});
                  },
                  {1, 2},
                  {"right"}},
        MovedCase{
            "hubTurned", [](Wheel& w) { w.hub->transform()->SetRotation(kQuarterTurn); }, {0, 1}, {"right"}},
        MovedCase{"hubScaled",
                  [](Wheel& w) {
                      w.hub->transform()->SetLocalScale({2, 2, 1});
                  },
                  {2, 0},
                  {"right"}},
        MovedCase{"bubbleMoved",
                  [](Wheel& w) {
                      w.left->transform()->SetLocalPosition({1, 0.5f, 0});
                  },
                  {1, 0.5f},
                  {"left"}},
        MovedCase{"hubInactive", [](Wheel& w) { w.hub->SetActive(false); }, {1, 0}, {}},
        MovedCase{"hubBackActive",
                  [](Wheel& w) {
                      w.hub->SetActive(false);
                      NamesAt({1, 0});
                      w.hub->SetActive(true);
                  },
                  {1, 0},
                  {"right"}},
        MovedCase{"colliderDisabled",
                  [](Wheel& w) { w.right->GetComponent<Collider2D>()->SetEnabled(false); },
                  {1, 0},
                  {}},
        MovedCase{"bubbleOnAnotherLayer", [](Wheel& w) { w.right->SetLayer(4); }, {1, 0}, {"right"}, 4},
        MovedCase{"bubbleUnderAnotherParent",
                  [](Wheel& w) {
                      GameObject* arm = GameObject::Create("arm");
                      arm->transform()->SetPosition({5, 0, 0});
                      w.right->transform()->SetParent(arm->transform(), false);
                  },
                  {6, 0},
                  {"right"}},
        MovedCase{"hubDestroyed", [](Wheel& w) { Object::DestroyImmediate(w.hub); }, {1, 0}, {}},
        MovedCase{"hubDestroyedAtTheFrameEnd",
                  [](Wheel& w) {
                      Object::Destroy(w.hub);
                      NamesAt({0, 0});
                      Engine::Frame(0.02f);
                  },
                  {1, 0},
                  {}},
        MovedCase{"newBubbleOnTheHub",
                  [](Wheel& w) {
                      GameObject* fresh = GameObject::Create("new", w.hub->transform());
                      fresh->transform()->SetLocalPosition({0, 1, 0});
                      fresh->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
                  },
                  {0, 1},
                  {"new"}},
        MovedCase{"bubbleGrown",
                  [](Wheel& w) { w.right->GetComponent<CircleCollider2D>()->SetRadius(0.6f); },
                  {1.5f, 0},
                  {"right"}},
        MovedCase{"movedThenTurnedBetweenQueries",
                  [](Wheel& w) {
                      w.hub->transform()->SetPosition({0, 2, 0});
                      NamesAt({0, 0});
                      w.right->transform()->SetLocalPosition({0, 1, 0});
                  },
                  {0, 3},
                  {"right"}}),
    [](const auto& test) { return std::string(test.param.name); });

// A rigid body carries the colliders below its object from the step after it comes, and from the
// step after one is put below it; once it goes they stand on their own again.
TEST_F(SceneSync, CollidersGoWithARigidBodyWhileTheyLieBelowIt) {
    GameObject* hub = Object("hub", {0, 0});
    CircleCollider2D* arm = AddCircle(Object("arm", {1, 0}, 0, hub->transform()), 0.2f, true);
    CircleCollider2D* loose = AddCircle(Object("loose", {-3, 0}), 0.2f, true);
    ASSERT_EQ(NamesAt({1, 0}), Names{"arm"});
    Rigidbody2D* body = AddBody(hub, 0.0f, {0, -5});
    StepPhysics(10);
    EXPECT_EQ(arm->attachedRigidbody(), body);
    EXPECT_EQ(NamesAt({1, -1}), Names{"arm"});

    loose->transform()->SetParent(hub->transform());
    StepPhysics(10);
    EXPECT_EQ(loose->attachedRigidbody(), body);
    EXPECT_EQ(NamesAt({-3, -1}), Names{"loose"});

    Object::Destroy(body);
    StepPhysics();
    EXPECT_EQ(arm->attachedRigidbody(), nullptr);
    hub->transform()->SetPosition({0, 2, 0});
    EXPECT_EQ(NamesAt({1, 2}), Names{"arm"});
    EXPECT_EQ(NamesAt({-3, 3}), Names{"loose"});
}

// A turning hub that carries a bubble on one layer and a cell on another, as the wheel of the field
// carries both; between its turns the world is looked at through one layer only, or by steps alone.
class TurningHub : public SceneSync {
protected:
    static constexpr int kBubbleLayer = 9;
    static constexpr int kCellLayer = 10;
    static constexpr int kShotLayer = 17;

    void SetUp() override {
        SceneSync::SetUp();
        hub = Object("hub", {0, 0});
        AddCircle(Object("bubble", {-1, 0}, kBubbleLayer, hub->transform()), 0.2f, true);
        cell = Object("cell", {0, -1}, kCellLayer, hub->transform());
        AddCircle(cell, 0.2f, true);
        ASSERT_EQ(NamesAt({-1, 0}), Names{"bubble"});
    }

    // A quarter turn at a time, each seen by a query of the bubbles only and a step.
    void TurnHalfWay() {
        for (int quarter = 1; quarter <= 2; ++quarter) {
            hub->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f * quarter), glm::vec3(0, 0, 1)));
            NamesAt({0, 0}, kBubbleLayer);
            StepPhysics();
        }
    }

    GameObject* hub = nullptr;
    GameObject* cell = nullptr;
};

TEST_F(TurningHub, QueryOfALayerFindsItsCollidersWhereTheyAreWhateverWasLookedAtBefore) {
    TurnHalfWay();
    EXPECT_EQ(NamesAt({0, 1}, kCellLayer), Names{"cell"});
    EXPECT_TRUE(NamesAt({0, -1}, kCellLayer).empty());
    EXPECT_EQ(NamesAt({1, 0}), Names{"bubble"});
    EXPECT_TRUE(NamesAt({-1, 0}).empty());
}

// The shot waits where the cell arrives; the cell is never queried, only stepped.
TEST_F(TurningHub, StepTouchesACellThatArrivedWhereABodyWaitsAndFollowsTheLayerMatrix) {
    Physics2D::IgnoreLayerCollision(kShotLayer, kCellLayer);
    GameObject* shot = Object("shot", {0, 1}, kShotLayer);
    AddBody(shot, 0.0f);
    AddCircle(shot, 0.2f, true);
    auto* log = shot->AddComponent<ContactLog>();
    TurnHalfWay();
    StepPhysics();
    EXPECT_TRUE(log->entries.empty());
    Physics2D::IgnoreLayerCollision(kShotLayer, kCellLayer, false);
    StepPhysics();
    EXPECT_EQ(log->PhasesWith("cell"), std::vector<ContactPhase>{ContactPhase::Enter});
}

// A fast trigger flying at the turned wheel from afar meets the cell in the same step, and leaves it in
// the same step, as it meets and leaves a cell that stood there all along: what waits far from every
// moving fixture is put in place once the fixture comes near.
TEST_F(TurningHub, AFastTriggerMeetsAWaitingCellInTheStepItWouldMeetAStandingOne) {
    const auto stepsOfContact = [this](bool turned) {
        GameObject* target = cell;
        if (turned) {
            TurnHalfWay();  // the cell now stands at (0, 1), moved there unread
        } else {
            target = Object("standing", {0, 1}, kCellLayer);
            AddCircle(target, 0.2f, true);
            Object::Destroy(cell);
            StepPhysics();
        }
        GameObject* shot = Object("shot", {0, 6}, kShotLayer);
        AddBody(shot, 0.0f, {0, -30});
        AddCircle(shot, 0.2f, true);
        auto* log = shot->AddComponent<ContactLog>();
        std::vector<int> changes;
        std::size_t seen = 0;
        for (int step = 0; step < 30; ++step) {
            StepPhysics();
            const std::size_t now = log->PhasesWith(target->name()).size();
            if (now != seen) changes.push_back(step);
            seen = now;
        }
        EXPECT_EQ(log->PhasesWith(target->name()).front(), ContactPhase::Enter);
        return changes;
    };
    const std::vector<int> waiting = stepsOfContact(true);
    SetUp();
    const std::vector<int> standing = stepsOfContact(false);
    EXPECT_FALSE(standing.empty());
    EXPECT_EQ(waiting, standing);
}

// The cell goes at the end of the frame of the hub's last turn, before anything looks at its layer.
TEST_F(TurningHub, ColliderDestroyedBeforeItsLayerIsLookedAtAgainIsGone) {
    TurnHalfWay();
    hub->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    NamesAt({0, 0}, kBubbleLayer);
    Object::Destroy(cell);
    StepPhysics();
    EXPECT_TRUE(NamesAt({0, -1}).empty());
    EXPECT_EQ(NamesAt({-1, 0}), Names{"bubble"});
}

// A cell that waited through the hub's turns unread is read whole once anything changes on it: a new
// layer finds it where the turns took it, and switched off it is gone from both layers.
TEST_F(TurningHub, ACellThatWaitedIsReadWholeWhenItChanges) {
    TurnHalfWay();
    cell->SetLayer(kBubbleLayer);
    EXPECT_EQ(NamesAt({0, 1}, kBubbleLayer), Names{"cell"});
    EXPECT_TRUE(NamesAt({0, -1}).empty());
    hub->transform()->SetRotation(glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 0, 1)));
    NamesAt({0, 0}, kCellLayer);
    cell->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(NamesAt({-1, 0}).empty());
    cell->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(NamesAt({-1, 0}, kBubbleLayer), Names{"cell"});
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
