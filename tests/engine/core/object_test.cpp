/*
 * Checks the object model through small hierarchies: lookup by name, tag and component type,
 * deferred and immediate destruction, weak references, templates, transform replacement and
 * contact messages. Most tests build objects, change them, and compare the lookup results with the
 * pointers they kept. StepFrames matters after Object::Destroy, because the object stays findable
 * until the frame ends. The probes write their callbacks to the shared Journal, whose exact
 * content and order some tests compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/io/Resources.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Turns pointers into names so that a failed comparison prints readable text. It dereferences each
// entry, so the list must hold live objects.
std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects)
        names.push_back(object->name());
    return names;
}

class ObjectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal lives outside the fixture, so lines left by an earlier test would break the
        // exact comparisons.
        Journal().clear();
    }
};

TEST_F(ObjectTest, FindByNameOrPathSeesActiveObjectsOnly) {
    GameObject* meshes = GameObject::Create("-Meshes");
    // This child is made before the root of the same name, so creation order, not depth, decides
    // which one a bare name finds.
    GameObject* ball = GameObject::Create("-Ball", meshes->transform());
    GameObject::Create("-Ball");  // a root of the same name, made later
    EXPECT_EQ(GameObject::Find("-Meshes/-Ball"), ball);
    EXPECT_EQ(GameObject::Find("-Ball"), ball) << "the first made wins";
    EXPECT_NE(GameObject::Find("/-Ball"), ball) << "a leading slash asks for a root";
    EXPECT_EQ(GameObject::Find("Other/-Ball"), nullptr);
    ball->SetActive(false);
    // With the child inactive, the bare name falls through to the later root instead of returning
    // null.
    EXPECT_NE(GameObject::Find("-Ball"), ball);
    EXPECT_EQ(GameObject::Find("-Meshes/-Ball"), nullptr);
    // The rename happens while the object is inactive, so the name lookup has to pick up the new
    // name once it is active again.
    ball->SetName("Renamed");
    ball->SetActive(true);
    EXPECT_EQ(GameObject::Find("Renamed"), ball);
}

TEST_F(ObjectTest, TagSearchesReturnActiveObjectsInCreationOrder) {
    std::vector<GameObject*> balls;
    for (const char* name : {"ball1", "ball2", "ball3", "ball4"}) {
        balls.push_back(GameObject::Create(name));
        balls.back()->SetTag("Ball");
    }
    // Leaving the tag and coming back must not move ball1 to the end: a list that simply appended
    // would give ball2, ball4, ball1.
    balls[0]->SetTag("Destroy");
    balls[0]->SetTag("Ball");  // re-tagged: keeps its creation place
    balls[2]->SetActive(false);
    EXPECT_THAT(NamesOf(GameObject::FindGameObjectsWithTag("Ball")), ElementsAre("ball1", "ball2", "ball4"));
    EXPECT_EQ(GameObject::FindWithTag("Ball"), balls[0]);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("centerball").empty());
    Object::Destroy(balls[1]);
    // The three are ball1, the doomed ball2 and ball4; ball3 is inactive and does not count.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Ball").size(), 3u) << "found until the end of the frame";
    StepFrames(1);
    EXPECT_THAT(NamesOf(GameObject::FindGameObjectsWithTag("Ball")), ElementsAre("ball1", "ball4"));
}

TEST_F(ObjectTest, DestroyingSomeObjectsKeepsTheOthersInOrderAndFound) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 6; ++i)
        roots.push_back(GameObject::Create("r" + std::to_string(i)));
    for (GameObject* root : roots) {
        for (int i = 0; i < 3; ++i)
            GameObject::Create("c" + std::to_string(i), root->transform());
    }
    // Removes two roots that are not neighbours and a middle child, so that gaps have to be closed
    // at both levels of the hierarchy.
    Object::Destroy(roots[1]);
    Object::Destroy(roots[3]);
    Object::Destroy(roots[4]->transform()->GetChild(1)->gameObject());
    StepFrames(1);
    for (int i : {0, 2, 4, 5})
        EXPECT_NE(GameObject::Find("/r" + std::to_string(i) + "/c2"), nullptr);
    EXPECT_EQ(GameObject::Find("r1"), nullptr);
    // The roots left are r0, r2, r4 and r5, so r5 moves from index 5 to 3.
    EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(roots[4]->transform()->childCount(), 2);
    // Child c1 of r4 is gone, so c2 slides from index 2 to 1 and keeps its place after c0.
    EXPECT_EQ(roots[4]->transform()->GetChild(1)->name(), "c2");
}

TEST_F(ObjectTest, ComponentSearchesOverTheHierarchy) {
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", top->transform());
    GameObject* hidden = GameObject::Create("Hidden", middle->transform());
    // Added before the other probes but placed deepest. The search that includes inactive objects
    // still lists it last, which shows that results follow the hierarchy and not the order of
    // creation.
    Probe* deep = hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    Probe* own = middle->AddComponent<Probe>();
    EarlyProbe* second = middle->AddComponent<EarlyProbe>();

    EXPECT_EQ(top->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Probe>(), own);
    // The EarlyProbe is found as a Probe too, so a search by base type returns derived components,
    // in the order they were added.
    EXPECT_THAT(middle->GetComponents<Probe>(), ElementsAre(own, second));
    EXPECT_THAT(top->GetComponentsInChildren<Probe>(), ElementsAre(own, second));
    EXPECT_THAT(top->GetComponentsInChildren<Probe>(true), ElementsAre(own, second, deep));
    // The upward search starts at the object itself. Without the flag it passes over the inactive
    // one and finds the probe on Middle; with the flag it stops at once on its own probe.
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(), own) << "the inactive object itself is skipped";
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(true), deep);
    EXPECT_EQ(own->transform(), middle->transform());
    EXPECT_THAT(Object::FindObjectsOfType<Probe>(), ElementsAre(own, second));
    EXPECT_EQ(Object::FindObjectsOfType<Probe>(true).size(), 3u);
    EXPECT_EQ(Object::FindObjectOfType<EarlyProbe>(), second);
}

// An interface that lies after the behaviour inside the components that have it, so that finding it
// moves the pointer (by a different amount in each class).
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual int Taps() const = 0;
};
class TapProbe : public Probe, public Tappable {
public:
    int Taps() const override { return 1; }
};
class WideTap : public Behaviour, public Tappable {
public:
    // A value different from TapProbe's tells which class answered through the interface.
    int Taps() const override { return 2; }

private:
    // Makes the object layout differ from TapProbe's, so that one pointer offset reused for both
    // classes would give a wrong Tappable.
    double padding_[3] = {};
};

TEST_F(ObjectTest, LookupsFindBasesAndInterfacesOfEachClassAsACastDoes) {
    GameObject* object = GameObject::Create("mixed");
    Probe* plain = object->AddComponent<Probe>();
    auto* wide = object->AddComponent<WideTap>();
    auto* tap = object->AddComponent<TapProbe>();
    // Guards the premise of the test: if the interface sat at the start of the object, a lookup
    // that forgot to adjust the pointer would pass unnoticed.
    ASSERT_NE(static_cast<void*>(static_cast<Tappable*>(tap)), static_cast<void*>(tap));
    const GameObject& seen = *object;
    // The first pass learns each answer, the second reads it back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_THAT(object->GetComponents<Tappable>(),
                    ElementsAre(static_cast<Tappable*>(wide), static_cast<Tappable*>(tap)));
        // WideTap was added before TapProbe, so the first match answers 2. Calling through the
        // pointer also proves that it was adjusted correctly.
        EXPECT_EQ(object->GetComponent<Tappable>()->Taps(), 2);
        EXPECT_THAT(object->GetComponents<Probe>(), ElementsAre(plain, tap));
        EXPECT_THAT(object->GetComponents<Behaviour>(), ElementsAre(plain, wide, tap));
        EXPECT_EQ(seen.GetComponent<const TapProbe>(), tap);
        EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
        // Asked in both passes as well, because a remembered "not found" must stay null.
        EXPECT_EQ(object->GetComponent<EarlyProbe>(), nullptr);
    }
}

TEST_F(ObjectTest, RefsCompareByIdentityAndKeepWorkingAsKeysAfterTheirObjectDies) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Taken while the object is alive; it later stands for a key whose object has died.
    const Ref<GameObject> deadRef = a;
    std::unordered_map<Ref<GameObject>, int> marks{{a, 1}, {b, 2}};
    Object::DestroyImmediate(a);
    EXPECT_EQ(marks.count(deadRef), 1u) << "a dead key is still found by identity";
    // A Ref to a dead object tests false, which lets a map drop its stale entries without
    // remembering which objects were destroyed. Here the entry for a goes and the one for b stays.
    std::erase_if(marks, [](const auto& entry) { return !entry.first; });
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.count(b), 1u);

    GameObject* c = GameObject::Create("c");  // may take the freed slot
    EXPECT_FALSE(deadRef);
    // Even if c reuses the storage of a, the old reference must not come alive again, so identity
    // has to rest on more than the slot.
    EXPECT_FALSE(deadRef == c);
    // Dead and unset references both test false and both throw when used; wasSet is what tells
    // them apart.
    EXPECT_TRUE(deadRef.wasSet());
    const Ref<GameObject> unset;
    EXPECT_FALSE(unset.wasSet());
    EXPECT_THROW(*unset, MissingReference);
    EXPECT_THROW(deadRef->name(), MissingReference);
}

TEST_F(ObjectTest, TemplatesInstantiateWithTheirCurrentDefaultsWhereAsked) {
    Template* cell = Resources::RegisterTemplate("Prefabs/Cell", Template("Cell", [](GameObject& root) {
                                                     root.AddComponent<Probe>();
                                                     GameObject::Create("Bat", root.transform());
                                                 }));
    ASSERT_EQ(Resources::LoadTemplate("Prefabs/Cell"), cell);
    // Changed after registration, so the instances below show that a template's defaults are read
    // when it is instantiated.
    cell->SetLocalScale({0.67f, 0.58f, 1.0f});

    Transform* field = GameObject::Create("Field")->transform();
    field->SetLocalPosition({5, 0, 0});
    GameObject* under = Object::Instantiate(cell, field);
    EXPECT_EQ(under->transform()->parent(), field);
    EXPECT_EQ(under->transform()->localPosition(), glm::vec3(0.0f)) << "local values of the template";
    EXPECT_EQ(under->transform()->localScale(), glm::vec3(0.67f, 0.58f, 1.0f));
    ASSERT_NE(under->transform()->Find("Bat"), nullptr);

    // This overload takes a world position. Field stands at x = 5 with no rotation or scale set,
    // so reaching (1, 2, 0) needs a local position of (-4, 2, 0). The quaternion puts w first and
    // is the identity.
    GameObject* placed = Object::Instantiate(cell, {1, 2, 0}, glm::quat(1, 0, 0, 0), field);
    EXPECT_EQ(placed->transform()->position(), glm::vec3(1, 2, 0));
    EXPECT_EQ(placed->name(), "Cell(Clone)");

    logging::Capture log;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Missing", LogLevel::Error));
    // A failed load gives null and a log line, but instantiating that null throws, so callers have
    // to check the result or expect the exception.
    EXPECT_THROW(Object::Instantiate(nullptr), MissingReference);
}

TEST_F(ObjectTest, AnInstanceUnderAnInactiveParentWakesWhenTheParentIsShown) {
    GameObject* menu = GameObject::Create("Menu");
    menu->SetActive(false);
    const Template window("Window", [](GameObject& root) { root.AddComponent<Probe>(); });
    Object::Instantiate(&window, menu->transform());
    // Under an inactive parent even Awake waits. Showing the menu then runs Awake and OnEnable, in
    // that order.
    EXPECT_TRUE(Journal().empty());
    menu->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("Window(Clone):Awake", "Window(Clone):OnEnable"));
}

// A transform kind of its own, as the UI's rectangles are.
class WideTransform : public Transform {};

TEST_F(ObjectTest, AddingATransformKindReplacesTheTransformInPlace) {
    Transform* parent = GameObject::Create("Canvas")->transform();
    GameObject::Create("Before", parent);
    GameObject* panel = GameObject::Create("Panel", parent);
    GameObject::Create("Child", panel->transform());
    panel->transform()->SetLocalPosition({1, 2, 3});
    // A reference to the old transform, kept to show that the replacement ends its life: raw
    // Transform pointers taken earlier must not be used after the call below.
    const Ref<Transform> old = panel->transform();

    // The new transform takes over position, parent, sibling index and children. The children's
    // parent pointers have to be redirected too, or they would point at the transform that was
    // replaced.
    auto* wide = panel->AddComponent<WideTransform>();
    EXPECT_EQ(panel->transform(), wide);
    EXPECT_FALSE(old);
    EXPECT_EQ(wide->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(wide->parent(), parent);
    EXPECT_EQ(wide->GetSiblingIndex(), 1);
    ASSERT_EQ(wide->childCount(), 1);
    EXPECT_EQ(wide->GetChild(0)->parent(), wide);
    EXPECT_EQ(panel->AddComponent<WideTransform>(), wide) << "one transform per object";
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Child")->transform()->parent(), wide);
}

// Hears contacts and fails on the first one.
class ContactProbe : public Probe {
protected:
    void OnTriggerEnter2D(Collider2D*) override {
        Journal().push_back(name() + ":OnTriggerEnter2D");
        // Thrown after the journal entry, so the test can see both that the handler ran and that
        // it failed.
        throw std::runtime_error("bad contact");
    }
    void OnCollisionExit2D(Collision2D*) override { Journal().push_back(name() + ":OnCollisionExit2D"); }
};

TEST_F(ObjectTest, ContactMessagesReachEveryEnabledBehaviourUnderTheGuard) {
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<ContactProbe>();
    // The disabled probe sits between two enabled ones, so skipping it must not end the delivery.
    ball->AddComponent<ContactProbe>()->SetEnabled(false);
    ball->AddComponent<ContactProbe>();
    // Drops what the probes wrote while they were being added, leaving just the contact messages.
    Journal().clear();
    logging::Capture log;
    ball->SendTriggerMessage2D(ContactPhase::Enter, nullptr);
    ball->SendCollisionMessage2D(ContactPhase::Exit, nullptr);
    // ContactProbe does not override the Stay handler, and the journal gains no line from this
    // call.
    ball->SendTriggerMessage2D(ContactPhase::Stay, nullptr);
    EXPECT_THAT(Journal(), ElementsAre("ball:OnTriggerEnter2D", "ball:OnTriggerEnter2D",
                                       "ball:OnCollisionExit2D", "ball:OnCollisionExit2D"));
    // One error for each of the two probes that threw. The exception of the first did not keep the
    // message from the second, and both still received the collision message.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("OnTriggerEnter2D of ball (", LogLevel::Error));
}

TEST_F(ObjectTest, BadRequestsAreLoggedAndIgnored) {
    logging::Capture log;
    GameObject* object = GameObject::Create("Thing");
    object->SetLayer(40);
    Object::Destroy(object->transform());
    Object::Destroy(nullptr);
    StepFrames(1);
    EXPECT_EQ(object->layer(), 0);
    EXPECT_EQ(GameObject::Find("Thing"), object);
    // Three bad requests leave two error lines, so one of them passes without an error. The
    // refused layer leaves the value at 0, and the object survives the request to destroy its
    // transform.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine::test
