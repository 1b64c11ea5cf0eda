/*
 * Tests small timing and lifetime behaviours on objects made in each test, with the engine systems
 * installed but no play scene loaded. Components that act on activation are configured while their
 * object is inactive, and activating it then starts them with the values of the test. After that,
 * stepped frames drive timers, tweens and waiting routines.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "play/DelayHide.h"
#include "play/GlidexAnimation.h"
#include "play/GlidexSequencer.h"
#include "play/OnDestroyEvent.h"
#include "play/Rotate.h"
#include "play/WaitForDestroyAll.h"
#include "play/WaitForDestroyComponent.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class SmallBehavioursTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
    }
};

TEST_F(SmallBehavioursTest, DelayHideShownTwiceHidesOnceItsDelayAfterTheSecond) {
    GameObject* effect = GameObject::Create("Effect");
    // Hidden until the delay is set, so the timer starts with this value.
    effect->SetActive(false);
    effect->AddComponent<DelayHide>()->delay = 1.f;
    effect->SetActive(true);
    StepSeconds(0.5f);
    effect->SetActive(false);
    effect->SetActive(true);
    // The first timer would end at 1.0 s. The second showing at 0.5 s moves the end to 1.5 s, so
    // the effect is still there at 1.4 s and gone at 1.6 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(effect->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(SmallBehavioursTest, RotateAtSpeedTwoMakesTwoTurnsInTwoAndAHalfSeconds) {
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->AddComponent<Rotate>()->speed = 2.f;
    StepFrames(1);
    float turned = 0.f;
    float last = wheel->transform()->localEulerAngles().z;
    // Sum the turn frame by frame, whatever range the angles are read back in.
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames(1);
        const float now = wheel->transform()->localEulerAngles().z;
        // Brought into -180 to 180 so that a wrapped reading does not count as a turn: from 2 to
        // 357.2 degrees gives 355.2, which becomes -4.8.
        float step = now - last;
        while (step > 180.f) step -= 360.f;
        while (step < -180.f) step += 360.f;
        turned += step;
        last = now;
    }
    // Two turns over 150 frames are 4.8 degrees a frame, so the tolerance is little more than one
    // frame's turn. The sign is negative because the angle about z falls.
    EXPECT_NEAR(turned, -720.f, 6.f);
}

TEST_F(SmallBehavioursTest, WaitForDestroyAllEndsTheFrameAfterTheLastMarkedObjectGoes) {
    int resumedAt = -1;
    GameObject* runner = GameObject::Create("Runner");
    // A routine needs a behaviour to run on. This one reports through a pointer to the test's
    // local variable, with -1 meaning that it has not resumed.
    struct Waiter : engine::Behaviour {
        int* resumedAt = nullptr;
        engine::Routine Wait() {
            co_await WaitForDestroyAll::Outlast();
            *resumedAt = engine::Time::frameCount();
        }
    };
    GameObject* marked = GameObject::Create("Marked");
    marked->AddComponent<WaitForDestroyComponent>();
    auto* waiter = runner->AddComponent<Waiter>();
    // Set before the routine starts, because a wait with nothing marked resumes at once and writes
    // through this pointer.
    waiter->resumedAt = &resumedAt;
    waiter->StartRoutine(waiter->Wait());
    StepFrames(3);
    EXPECT_EQ(resumedAt, -1);
    engine::Object::Destroy(marked);
    StepFrames(1);
    const int destroyedIn = engine::Time::frameCount();
    StepFrames(2);
    // Two frames were stepped, but the routine must have resumed in the first of them.
    EXPECT_EQ(resumedAt, destroyedIn + 1);

    // With nothing marked it does not wait at all.
    resumedAt = -1;
    waiter->StartRoutine(waiter->Wait());
    EXPECT_EQ(resumedAt, engine::Time::frameCount());
}

TEST_F(SmallBehavioursTest, OnDestroyEventLeavesItsEffectsUnlessTheGameQuits) {
    engine::Resources::RegisterTemplate("Effects/Puff", engine::Template("Puff", [](GameObject&) {}));
    for (const bool quitting : {false, true}) {
        GameObject* item = GameObject::Create("Item");
        item->transform()->SetPosition({1.f, 2.f, 0.f});
        auto* event = item->AddComponent<OnDestroyEvent>();
        event->templates = {"Effects/Puff"};
        event->isQuitting = quitting;
        // Deactivating the item is enough to leave the effect; it is not destroyed here.
        item->SetActive(false);
        GameObject* puff = GameObject::Find("Puff(Clone)");
        EXPECT_EQ(puff != nullptr, !quitting);
        if (puff) {
            EXPECT_EQ(puff->transform()->position(), glm::vec3(1.f, 2.f, 0.f));
            // The effect carries the mark that WaitForDestroyAll waits for.
            EXPECT_NE(puff->GetComponent<WaitForDestroyComponent>(), nullptr);
            // Removed at once, or the quitting pass would find this clone and take it for its own.
            engine::Object::DestroyImmediate(puff);
        }
    }
}

TEST_F(SmallBehavioursTest, ASequenceRunsItsStepsOneAfterAnother) {
    GameObject* mover = GameObject::Create("Mover");
    mover->SetActive(false);
    auto* up = mover->AddComponent<GlidexAnimation>();
    up->animation = TweenActionKind::MoveBy;
    up->y = 1.f;
    up->time = 0.5f;
    auto* grow = mover->AddComponent<GlidexAnimation>();
    grow->animation = TweenActionKind::ScaleTo;
    grow->x = grow->y = grow->z = 2.f;
    grow->time = 0.5f;
    // Steps of a sequence wait for it.
    up->SetEnabled(false);
    grow->SetEnabled(false);
    mover->AddComponent<GlidexSequencer>()->sequence = {up, grow};
    mover->SetActive(true);
    // At 0.55 s the 0.5 s move is complete and the growth is only 0.05 s old, hence the wide
    // tolerance on the scale. At 1.1 s both steps are over.
    StepSeconds(0.55f);
    EXPECT_NEAR(mover->transform()->localPosition().y, 1.f, 1e-4f);
    EXPECT_NEAR(mover->transform()->localScale().x, 1.f, 0.1f);
    StepSeconds(0.55f);
    EXPECT_NEAR(mover->transform()->localScale().x, 2.f, 1e-4f);
}

}  // namespace
