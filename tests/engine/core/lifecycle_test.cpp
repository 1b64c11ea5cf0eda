/*
 * Checks when behaviours get their callbacks, from creation to destruction, and what happens when
 * one of them throws. Probes write each callback into the shared Journal, and the tests compare it
 * whole or filter it with Lines. Awake and OnEnable come while an object is being made, Start
 * waits for the next frame, and a plain Destroy waits for the end of the frame. Many tests step
 * one frame and clear the Journal first, so that Start and the creation lines stay out of the
 * comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineTest {
protected:
    // The Journal is static and outlives a test, so lines left by an earlier one are dropped here.
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
};

TEST_F(LifecycleTest, InstantiateRunsAwakeThenOnEnableOfTheWholeBuildBeforeItReturns) {
    const Template tree("Tree", [](GameObject& root) {
        root.AddComponent<Probe>();
        AddProbe("Leaf", root.transform());
    });
    GameObject* clone = Object::Instantiate(&tree);
    // A marker: callbacks listed before it ran inside Instantiate.
    Journal().push_back("returned");
    EXPECT_EQ(clone->name(), "Tree(Clone)");
    // Two passes over the build, parent before child: Awake for both objects, then OnEnable for
    // both.
    EXPECT_THAT(Journal(), ElementsAre("Tree(Clone):Awake", "Leaf:Awake", "Tree(Clone):OnEnable",
                                       "Leaf:OnEnable", "returned"));
}

TEST_F(LifecycleTest, AnObjectThatStartsInactiveWakesOnItsFirstActivation) {
    GameObject* window = GameObject::Create("Window");
    // Deactivated before the component is added; on an active object AddComponent would run Awake
    // at once.
    window->SetActive(false);
    window->AddComponent<Probe>();
    StepFrames(2);
    EXPECT_TRUE(Journal().empty());

    window->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Window:Awake", "Window:OnEnable"));
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_THAT(Lines("", "Awake"), ElementsAre("Window:Awake")) << "Awake runs once";
    EXPECT_EQ(Lines("", "OnEnable").size(), 2u);
}

TEST_F(LifecycleTest, StartComesInTheNextFrameAfterTheCreatingCodeAndBeforeTheFirstUpdate) {
    Probe* probe = AddProbe("Ball");
    // Switching a behaviour sends OnDisable and OnEnable right away, before any frame, while Start
    // comes just once, in the first frame.
    probe->SetEnabled(false);  // creating code configures the fresh object first
    probe->SetEnabled(true);
    Journal().push_back("configured");
    StepFrames(2);
    EXPECT_THAT(
        Lines("Ball:", ""),
        ElementsAre("Ball:Awake", "Ball:OnEnable", "Ball:OnDisable", "Ball:OnEnable", "Ball:Start",
                    "Ball:Update", "Ball:LateUpdate", "Ball:FixedUpdate", "Ball:Update", "Ball:LateUpdate"))
        << "the first frame is shorter than a fixed step";
}

TEST_F(LifecycleTest, PerFrameCallbacksRunByExecutionOrderThenCreationOrder) {
    AddProbe("First");
    // Created second but with order -10, so it runs first; the other two share the default order
    // and keep their creation order.
    GameObject::Create("Early")->AddComponent<EarlyProbe>();
    AddProbe("Second");
    StepFrames(1);
    EXPECT_THAT(Lines("", ":Start"), ElementsAre("Early:Start", "First:Start", "Second:Start"));
    // The colon matters: without it the suffix would also match the FixedUpdate and LateUpdate
    // lines.
    EXPECT_THAT(Lines("", ":Update"), ElementsAre("Early:Update", "First:Update", "Second:Update"));
}

TEST_F(LifecycleTest, ADisabledBehaviourGetsNoFrameCallbacks) {
    Probe* probe = AddProbe("Idle");
    // Gets Start out of the way, so the silence later is due to the disabling.
    StepFrames(1);
    probe->SetEnabled(false);
    Journal().clear();
    StepFrames(3);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildrenAndRefsReadNullAfter) {
    Probe* parent = AddProbe("Parent");
    Probe* child = AddProbe("Child", parent->transform());
    StepFrames(1);
    Ref<Probe> parentRef = parent;
    Ref<GameObject> childObject = child->gameObject();
    // The hook runs inside the parent's Update, so the destroy is requested in the middle of the
    // frame.
    parent->onUpdate = [](Probe& self) {
        Object::Destroy(self.gameObject());
        // Still there until the frame ends.
        EXPECT_NE(GameObject::Find("Parent/Child"), nullptr);
        Journal().push_back("after Destroy");
    };
    Journal().clear();
    StepFrames(1);
    // At the end of the frame the whole subtree is disabled before either object is destroyed,
    // parent first in both passes.
    EXPECT_THAT(Journal(),
                ElementsAre("Parent:FixedUpdate", "Child:FixedUpdate", "Parent:Update", "after Destroy",
                            "Parent:OnDisable", "Child:OnDisable", "Parent:OnDestroy", "Child:OnDestroy"))
        << "the child gets no Update once its parent's destroy is pending";
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(childObject.Get(), nullptr);
    // Get() and the truth test report a dead reference as null, but reaching through it throws.
    EXPECT_THROW(parentRef->name(), MissingReference);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<Probe> probe = AddProbe("Effect");
    Object::Destroy(probe->gameObject(), 0.5f);
    // Half a second has not passed at 0.45 s and has at 0.55 s; the margins keep the frame length
    // from deciding the result.
    StepSeconds(0.45f);
    EXPECT_TRUE(probe);
    StepSeconds(0.1f);
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Probe* probe = AddProbe("Holder");
    Ref<Probe> ref = probe;
    // Given a component instead of its object, Destroy removes that component alone.
    Object::Destroy(probe);
    EXPECT_EQ(probe->gameObject()->GetComponent<Probe>(), probe) << "still found until the frame ends";
    StepFrames(1);
    EXPECT_FALSE(ref);
    GameObject* holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<Probe>(), nullptr);
}

// Reaches through a reference whose object has gone.
class Chaser : public Behaviour {
public:
    Ref<GameObject> target;
    int updates = 0;

protected:
    void Update() override {
        // Counted before and after the access: a call that throws in between adds 1, a completed
        // one would add 2.
        ++updates;
        target->SetName("never");
        ++updates;
    }
};

TEST_F(LifecycleTest, ADeadRefInUpdateEndsThatUpdateWithALogLineAndTheFrameGoesOn) {
    GameObject* target = GameObject::Create("Target");
    auto* chaser = GameObject::Create("Chaser")->AddComponent<Chaser>();
    chaser->target = target;
    // Destroyed at once, so the reference is already dead in the first Update.
    Object::DestroyImmediate(target);
    // Created after the chaser, so its Update comes later in the same frame and shows that the
    // frame went on.
    AddProbe("After");
    logging::Capture log;
    StepFrames(1);
    EXPECT_EQ(chaser->updates, 1);
    EXPECT_TRUE(
        log.Contains("Update of Chaser (test::(anonymous namespace)::Chaser) failed: MissingReference: the "
                     "GameObject behind this reference has been destroyed",
                     LogLevel::Error));
    EXPECT_THAT(Lines("After:", ":Update"), ElementsAre("After:Update"));
    StepFrames(1);
    EXPECT_EQ(chaser->updates, 2) << "the next frame calls it again";
}

TEST_F(LifecycleTest, AFailingAwakeIsLoggedAndTheObjectGoesOn) {
    logging::Capture log;
    const Template broken("Broken", [](GameObject& root) {
        // The hook is set after AddComponent and still catches Awake, because Awake waits until
        // the template's build function is done.
        root.AddComponent<Probe>()->onAwake = [](Probe&) { throw std::runtime_error("no settings"); };
    });
    Object::Instantiate(&broken);
    EXPECT_TRUE(log.Contains("Awake of Broken(Clone) (test::Probe) failed", LogLevel::Error));
    StepFrames(1);
    // The exception costs the object its Awake and nothing more; it is still updated.
    EXPECT_THAT(Lines("Broken(Clone):", ":Update"), ElementsAre("Broken(Clone):Update"));
}

TEST_F(LifecycleTest, DeactivatingSendsOnDisableToTheSubtreeAndStopsItsFrameCallbacks) {
    Probe* parent = AddProbe("Panel");
    AddProbe("Button", parent->transform());
    StepFrames(1);
    Journal().clear();
    // Only the parent is switched off; the button gets its OnDisable because an ancestor is
    // inactive.
    parent->gameObject()->SetActive(false);
    EXPECT_THAT(Journal(), ElementsAre("Panel:OnDisable", "Button:OnDisable"));
    EXPECT_EQ(GameObject::Find("Button"), nullptr) << "inactive objects are not found";
    Journal().clear();
    StepFrames(2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(LifecycleTest, ShutdownSendsQuitThenDisablesAndDestroysEverything) {
    AddProbe("Music");
    StepFrames(1);
    Journal().clear();
    Engine::Shutdown();
    // Quit is sent while the behaviour is still enabled, then it is disabled and destroyed.
    EXPECT_THAT(Journal(), ElementsAre("Music:OnApplicationQuit", "Music:OnDisable", "Music:OnDestroy"));
    EXPECT_FALSE(Engine::IsRunning());
    Engine::Boot();
    EXPECT_EQ(GameObject::Find("Music"), nullptr);
}

}  // namespace
}  // namespace engine::test
