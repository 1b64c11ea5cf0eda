#include "field/Cub.h"

#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "content/TemplatesPets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class CubTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallAnimation();
        TemplatesPets::Register();
    }

    // A pet dropped from `from`, turned a little, as the sequence that creates it would.
    static Cub* Drop(glm::vec3 from) {
        GameObject* pet = engine::Object::Instantiate(engine::Resources::LoadTemplate(TemplatesPets::kCub),
                                                      from, glm::angleAxis(0.4f, glm::vec3(0.f, 0.f, 1.f)));
        return pet->GetComponent<Cub>();
    }
};

TEST_F(CubTest, SortingOrderOfTheBoxCornersCutTowardZero) {
    struct Case {
        float x, y;
        int order;
    };
    for (const Case c :
         {Case{0.9f, -2.7f, 38}, Case{0.9f, -3.5f, 46}, Case{3.08f, -2.7f, 59}, Case{3.08f, -3.5f, 67}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(Cub::SortingOrderAt({c.x, c.y, 0.f}), c.order);
    }
}

// Each pet falls for 2.1 s under its parachute, then stands exactly on its spot inside the landing box,
// unturned, with its shadow shown and its idle played; its body is drawn at the spot's depth.
TEST_F(CubTest, FallsIntoTheLandingBoxAndLandsExactlyOnItsSpot) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        Cub* cub = Drop({-2.f + 0.3f * static_cast<float>(seed), 5.f, 0.f});
        StepSeconds(1.9f);
        ASSERT_TRUE(cub->parachute->activeSelf());
        EXPECT_FALSE(cub->shadow->activeSelf());

        StepSeconds(0.4f);
        const glm::vec3 spot = cub->targetPos;
        EXPECT_GE(spot.x, 0.9f);
        EXPECT_LE(spot.x, 3.08f);
        EXPECT_GE(spot.y, -3.5f);
        EXPECT_LE(spot.y, -2.7f);
        EXPECT_EQ(spot.z, 0.f);
        EXPECT_EQ(cub->transform()->position(), spot);
        EXPECT_EQ(cub->transform()->rotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
        EXPECT_TRUE(cub->shadow->activeSelf());
        EXPECT_FALSE(cub->parachute->activeSelf());
        EXPECT_TRUE(cub->anim->IsInState("idle"));

        const int order = Cub::SortingOrderAt(spot);
        EXPECT_GE(order, 38);
        EXPECT_LE(order, 67);
        for (auto* renderer :
             cub->transform()->GetChild(0)->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
            EXPECT_EQ(renderer->sortingOrder(), order);
        engine::Object::Destroy(cub->gameObject());
        StepFrames(1);
    }
}

// A long last step overshoots the end of the fall; the pet still ends on its spot.
TEST_F(CubTest, LandsOnItsSpotAfterAnOvershootingStep) {
    Cub* cub = Drop({0.f, 4.f, 0.f});
    StepSeconds(1.95f);
    StepFrames(2, 0.3f);
    EXPECT_EQ(cub->transform()->position(), cub->targetPos);
    EXPECT_TRUE(cub->shadow->activeSelf());
}

}  // namespace
