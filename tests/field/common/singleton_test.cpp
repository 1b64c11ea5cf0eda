/*
 * Covers the plain, scene-component and self-creating singletons and the lookup of named host
 * objects. Component singletons count their live instances, and a duplicate removes itself only at
 * the end of the frame, so the tests step a frame before checking that it has gone. Static
 * counters in the small helper classes record how often the init and release hooks ran.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "field/common/ObjectFinder.h"
#include "field/common/Singleton.h"
#include "field/common/SingletonMonoBehavior.h"
#include "field/common/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "tests/support/EngineTest.h"

// At namespace scope so that their type names are plain.
class Settings : public Singleton<Settings> {
public:
    int initCalls = 0;

private:
    // The constructor is private, so the base needs friendship to create the object.
    friend class Singleton<Settings>;
    Settings() = default;
    void init() override { ++initCalls; }
};

class InfoPanel : public SingletonMonoBehavior<InfoPanel> {
public:
    // Static, so the count covers all instances and outlives each of them. The fixture sets it
    // back to zero before each test.
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

class AutoService : public SingletonMonoBehaviorAutoCreateNoDestroy<AutoService> {
public:
    static inline int releases = 0;

protected:
    void onRelease() override { ++releases; }
};

namespace {

using engine::GameObject;

class SingletonTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InfoPanel::inits = 0;
        AutoService::releases = 0;
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndInitialised) {
    Settings* first = Settings::instance();
    EXPECT_EQ(first, Settings::instance());
    EXPECT_EQ(first->initCalls, 1);
    EXPECT_TRUE(Settings::testPubConstructor());
}

TEST_F(SingletonTest, ASecondComponentDestroysItselfButCountsUntilBothAreGone) {
    InfoPanel* first = GameObject::Create("panel one")->AddComponent<InfoPanel>();
    InfoPanel* second = GameObject::Create("panel two")->AddComponent<InfoPanel>();
    EXPECT_EQ(InfoPanel::instance(), first);
    EXPECT_EQ(InfoPanel::instanceCount(), 2);
    // Init ran for the first panel only, although both are counted.
    EXPECT_EQ(InfoPanel::inits, 1);

    // The Ref turns false once its target is destroyed, whereas the raw pointer would dangle after
    // the step.
    engine::Ref<InfoPanel> secondRef = second;
    StepFrames(1);
    EXPECT_FALSE(secondRef);  // destroyed itself at the end of the frame
    EXPECT_EQ(InfoPanel::instanceCount(), 1);
    EXPECT_EQ(InfoPanel::instance(), first);

    engine::Object::Destroy(first->gameObject());
    StepFrames(1);
    EXPECT_EQ(InfoPanel::instanceCount(), 0);
    EXPECT_EQ(InfoPanel::instance(), nullptr);
}

TEST_F(SingletonTest, TheInstanceIsClearedOnlyWhenTheLastCountedComponentGoes) {
    InfoPanel* first = GameObject::Create("panel one")->AddComponent<InfoPanel>();
    GameObject::Create("panel two")->AddComponent<InfoPanel>();
    // Immediate destruction removes the first panel while the duplicate still awaits its
    // end-of-frame destroy, so the count goes 2, 1, 0 with the holder of the instance leaving
    // first.
    engine::Object::DestroyImmediate(first->gameObject());
    // The duplicate still counts (its own destroy is pending), so the instance is not cleared yet.
    EXPECT_EQ(InfoPanel::instanceCount(), 1);
    StepFrames(1);
    EXPECT_EQ(InfoPanel::instanceCount(), 0);
    EXPECT_EQ(InfoPanel::instance(), nullptr);
}

TEST_F(SingletonTest, SelfCreatingSingletonMakesItsHostOnFirstUse) {
    AutoService* service = AutoService::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name(), "AutoService");
    EXPECT_EQ(AutoService::instance(), service);

    // A component added by hand while an instance exists is a duplicate and goes at the end of the
    // frame, leaving the service in place.
    engine::Ref<AutoService> extra = GameObject::Create("extra")->AddComponent<AutoService>();
    StepFrames(1);
    EXPECT_FALSE(extra);
    EXPECT_EQ(AutoService::instance(), service);

    AutoService::ReleaseInstance();
    EXPECT_EQ(AutoService::releases, 1);
    // The hook has already run by now. Stepping a frame lets the released component go, so the
    // final search finds only the new one.
    StepFrames(1);
    AutoService* again = AutoService::instance();  // found the old host by name, made a new component
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "AutoService");
    EXPECT_EQ(engine::Object::FindObjectsOfType<AutoService>().size(), 1u);
}

TEST_F(SingletonTest, ObjectFinderFindsOrMakesTheNamedObject) {
    GameObject* existing = GameObject::Create("Keeper");
    EXPECT_EQ(ObjectFinder::getObject("Keeper"), existing);
    // An empty name falls back to "SingletonObject", and a second request finds that object
    // instead of making another.
    GameObject* made = ObjectFinder::getObject("");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "SingletonObject");
    EXPECT_EQ(ObjectFinder::getObject(""), made);
}

}  // namespace
