// The short pop-up animation of an armature: played when its object shows and when its button is
// pressed, stopped 0.68 s later.
#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"
#include "meta/LineAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

class LineAnimationTest : public engine::test::EngineTest {
protected:
    // The object is hidden before its components are added, so nothing plays until a test shows
    // it, and popupAnim is set by then.
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::GameObject::Create("Popup");
        object->SetActive(false);
        armature = object->AddComponent<engine::Armature>();
        armature->AddAnimation("tanchu", 2.f);
        armature->AddAnimation("idle", 2.f, 0);
        popup = object->AddComponent<LineAnimation>();
        popup->popupAnim = "tanchu";
    }
    engine::GameObject* object = nullptr;
    engine::Armature* armature = nullptr;
    LineAnimation* popup = nullptr;
};

TEST_F(LineAnimationTest, ShowingOrPressingPlaysThePopUpForAMoment) {
    object->SetActive(true);
    EXPECT_TRUE(armature->IsPlaying("tanchu"));
    StepSeconds(0.6f);
    EXPECT_TRUE(armature->isPlaying());
    // Brings the total to 0.75 s, past the stop at 0.68 s. The animation itself lasts 2 s, so it
    // was cut off and did not simply end.
    StepSeconds(0.15f);
    EXPECT_FALSE(armature->isPlaying());
    popup->OnButtonClick(nullptr);
    EXPECT_TRUE(armature->IsPlaying("tanchu"));
    StepSeconds(0.75f);
    EXPECT_FALSE(armature->isPlaying());
}

TEST_F(LineAnimationTest, OnlyAPopUpAnimationsEventStopsTheArmature) {
    object->SetActive(true);
    // Replaces the pop-up that showing the object has started, so the armature is playing
    // something else when the events arrive.
    armature->Play("idle", 0);
    popup->OnAnimationEventHandler("complete", {engine::ArmatureEvent::kComplete, {"idle"}, armature});
    EXPECT_TRUE(armature->isPlaying());
    // The name only contains "tanchu", so a part of the name is enough for a match. What stops is
    // the armature, although it is playing "idle".
    popup->OnAnimationEventHandler("complete", {engine::ArmatureEvent::kComplete, {"tanchu_b"}, armature});
    EXPECT_FALSE(armature->isPlaying());
}

}  // namespace
