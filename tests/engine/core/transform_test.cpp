/*
 * Tests the arithmetic and the hierarchy rules of Transform: world values derived through parents,
 * reparenting, sibling order, lookup by path and Euler angles. Most numeric checks use the parent
 * from MakeParent, whose quarter turn and scale of 2 keep the expected values easy to work out by
 * hand. Results are compared within kEpsilon, as rotations leave small rounding errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

constexpr float kEpsilon = 1e-4f;

// Compares each component on its own against an absolute tolerance. Angles are not wrapped, so
// 359.99999 does not match 0.
MATCHER_P(Near, expected,
          ::testing::PrintToString(expected.x) + "," + ::testing::PrintToString(expected.y) + "," +
              ::testing::PrintToString(expected.z)) {
    return glm::all(glm::epsilonEqual(arg, expected, kEpsilon));
}

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

class TransformTest : public EngineTest {
protected:
    // A parent moved, turned a quarter about z and scaled by 2.
    Transform* MakeParent(const std::string& name = "Field") {
        Transform* parent = GameObject::Create(name)->transform();
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalRotation(AboutZ(90));
        parent->SetLocalScale({2, 2, 1});
        return parent;
    }
};

TEST_F(TransformTest, WorldValuesComeThroughTheParents) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Ball", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1,0,0) becomes (2,0,0), the quarter turn makes it (0,2,0), and
    // the parent's position gives (10,2,0).
    EXPECT_THAT(child->position(), Near(glm::vec3(10, 2, 0)));
    EXPECT_THAT(child->lossyScale(), Near(glm::vec3(2, 2, 1)));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, kEpsilon);
    // The axes are directions of length one: they take the parent's turn but not its scale of 2.
    EXPECT_THAT(child->right(), Near(glm::vec3(0, 1, 0)));
    EXPECT_THAT(child->up(), Near(glm::vec3(-1, 0, 0)));

    child->SetPosition({10, 4, 0});
    // The way back in reverse order: (10,4,0) less the parent's position is (0,4,0), turned back
    // it is (4,0,0), and halved (2,0,0).
    EXPECT_THAT(child->localPosition(), Near(glm::vec3(2, 0, 0)));
    const glm::vec3 point(3, -1, 5);
    EXPECT_THAT(child->InverseTransformPoint(child->TransformPoint(point)), Near(point));
}

TEST_F(TransformTest, SetParentKeepsTheWorldTransformUnlessAskedNotTo) {
    Transform* parent = MakeParent();
    Transform* ball = GameObject::Create("Ball")->transform();
    ball->SetPosition({3, 4, 0});
    ball->SetRotation(AboutZ(30));
    ball->SetParent(parent);
    EXPECT_THAT(ball->position(), Near(glm::vec3(3, 4, 0)));
    EXPECT_NEAR(ball->eulerAngles().z, 30.0f, kEpsilon);
    EXPECT_THAT(ball->lossyScale(), Near(glm::vec3(1, 1, 1)));
    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become 1/2 in
    // x and y; z stays 1 because the parent's z scale is 1.
    EXPECT_THAT(ball->localScale(), Near(glm::vec3(0.5f, 0.5f, 1)));

    Transform* other = GameObject::Create("Other")->transform();
    // With false the local values are kept instead, so under this unscaled parent the ball's world
    // scale drops to a half.
    ball->SetParent(other, false);
    EXPECT_THAT(ball->localScale(), Near(glm::vec3(0.5f, 0.5f, 1))) << "local values stay";
    ball->SetParent(nullptr);
    EXPECT_EQ(ball->parent(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(TransformTest, AChildReparentedInGoesLastAndDetachingShiftsTheOthersAtOnce) {
    Transform* balls = GameObject::Create("-Ball")->transform();
    for (const char* name : {"a", "b", "c", "d"})
        GameObject::Create(name, balls);
    // Walk the children while detaching: every other child is reached, as the index moves on.
    std::vector<std::string> reached;
    // The count is read anew on each pass. Detaching a at index 0 leaves b, c, d; index 1 is now
    // c, and detaching it leaves b, d; index 2 then ends the loop.
    for (int i = 0; i < balls->childCount(); ++i) {
        reached.push_back(balls->GetChild(i)->name());
        balls->GetChild(i)->SetParent(nullptr);
    }
    EXPECT_THAT(reached, ::testing::ElementsAre("a", "c"));
    GameObject::Find("a")->transform()->SetParent(balls);
    // b and d stayed behind, so a comes back as the third child, at index 2.
    EXPECT_EQ(balls->GetChild(2)->name(), "a");
    EXPECT_EQ(balls->GetChild(2)->GetSiblingIndex(), 2);
    balls->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(balls->GetChild(0)->name(), "a");
    // Three children remain, so 3 is the first index out of range.
    EXPECT_THROW(balls->GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, RelativeFindSeesInactiveChildren) {
    Transform* canvas = GameObject::Create("Canvas")->transform();
    GameObject* image = GameObject::Create("Image", canvas);
    GameObject::Create("Text", image->transform());
    image->SetActive(false);
    ASSERT_NE(canvas->Find("Image/Text"), nullptr);
    EXPECT_EQ(canvas->Find("Image/Text")->name(), "Text");
    EXPECT_EQ(canvas->Find("Image/Nothing"), nullptr);
    EXPECT_EQ(canvas->Find("Text"), nullptr) << "only direct children match the first part";
    EXPECT_EQ(GameObject::Find("Canvas/Image/Text"), nullptr) << "global find sees active objects only";
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    Transform* top = GameObject::Create("Top")->transform();
    Transform* below = GameObject::Create("Below", top)->transform();
    // The call is refused without an exception and both parent links stay as they were; accepting
    // it would close a loop that no walk up the parents could leave.
    top->SetParent(below);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(below->parent(), top);
}

struct EulerCase {
    glm::vec3 degrees;
};

// Takes the engine setup from TransformTest and adds the angles as a parameter.
class EulerRoundTrip : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerRoundTrip, AnglesReadBackInZeroTo360) {
    Transform* t = GameObject::Create("Turned")->transform();
    t->SetEulerAngles(GetParam().degrees);
    // The angles must come back as they were given, not merely as an equal rotation: 270 may not
    // return as -90. New cases therefore need angles from 0 up to, but not including, 360.
    EXPECT_THAT(t->eulerAngles(), Near(GetParam().degrees));
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 270}},
                                           EulerCase{{30, 40, 50}}, EulerCase{{10, 200, 350}}));

}  // namespace
}  // namespace engine::test
