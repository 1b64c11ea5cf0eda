/*
 * Checks which changes to a scene move the three counters of SceneEpoch and which transforms
 * Transform::moved() then lists. The parameterised test builds the same small Scene for each row,
 * settles it with a frame, reads the counters, applies the row's single change and compares.
 * Counters are compared only for equality, so a row says whether one moved, not by how much. A
 * separate test covers a hierarchy that is destroyed while some of its transforms are still in the
 * list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Overrides nothing, so the rows that add, disable or destroy it measure the bookkeeping of the
// component alone, not work done by a callback.
class Plain : public Behaviour {};

// Two roots, the first with a child and a behaviour, the second with two children.
struct Scene {
    // Members are initialised in the order they are declared, so an object has to stand above
    // whatever takes its transform as parent, and root above the behaviour added to it.
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* other = GameObject::Create("other");
    GameObject* first = GameObject::Create("first", other->transform());
    GameObject* second = GameObject::Create("second", other->transform());
    Plain* behaviour = root->AddComponent<Plain>();
};

// Rows fill these fields by position, so a new field belongs at the end, with a default. A row
// that stops after moves expects neither layout nor hierarchy to move and the list to stay empty.
struct EpochCase {
    const char* name;
    std::function<void(Scene&)> change;
    bool moves;
    // Whether the layout moves too; when it does not, the transforms listed as moved (by their
    // objects) say where the change lies.
    bool layout = false;
    // Pointers to members, because the rows are made before any Scene exists; the test body
    // applies them to its own scene. Their order matters, since the list is compared element by
    // element.
    std::vector<GameObject* Scene::*> listed = {};
    // Whether the hierarchy moves (it does whenever the layout does).
    bool hierarchy = false;
    // Whether the listed transforms were listed for their own moves alone.
    bool movedOnly = false;
};

class SceneEpochMoves : public EngineTest, public ::testing::WithParamInterface<EpochCase> {};
class SceneEpochDestroy : public EngineTest {};

TEST_P(SceneEpochMoves, OnEveryChangeOfTheSceneAndOnlyThen) {
    Scene scene;
    // Building the scene is itself a change. The frame and the clearing come before the counters
    // are read, so what is measured below comes from the row's change alone.
    Engine::Frame(kFrame);
    Transform::ClearMoved();
    const std::uint64_t before = SceneEpoch::current();
    const std::uint64_t layoutBefore = SceneEpoch::layout();
    const std::uint64_t hierarchyBefore = SceneEpoch::hierarchy();
    GetParam().change(scene);
    EXPECT_EQ(SceneEpoch::current() != before, GetParam().moves);
    EXPECT_EQ(SceneEpoch::layout() != layoutBefore, GetParam().layout);
    // A row need not set hierarchy when it sets layout: either flag makes a move of this counter
    // expected.
    EXPECT_EQ(SceneEpoch::hierarchy() != hierarchyBefore, GetParam().hierarchy || GetParam().layout);
    // After a layout change the list is not what tells where the change lies, so nothing is
    // expected of it.
    if (GetParam().layout) return;
    std::vector<Transform*> listed;
    for (GameObject* Scene::*object : GetParam().listed)
        listed.push_back((scene.*object)->transform());
    // Compares order and length too. In the "inactive" row this asks for the parent first and then
    // its two children, each once.
    EXPECT_EQ(Transform::moved(), listed);
    for (const Transform* transform : listed)
        EXPECT_EQ(transform->movedOnly(), GetParam().movedOnly) << transform->gameObject()->name();
}

// Half a radian about z, clearly apart from the identity the child starts with, so setting it has
// to count as a change.
const glm::quat kTurn = glm::angleAxis(0.5f, glm::vec3(0.0f, 0.0f, 1.0f));

// Many rows come in pairs: a setter given a new value, which must count, and one given the value
// already held, which must not. The function at the end makes the row's name part of the test's
// name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Core, SceneEpochMoves,
    ::testing::Values(
        EpochCase{"localPosition",
                  [](Scene& s) {
                      s.child->transform()->SetLocalPosition({1, 0, 0});
                  },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"samePosition",
                  [](Scene& s) {
                      // Nothing in the scene has been moved, so the child's world position is
                      // already zero and the call changes nothing.
                      s.child->transform()->SetPosition({0, 0, 0});
                  },
                  false},
        EpochCase{"position",
                  [](Scene& s) {
                      s.child->transform()->SetPosition({0, 2, 0});
                  },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"localRotation",
                  [](Scene& s) { s.child->transform()->SetLocalRotation(kTurn); },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"sameRotation", [](Scene& s) { s.child->transform()->SetRotation(glm::quat(1, 0, 0, 0)); },
                  false},
        EpochCase{"eulerAngles",
                  [](Scene& s) {
                      s.child->transform()->SetEulerAngles({0, 0, 30});
                  },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"localScale",
                  [](Scene& s) {
                      s.child->transform()->SetLocalScale({2, 2, 1});
                  },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"sameScale",
                  [](Scene& s) {
                      // Root and child both have scale one, so the world scale asked for is the
                      // one the child already has.
                      s.child->transform()->SetLossyScale({1, 1, 1});
                  },
                  false},
        EpochCase{"lossyScale",
                  [](Scene& s) {
                      s.child->transform()->SetLossyScale({3, 3, 1});
                  },
                  true,
                  false,
                  {&Scene::child},
                  false,
                  true},
        EpochCase{"parent",
                  [](Scene& s) { s.child->transform()->SetParent(s.other->transform()); },
                  true,
                  false,
                  {&Scene::child},
                  true},
        EpochCase{"siblingIndex",
                  [](Scene& s) { s.second->transform()->SetAsFirstSibling(); },
                  true,
                  false,
                  {},
                  true},
        EpochCase{"layer", [](Scene& s) { s.root->SetLayer(9); }, true, false, {&Scene::root}},
        EpochCase{"sameLayer", [](Scene& s) { s.root->SetLayer(0); }, false},
        EpochCase{"inactive",
                  [](Scene& s) { s.other->SetActive(false); },
                  true,
                  false,
                  {&Scene::other, &Scene::first, &Scene::second}},
        EpochCase{"stillActive", [](Scene& s) { s.other->SetActive(true); }, false},
        EpochCase{"disabled", [](Scene& s) { s.behaviour->SetEnabled(false); }, true, false, {&Scene::root}},
        EpochCase{"stillEnabled", [](Scene& s) { s.behaviour->SetEnabled(true); }, false},
        EpochCase{"componentAdded",
                  [](Scene& s) { s.first->AddComponent<Plain>(); },
                  true,
                  false,
                  {&Scene::first},
                  true},
        EpochCase{"componentDestroyed",
                  [](Scene& s) {
                      // Destroy only marks the behaviour; the frame that follows carries it out,
                      // so it belongs to the change. The "idleFrame" row shows that a frame by
                      // itself moves no counter.
                      Object::Destroy(s.behaviour);
                      Engine::Frame(kFrame);
                  },
                  true,
                  false,
                  {&Scene::root},
                  true},
        EpochCase{"objectMade", [](Scene&) { GameObject::Create("new"); }, true, false, {}, true},
        EpochCase{"renamed", [](Scene& s) { s.root->SetName("renamed"); }, false},
        EpochCase{"idleFrame", [](Scene&) { Engine::Frame(kFrame); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The top object going is listed with what it takes along; once they are freed, their places in the
// list read null, and whatever else was listed stays.
TEST_F(SceneEpochDestroy, ListsTheTopObjectAndLeavesNullsForTransformsFreedWhileListed) {
    Scene scene;
    Engine::Frame(kFrame);
    Transform::ClearMoved();
    // The order of these two calls fixes the places in the list: first takes place 0 and child
    // place 1, before the destruction adds anything.
    scene.first->transform()->SetLocalPosition({1, 0, 0});
    scene.child->transform()->SetLocalPosition({2, 0, 0});
    Object::Destroy(scene.other);
    Engine::Frame(kFrame);
    // Place 0 was first, place 1 is child and place 2 was other, the top object destroyed. First
    // is not listed a second time, and second, going only as part of other, gets no place of its
    // own.
    EXPECT_EQ(Transform::moved(), (std::vector<Transform*>{nullptr, scene.child->transform(), nullptr}));
}

}  // namespace
}  // namespace engine::test
