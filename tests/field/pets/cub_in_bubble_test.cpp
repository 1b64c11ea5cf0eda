/*
 * Checks when the pet held in a bubble first plays its idle animation, by building it from its
 * template and stepping simulated time until the animator enters that state. The random seed is
 * fixed before the pet is created, so each of the six rounds repeats exactly.
 */
#include "field/cub_in_bubble.h"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "content/TemplatesPets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using CubInBubbleTest = engine::test::EngineTest;

// The held pet's first idle comes 10 to 19 whole seconds after it starts, never sooner.
TEST_F(CubInBubbleTest, FirstIdleComesTenToNineteenSecondsAfterStart) {
    engine::InstallAnimation();
    TemplatesPets::Register();
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        engine::GameObject* pet =
            engine::Object::Instantiate(engine::Resources::LoadTemplate(TemplatesPets::kCubInBubble),
                                        glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        engine::Animator* anim = pet->GetComponent<cub_in_bubble>()->anim.Get();
        const float start = engine::Time::time();
        StepSeconds(9.9f);
        // Just short of ten seconds, the earliest moment allowed.
        EXPECT_FALSE(anim->IsInState("idle"));
        // The 21 second limit ends the loop if the idle never comes; the upper bound below then
        // fails.
        while (!anim->IsInState("idle") && engine::Time::time() - start < 21.f)
            StepFrames(1);
        const float first = engine::Time::time() - start;
        EXPECT_GE(first, 10.f);
        // The extra tenth allows for frame steps and the animator's change of state.
        EXPECT_LE(first, 19.1f);
        engine::Object::Destroy(pet);
        StepFrames(1);
    }
}

}  // namespace
