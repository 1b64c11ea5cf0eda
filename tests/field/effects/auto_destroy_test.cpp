/*
 * Checks that an object with the timer component disappears after its set delay, and that hiding
 * it does not stop the countdown.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "field/AutoDestroy.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

using AutoDestroyTest = engine::test::EngineTest;

TEST_F(AutoDestroyTest, DestroysItsObjectSecSecondsAfterBeingEnabledEvenWhenHidden) {
    struct Case {
        float sec;  // < 0: left at the initial value, one second
        bool hide;
    };
    for (const Case c : {Case{-1.0f, false}, Case{0.5f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.sec);
        GameObject* object = GameObject::Create("Popup");
        // Inactive while the component is added, so the delay can be set before enabling starts
        // the timer.
        object->SetActive(false);
        AutoDestroy* timer = object->AddComponent<AutoDestroy>();
        const float sec = c.sec < 0.0f ? 1.0f : c.sec;
        if (c.sec >= 0.0f) timer->sec = c.sec;
        object->SetActive(true);
        if (c.hide) timer->Hide();
        EXPECT_EQ(object->activeSelf(), !c.hide);

        const engine::Ref<GameObject> ref(object);
        // Checks just before and just after the deadline: with 0.5 s the object lives at 0.45 s
        // and is gone by 0.55 s.
        StepSeconds(sec - 0.05f);
        EXPECT_TRUE(ref);
        StepSeconds(0.1f);
        EXPECT_FALSE(ref);
    }
}

}  // namespace
