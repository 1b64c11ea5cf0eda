/*
 * Checks that a flame hanging under a bubble swings round to the side opposite the bubble's motion
 * while keeping its distance, and stays put when the bubble has no rigid body. Both tests build
 * the same small hierarchy with MakeBubble, step a few frames and compare the flame's offset from
 * the bubble.
 */
#include "field/fire.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class FireTest : public engine::test::EngineTest {
protected:
    // A bubble at the origin with the flame half a unit below it, two levels down.
    void MakeBubble(bool withBody, glm::vec2 velocity) {
        bubble = GameObject::Create("ball");
        if (withBody) {
            auto* body = bubble->AddComponent<engine::Rigidbody2D>();
            // Without gravity the velocity keeps its direction, so the expected offset stays
            // fixed.
            body->SetGravityScale(0.f);
            body->SetVelocity(velocity);
        }
        GameObject* holder = GameObject::Create("Holder", bubble->transform());
        flame = GameObject::Create("Flame", holder->transform());
        flame->transform()->SetLocalPosition({0.f, -0.5f, 0.f});
        flame->AddComponent<fire>();
    }

    // The difference of two world positions, so the bubble's own travel cancels out.
    glm::vec3 Offset() const { return flame->transform()->position() - bubble->transform()->position(); }

    GameObject* bubble = nullptr;
    GameObject* flame = nullptr;
};

// The flame keeps its distance and swings round behind the bubble's motion.
TEST_F(FireTest, FlameTrailsTheMovingBubbleAtItsDistance) {
    struct Case {
        glm::vec2 velocity;
        glm::vec3 offset;  // where the flame settles, about
    };
    // The settled offset is half a unit against the velocity: (10, 0) gives (-0.5, 0). Upward
    // motion would give (0, -0.5), where the flame already starts, and so would show nothing.
    for (const Case c : {Case{{10.f, 0.f}, {-0.5f, 0.f, 0.f}}, Case{{-10.f, 0.f}, {0.5f, 0.f, 0.f}},
                         Case{{0.f, -10.f}, {0.f, 0.5f, 0.f}}}) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.y);
        MakeBubble(true, c.velocity);
        StepFrames(2);
        EXPECT_NEAR(glm::length(Offset()), 0.5f, 1e-3f);
        EXPECT_LT(glm::distance(Offset(), c.offset), 0.06f);
        engine::Object::Destroy(bubble);
        StepFrames(1);
    }
}

TEST_F(FireTest, FlameOfABubbleWithoutRigidBodyIsNeverMoved) {
    MakeBubble(false, {});
    // A turn set by hand shows that the rotation is left alone as well as the position.
    flame->transform()->SetLocalEulerAngles({0.f, 0.f, 30.f});
    const glm::quat turned = flame->transform()->rotation();
    StepFrames(5);
    EXPECT_EQ(Offset(), glm::vec3(0.f, -0.5f, 0.f));
    EXPECT_EQ(flame->transform()->rotation(), turned);
}

}  // namespace
