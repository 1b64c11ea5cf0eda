/*
 * Runs whole scenes through the engine and checks which contact callbacks reach which objects, and
 * in what phase order. Most scenes send a shot through a row of trigger cells, with a log on each
 * object recording what it hears. Variations leave a cell out, switch its collider off and on
 * during a touch, or destroy cells from inside a callback. A last scene drops a solid ball on a
 * floor to check how the same touch is described to each side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/ContactLog.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using Phases = std::vector<ContactPhase>;
constexpr int kShotLayer = 17;
constexpr int kCellLayer = 9;
constexpr int kOtherLayer = 10;

// A shot flying along a row of three trigger cells, as a launched bubble crosses placed ones.
class ShotThroughCells : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* shot = Object("shot", {0, 0}, kShotLayer);
        // With no gravity and 10 units per second, the shot moves 0.2 per frame along y = 0,
        // straight through the cell centres.
        AddBody(shot, 0.0f, {10.0f, 0.0f});
        AddCircle(shot, 0.3f);
        shotLog = shot->AddComponent<ContactLog>();
        for (int i = 0; i < 3; ++i) {
            // Cells lie 1 apart while a touch spans 0.6 to either side of a centre, so the shot
            // can touch two at once: cell0 from x = 0.4 to 1.6 and cell1 from 1.4 on. That is why
            // the checks filter the log by name.
            GameObject* cell = Object("cell" + std::to_string(i), {1.0f + i, 0.0f}, kCellLayer);
            AddCircle(cell, 0.3f, true);
            cellLogs.push_back(cell->AddComponent<ContactLog>());
        }
    }

    // Long enough for the shot to leave the last cell behind.
    void Fly() { StepPhysics(30); }

    ContactLog* shotLog = nullptr;
    std::vector<ContactLog*> cellLogs;
};

TEST_F(ShotThroughCells, EachPairEntersOnceStaysAndExitsOnceOnBothSides) {
    Fly();
    const Phases expected{ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit};
    for (int i = 0; i < 3; ++i) {
        const std::string cell = "cell" + std::to_string(i);
        EXPECT_EQ(shotLog->PhasesWith(cell), expected) << cell;
        EXPECT_EQ(cellLogs[i]->PhasesWith("shot"), expected) << cell;
    }
    for (const ContactLog::Entry& e : shotLog->entries)
        EXPECT_TRUE(e.trigger);
}

// One way to keep a cell from being touched, applied before the first frame so that no contact has
// begun.
struct LeftOutCase {
    const char* name;
    std::function<void(GameObject& cell)> leaveOut;
};

class CellLeftOut : public ShotThroughCells, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(CellLeftOut, GetsNoContactWhileTheOthersDo) {
    GameObject* middle = cellLogs[1]->gameObject();
    GetParam().leaveOut(*middle);
    Fly();
    // Neither side may hear anything, not even an Exit, as no Enter came before it. The neighbours
    // must still report their three phases, which shows that the change affected the middle cell
    // alone.
    EXPECT_TRUE(shotLog->PhasesWith("cell1").empty());
    EXPECT_TRUE(cellLogs[1]->entries.empty());
    EXPECT_EQ(shotLog->PhasesWith("cell0").size(), 3u);
    EXPECT_EQ(shotLog->PhasesWith("cell2").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, CellLeftOut,
    ::testing::Values(LeftOutCase{"layerExcludedByTheMatrix",
                                  [](GameObject& cell) {
                                      // Only this cell moves to the other layer. Ignoring the pair
                                      // of shot and cell layers instead would silence cell0 and
                                      // cell2 too.
                                      cell.SetLayer(kOtherLayer);
                                      Physics2D::IgnoreLayerCollision(kShotLayer, kOtherLayer);
                                  }},
                      LeftOutCase{
                          "disabledCollider",
                          [](GameObject& cell) { cell.GetComponent<Collider2D>()->SetEnabled(false); }},
                      LeftOutCase{"inactiveObject", [](GameObject& cell) { cell.SetActive(false); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShotThroughCells, DisablingTheColliderMidContactExitsAndReenablingEntersAgain) {
    // Six frames put the shot near x = 1.2, only 0.2 from the centre of cell0, so there is room
    // for two more frames of contact.
    StepPhysics(6);  // the shot is inside cell0
    ASSERT_EQ(shotLog->PhasesWith("cell0"), (Phases{ContactPhase::Enter, ContactPhase::Stay}));
    Collider2D* cell = cellLogs[0]->GetComponent<Collider2D>();
    cell->SetEnabled(false);
    // The disabled state has to last through a step for the Exit to be noticed before the collider
    // comes back.
    StepPhysics();
    cell->SetEnabled(true);
    StepPhysics();
    EXPECT_EQ(shotLog->PhasesWith("cell0"),
              (Phases{ContactPhase::Enter, ContactPhase::Stay, ContactPhase::Exit, ContactPhase::Enter}));
}

// Pops whatever it enters, at once, as a shot clears the bubbles it meets.
class Popper : public Behaviour {
protected:
    void OnTriggerEnter2D(Collider2D* other) override { Object::DestroyImmediate(other->gameObject()); }
};

TEST_F(ShotThroughCells, ColliderDestroyedAtOnceInACallbackGetsNoFurtherCallbacks) {
    // The cells are gone once popped, so their logs in cellLogs must not be read afterwards; the
    // checks use the shot's log.
    shotLog->gameObject()->AddComponent<Popper>();
    Fly();
    for (int i = 0; i < 3; ++i) {
        const std::string cell = "cell" + std::to_string(i);
        // Destruction ends the touch silently: neither a Stay nor an Exit follows the Enter.
        EXPECT_EQ(shotLog->PhasesWith(cell), Phases{ContactPhase::Enter}) << cell;
        EXPECT_EQ(GameObject::Find(cell), nullptr);
    }
}

class SolidContact : public PhysicsTest {};

// A ball whose collider sits on a child falls on a static floor: the child, the body's object and the
// floor all hear of it, each with the touch seen from its own side.
TEST_F(SolidContact, ReachesBothObjectsAndTheBodysObjectWithTheirOwnView) {
    GameObject* floor = Object("floor", {0, -0.5f});
    AddBox(floor, {4.0f, 1.0f});
    auto* floorLog = floor->AddComponent<ContactLog>();
    // The floor's top is at y = 0 and the ball's lowest point at 0.05. At 2 units per second it
    // falls over 0.04 per frame, so it lands early in the five frames and leaves time for a Stay.
    GameObject* ball = Object("ball", {0, 0.35f});
    Rigidbody2D* body = AddBody(ball, 1.0f, {0.0f, -2.0f});
    auto* ballLog = ball->AddComponent<ContactLog>();
    GameObject* skin = Object("skin", {0, 0}, 0, ball->transform());
    AddCircle(skin, 0.3f);
    auto* skinLog = skin->AddComponent<ContactLog>();

    StepPhysics(5);

    ASSERT_FALSE(skinLog->entries.empty());
    const ContactLog::Entry& hit = skinLog->entries.front();
    EXPECT_EQ(hit.phase, ContactPhase::Enter);
    EXPECT_FALSE(hit.trigger);
    EXPECT_EQ(hit.other, "floor");
    // The floor has no Rigidbody2D, so the skin's view of the other side carries a null body.
    EXPECT_EQ(hit.collision.rigidbody, nullptr);
    ASSERT_FALSE(hit.collision.contacts.empty());
    EXPECT_NEAR(hit.collision.contacts[0].point.y, 0.0f, 0.02f);
    EXPECT_NEAR(hit.collision.contacts[0].normal.y, 1.0f, 1e-4f);  // from the floor towards the ball
    EXPECT_GT(hit.collision.relativeVelocity.y, 1.0f);             // the floor comes up at the ball

    EXPECT_EQ(ballLog->PhasesWith("floor"), (Phases{ContactPhase::Enter, ContactPhase::Stay}));
    ASSERT_FALSE(floorLog->entries.empty());
    const ContactLog::Entry& seen = floorLog->entries.front();
    // The floor is told of the collider's own object, the child, while the rigidbody it gets is
    // the one on the parent.
    EXPECT_EQ(seen.other, "skin");
    EXPECT_EQ(seen.collision.rigidbody, body);
    // Normal and relative velocity flip sign compared with the skin's view, because each receiver
    // sees the other side's motion relative to itself.
    EXPECT_NEAR(seen.collision.contacts[0].normal.y, -1.0f, 1e-4f);
    EXPECT_LT(seen.collision.relativeVelocity.y, -1.0f);
}

}  // namespace
}  // namespace engine::test
