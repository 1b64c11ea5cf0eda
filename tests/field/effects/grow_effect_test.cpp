/*
 * Checks that a GrowEffect shows its listed objects one after another. The fixture builds an
 * inactive holder with a GrowEffect that lists three hidden objects. A test starts the sequence by
 * enabling the holder or the component, then steps fixed frames and counts what is visible.
 * Nothing may enable the holder before its list is filled, because enabling is what starts the
 * sequence.
 */
#include <array>

#include "engine/core/GameObject.h"
#include "field/GrowEffect.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

class GrowEffectTest : public engine::test::EngineTest {
protected:
    static constexpr float kFrame = 0.01f;

    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("Lightning");
        // Inactive before the component is added, so the sequence waits for the test to switch the
        // holder on.
        holder->SetActive(false);
        grow = holder->AddComponent<GrowEffect>();
        for (GameObject*& effect : effects) {
            effect = GameObject::Create("Bolt");
            effect->SetActive(false);
            grow->lightningEffects.emplace_back(effect);
        }
    }

    int shownCount() const {
        int shown = 0;
        for (const GameObject* effect : effects)
            shown += effect->activeSelf() ? 1 : 0;
        return shown;
    }

    GameObject* holder = nullptr;
    GrowEffect* grow = nullptr;
    std::array<GameObject*, 3> effects{};
};

TEST_F(GrowEffectTest, ShowsTheFirstAtOnceThenOneEveryFifthOfASecondInOrder) {
    holder->SetActive(true);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(effects[0]->activeSelf());
    // 19 frames are 0.19 s, just short of the 0.2 s step; two more make 0.21 s. The next pair
    // brackets 0.4 s in the same way, at 0.39 s and 0.41 s. Stopping a frame either side keeps
    // rounding in the summed time from deciding the result.
    StepFrames(19, kFrame);
    EXPECT_EQ(shownCount(), 1);
    StepFrames(2, kFrame);
    EXPECT_TRUE(effects[1]->activeSelf());
    EXPECT_EQ(shownCount(), 2);
    StepFrames(18, kFrame);
    EXPECT_EQ(shownCount(), 2);
    StepFrames(2, kFrame);
    EXPECT_EQ(shownCount(), 3);
}

TEST_F(GrowEffectTest, EachEnableRunsTheSequenceAgainAndDestroyedEffectsAreSkipped) {
    holder->SetActive(true);
    StepFrames(50, kFrame);
    for (GameObject* effect : effects)
        effect->SetActive(false);
    // The effect's own list keeps its entry for the destroyed object, while the fixture's array
    // gets a live replacement so that shownCount() never reads a dead pointer.
    engine::Object::DestroyImmediate(effects[1]);
    effects[1] = GameObject::Create("Stand-in");  // counted as hidden
    effects[1]->SetActive(false);

    grow->SetEnabled(false);
    grow->SetEnabled(true);
    EXPECT_TRUE(effects[0]->activeSelf());
    StepFrames(50, kFrame);
    EXPECT_TRUE(effects[2]->activeSelf());
    // Two of three: the first and third are shown again, and the replacement was never in the
    // list.
    EXPECT_EQ(shownCount(), 2);
}

}  // namespace
