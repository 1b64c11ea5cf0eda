/*
 * Checks the notices of the play screen, the launcher's swap button, the target icon and the icons
 * of the chosen boosts. The first fixture works in the whole play scene and reaches its objects
 * mostly through the canvas. The second builds a notifier by hand, with empty objects for its
 * icons and target, so only its timing and order are tested. Both step time and then look at which
 * objects are active.
 */
#include <string>
#include <vector>

#include "engine/app/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/BoostNotify.h"
#include "field/PreLevelBoosts.h"
#include "meta/InitScript.h"
#include "tests/play/present/PresentScene.h"

namespace {

engine::GameObject* CanvasChild(const char* name) {
    // The canvas must exist, while a missing child gives null. Hidden children have to be found
    // too: the first-play notice is looked up again when it is expected to be inactive.
    engine::Transform* child = engine::GameObject::Find("Canvas")->transform()->Find(name);
    return child ? child->gameObject() : nullptr;
}

class NoticesTest : public PresentScene {
protected:
    void SetUp() override {
        PresentScene::SetUp();
    }

    // The press goes through the button's place on the screen, not straight to its handler, so
    // whatever lies over the button takes it.
    void ClickSwap() { Click(ToScreen(CanvasChild("ButtonSwitch")->transform()->position())); }
};

TEST_F(NoticesTest, TheFirstPlayNoticeShowsFiveSecondsOnlyOnTheFirstPlayScreen) {
    engine::GameObject* notice = CanvasChild("ShowShit");
    ASSERT_NE(notice, nullptr);
    // The set-up already ran a few seconds of this screen.
    EXPECT_TRUE(notice->activeSelf());
    StepSeconds(5.f);
    EXPECT_FALSE(notice->activeSelf());

    PlayShippedLevel(1);
    EXPECT_FALSE(CanvasChild("ShowShit")->activeSelf());
}

TEST_F(NoticesTest, ThePraiseShowsOneOfItsPicturesAndHidesAfterTwoSeconds) {
    engine::GameObject* praise = controller->perfect.Get();
    ASSERT_NE(praise, nullptr);
    EXPECT_FALSE(praise->activeSelf());
    praise->SetActive(true);
    // Read before any frame is stepped, so the picture must be chosen during activation.
    EXPECT_NE(praise->GetComponent<engine::Image>()->sprite(), nullptr);
    // The two steps add up to 1.95 s and 2.05 s, on either side of the two seconds.
    StepSeconds(1.95f);
    EXPECT_TRUE(praise->activeSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(praise->activeSelf());
}

TEST_F(NoticesTest, TheSwapButtonSwapsWhilePlayingAndOtherwiseOnlyLogs) {
    // A status without a window of its own, so that the press reaches the button.
    GameEvent::Instance->GameStatus(GameState::BlockedGame);
    engine::logging::Capture log;
    ClickSwap();
    EXPECT_TRUE(log.Contains("Game Status: BlockedGame"));
    EXPECT_EQ(catapult->Busy(), launcherBall);

    // While a boost is being launched the button does nothing either.
    GameEvent::Instance->GameStatus(GameState::Playing);
    ASSERT_TRUE(InitScript::Instance);
    // The status already allows a swap here, so the flag alone holds it back; clearing it below
    // makes the same click work.
    InitScript::Instance->BoostActivated = true;
    ClickSwap();
    // Gives a swap time to show, so an unchanged bubble means that none was started.
    StepSeconds(0.5f);
    EXPECT_EQ(catapult->Busy(), launcherBall);

    InitScript::Instance->BoostActivated = false;
    ClickSwap();
    StepSeconds(0.5f);
    EXPECT_NE(catapult->Busy(), launcherBall);
}

TEST_F(NoticesTest, TheTargetIconShowsTheLevelsTargetKind) {
    const auto* icon = CanvasChild("TargetIcon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite(), engine::Resources::LoadSprite("Field/target_top"));
}

// The chosen boosts' icons, each growing in and flying up, one after another.
class BoostIconsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InstallEngineSystems();
        notify = engine::GameObject::Create("BoostNotify")->AddComponent<BoostNotify>();
        // The loop runs over the addresses of the fields, so the assignment at its end fills the
        // notifier's own fields. The icons start hidden, which makes Showing answer "none" before
        // the first one.
        for (auto* icon : {&notify->boostSpriteAim, &notify->boostSpriteMoves, &notify->boostSpriteSwitch}) {
            engine::GameObject* made = engine::GameObject::Create("Icon", notify->transform());
            made->SetActive(false);
            *icon = made;
        }
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({0.f, 5.f, 0.f});
        notify->target = target;
    }

    // Which icon is showing.
    std::string Showing() const {
        // Checked in the order of showing; if two icons were active at once, the earlier one would
        // be reported.
        if (notify->boostSpriteAim->activeSelf()) return "aim";
        if (notify->boostSpriteMoves->activeSelf()) return "moves";
        if (notify->boostSpriteSwitch->activeSelf()) return "switch";
        return "none";
    }

    BoostNotify* notify = nullptr;
    int calls = 0;
};

TEST_F(BoostIconsTest, NoBoostGoesOnAtOnce) {
    notify->ShowNotify([this] { ++calls; });
    // No step lies between, so the callback has to run inside ShowNotify.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Showing(), "none");
}

TEST_F(BoostIconsTest, AllThreeComeInOrderForOnePointTwoSecondsEachThenPlayGoesOnOnce) {
    PreLevelBoosts::AimBoost = PreLevelBoosts::ExtraMovesBoost = PreLevelBoosts::ExtraSwitchBallsBoost = true;
    notify->ShowNotify([this] { ++calls; });
    std::vector<std::string> seen;
    for (int step = 0; step < 4; ++step) {
        // Samples at 0.6, 1.8, 3.0 and 4.2 s: the middle of each 1.2 s turn, then 0.6 s after the
        // last turn ends at 3.6 s.
        StepSeconds(step == 0 ? 0.6f : 1.2f);
        seen.push_back(Showing());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"aim", "moves", "switch", "none"}));
    EXPECT_EQ(calls, 1);
    // The aim icon is hidden by now but still stands where its flight ended, at the target's
    // height of 5.
    EXPECT_NEAR(notify->boostSpriteAim->transform()->position().y, 5.f, 0.01f);
}

}  // namespace
