/*
 * Checks how a Rigidbody2D moves its object and how it works with colliders, parents and the
 * transform. A step integrates forces and gravity into velocity and position, then the result is
 * written back to the transform; changes made to the transform in between are carried to the body.
 * Expected numbers come from the step length and the collider areas, since mass is area at density
 * one. Adding or destroying a body at run time also changes what its colliders are attached to.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Object.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Rigidbodies : public PhysicsTest {};

TEST_F(Rigidbodies, MassComesFromTheCollidersAtDensityOne) {
    GameObject* ball = Object("ball", {0, 0});
    Rigidbody2D* body = AddBody(ball);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);  // no collider yet
    AddCircle(ball, 0.5f);
    // The placeholder mass of 1 is replaced, not added to: π × 0.5² is about 0.785.
    EXPECT_NEAR(body->mass(), kPi * 0.25f, 1e-5f);
    // The fin sits on a child without a body of its own, so its area of 2 counts towards the
    // ball's body.
    AddBox(Object("fin", {2, 0}, 0, ball->transform()), {2.0f, 1.0f});
    EXPECT_NEAR(body->mass(), kPi * 0.25f + 2.0f, 1e-5f);
}

TEST_F(Rigidbodies, ForceActsOverOneStepAndImpulseAtOnce) {
    GameObject* ball = Object("ball", {0, 0});
    Rigidbody2D* body = AddBody(ball, 0.0f);
    AddBox(ball, {2.0f, 1.0f});  // mass 2
    body->AddForce({10.0f, -4.0f});
    // The force is only stored for now; velocity changes when the step applies it.
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));
    StepPhysics();
    // 10 / 2 × 0.02 = 0.1 along x, and -0.08 along y.
    EXPECT_NEAR(body->velocity().x, 10.0f / 2.0f * Step(), 1e-5f);
    EXPECT_NEAR(body->velocity().y, -4.0f / 2.0f * Step(), 1e-5f);
    StepPhysics();  // a force lasts one step
    EXPECT_NEAR(body->velocity().x, 10.0f / 2.0f * Step(), 1e-5f);
    body->AddForce({0.0f, 3.0f}, ForceMode2D::Impulse);
    // An impulse divides by mass with no time factor: 3 / 2 = 1.5 is added at once, giving 1.42
    // without a step.
    EXPECT_NEAR(body->velocity().y, -4.0f / 2.0f * Step() + 1.5f, 1e-5f);
}

class GravityScale : public Rigidbodies, public ::testing::WithParamInterface<float> {};

TEST_P(GravityScale, ScalesTheFallAndTheTransformFollows) {
    GameObject* ball = Object("ball", {0, 0});
    Rigidbody2D* body = AddBody(ball, GetParam());
    AddCircle(ball, 0.3f);
    StepPhysics(10);
    // At scale 1 this is 9.81 × 0.2 = 1.962 after ten steps, and the fall checked below is about
    // 0.216.
    const float speed = 9.81f * GetParam() * 10 * Step();
    EXPECT_NEAR(body->velocity().y, -speed, 1e-4f);
    // Each step moves by the velocity at its end: dt² × g × (1 + 2 + ... + 10).
    EXPECT_NEAR(ball->transform()->position().y, -9.81f * GetParam() * Step() * Step() * 55, 1e-4f);
    EXPECT_EQ(ball->transform()->position().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, GravityScale, ::testing::Values(0.0f, 1.0f, 1.2f));

// The velocity each type should have after ten steps, given the same starting velocity, impulse
// and gravity.
struct BodyTypeCase {
    const char* name;
    RigidbodyType2D type;
    glm::vec2 expectedVelocity;
};

class BodyType : public Rigidbodies, public ::testing::WithParamInterface<BodyTypeCase> {};

TEST_P(BodyType, DecidesWhatMovesTheBody) {
    GameObject* ball = Object("ball", {0, 0});
    Rigidbody2D* body = AddBody(ball);
    AddCircle(ball, 0.3f);
    // The type is set first so that the velocity and the impulse meet the body as the type under
    // test.
    body->SetBodyType(GetParam().type);
    body->SetVelocity({1.0f, 0.0f});
    body->AddForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    StepPhysics(10);
    EXPECT_EQ(body->bodyType(), GetParam().type);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedVelocity.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, GetParam().expectedVelocity.y, 1e-3f);
    // Kinematic and dynamic bodies both travel 1 × 10 × 0.02 = 0.2, while the static one ignores
    // the velocity it was given and stays put.
    EXPECT_NEAR(ball->transform()->position().x, GetParam().expectedVelocity.x * 10 * Step(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, BodyType,
                         ::testing::Values(BodyTypeCase{"dynamic",
                                                        RigidbodyType2D::Dynamic,
                                                        {1.0f, 1.0f / (kPi * 0.09f) - 9.81f * 0.2f}},
                                           BodyTypeCase{
                                               "kinematic", RigidbodyType2D::Kinematic, {1.0f, 0.0f}},
                                           BodyTypeCase{"static", RigidbodyType2D::Static, {0.0f, 0.0f}}),
                         [](const auto& test) { return std::string(test.param.name); });

class FrozenRotation : public Rigidbodies, public ::testing::WithParamInterface<bool> {};

// A ball sliding along a floor starts rolling through friction, unless its rotation is frozen.
TEST_P(FrozenRotation, KeepsTheBodyAndItsTransformUnturned) {
    AddBox(Object("floor", {0, -0.5f}), {40.0f, 1.0f});
    // The floor's top is at y = 0 and the radius is 0.3, so the ball starts in touch with it and
    // friction acts from the beginning.
    GameObject* ball = Object("ball", {0, 0.3f});
    Rigidbody2D* body = AddBody(ball, 1.0f, {4.0f, 0.0f});
    AddCircle(ball, 0.3f);
    body->SetFreezeRotation(GetParam());
    StepPhysics(20);
    if (GetParam()) {
        EXPECT_EQ(body->angularVelocity(), 0.0f);
        EXPECT_EQ(ball->transform()->eulerAngles().z, 0.0f);
        // Freezing must also refuse a spin that is set directly, not only one caused by contacts.
        body->SetAngularVelocity(90.0f);
        EXPECT_EQ(body->angularVelocity(), 0.0f);
    } else {
        EXPECT_LT(body->angularVelocity(), -10.0f);  // rolling to the right turns clockwise
        EXPECT_NE(ball->transform()->eulerAngles().z, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, FrozenRotation, ::testing::Bool());

TEST_F(Rigidbodies, MovingTheTransformMovesTheBody) {
    GameObject* ball = Object("ball", {0, 0});
    Rigidbody2D* body = AddBody(ball, 0.0f, {1.0f, 0.0f});
    AddCircle(ball, 0.3f);
    StepPhysics();
    ball->transform()->SetPosition({5, 5, 0});
    // Asked before any step: the query has to find the collider at the transform's new place.
    EXPECT_NE(Physics2D::OverlapCircle({5, 5}, 0.01f), nullptr);
    StepPhysics();
    // The step starts from the new position and adds one frame of travel, 5 + 0.02. The old body
    // position must not overwrite the move, and the velocity survives it.
    EXPECT_NEAR(ball->transform()->position().x, 5.0f + Step(), 1e-5f);
    EXPECT_EQ(body->velocity(), glm::vec2(1.0f, 0.0f));
}

// A launcher with a barrel on a child: the barrel's collider rides on the launcher's body, placed
// through the child's own offset, turn and scale.
TEST_F(Rigidbodies, ChildColliderSitsOnTheBodyWhereTheChildIs) {
    GameObject* launcher = Object("launcher", {2, 0});
    launcher->transform()->SetLocalEulerAngles({0, 0, 90});
    Rigidbody2D* body = AddBody(launcher, 0.0f);
    GameObject* barrel = Object("barrel", {1, 0}, 0, launcher->transform());
    barrel->transform()->SetLocalScale({2, 2, 1});
    BoxCollider2D* box = AddBox(barrel, {1.0f, 0.25f});
    box->SetOffset({0.25f, 0.0f});
    // Centre: (2, 0) + turn90((1, 0) + 2 × (0.25, 0)) = (2, 1.5); 2 long along y, 0.5 wide along x.
    EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 2.4f}, 0.01f), box);
    EXPECT_EQ(Physics2D::OverlapCircle({2.2f, 1.5f}, 0.01f), box);
    EXPECT_EQ(Physics2D::OverlapCircle({2.4f, 1.5f}, 0.01f), nullptr);
    EXPECT_EQ(box->attachedRigidbody(), body);
    // Mass uses the scaled size, 2 × 0.5 = 1; the unscaled box would give only 0.25.
    EXPECT_NEAR(body->mass(), 1.0f, 1e-5f);
}

TEST_F(Rigidbodies, DynamicBodyUnderAMovingParentWritesItsWorldPositionBack) {
    GameObject* camera = Object("camera", {10, 0});
    GameObject* ball = Object("ball", {1, 0}, 0, camera->transform());
    AddBody(ball, 0.0f, {0.0f, 2.0f});
    AddCircle(ball, 0.3f);
    StepPhysics();
    camera->transform()->SetPosition({20, 0, 0});  // the ball rides along before the next step
    StepPhysics();
    // The body follows the parent's jump of 10 and keeps its own motion: x is 20 + 1, and y is two
    // steps of 0.04.
    EXPECT_NEAR(ball->transform()->position().x, 21.0f, 1e-5f);
    EXPECT_NEAR(ball->transform()->position().y, 2 * 2.0f * Step(), 1e-5f);
    // The world position is converted back through the parent's current place, so the local x is
    // still 1.
    EXPECT_NEAR(ball->transform()->localPosition().x, 1.0f, 1e-5f);
}

// A placed bubble starts to fall when it gets a body, and stays where it is once the body goes.
TEST_F(Rigidbodies, AddedAtRunTimeCarriesTheCollidersAndTheirStaticBodyTakesOverWhenDestroyed) {
    GameObject* bubble = Object("bubble", {0, 0});
    // Without a body the collider is held in place by a static one, which is why five steps leave
    // it at y = 0.
    Collider2D* circle = AddCircle(bubble, 0.3f, true);
    StepPhysics(5);
    EXPECT_EQ(bubble->transform()->position().y, 0.0f);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);

    Rigidbody2D* body = AddBody(bubble, 1.2f);
    // Adding the body takes over an existing collider at once, before any step.
    EXPECT_EQ(circle->attachedRigidbody(), body);
    StepPhysics(5);
    const float fallen = bubble->transform()->position().y;
    EXPECT_LT(fallen, -0.01f);
    // The collider has to fall along with the object, so it is found at the new height.
    EXPECT_EQ(Physics2D::OverlapCircle({0, fallen}, 0.01f), circle);

    Object::Destroy(body);
    StepPhysics();  // the body goes at the end of this frame
    // Destroy takes effect late, so the body can still fall during that step. The resting height
    // is therefore read now and not taken from `fallen`.
    const float resting = bubble->transform()->position().y;
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    StepPhysics(4);
    EXPECT_EQ(bubble->transform()->position().y, resting);
    // The collider outlives its body and must still be found, now at the resting height and not
    // where it was first created.
    EXPECT_EQ(Physics2D::OverlapCircle({0, resting}, 0.01f), circle);
}

}  // namespace
}  // namespace engine::test
