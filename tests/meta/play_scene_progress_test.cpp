/*
 * Loads shipped levels into the play scene and checks that the bars, the launcher and the stored
 * preferences follow the state of play. A case loads a level, moves it on to Playing where it
 * needs to, changes the score, the moves or a boost flag, and steps a frame so that the widgets
 * catch up before they are read. Stored boost counts and the boosts chosen for a level have to be
 * set before it loads, because they are paid as it starts.
 */
#include <string>

#include "content/WidgetBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "field/Square.h"
#include "meta/Counter.h"
#include "meta/InitScript.h"
#include "meta/ProgressBarScript.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/support/PlayTest.h"

namespace {

using engine::GameObject;
using engine::Prefs;

class PlaySceneProgressTest : public engine::test::PlayTest {
protected:
    // The text of the counter at `path` on the top bar or one of its two panels (the score, the target).
    static std::string Shown(const char* path) {
        // The first panel that holds the path wins. A counter found nowhere gives "(none)", which
        // fails a comparison with a readable text instead of a null pointer.
        for (const char* panel : {"TopBar/", "ScoreBg/", "Target/"}) {
            if (GameObject* counter = GameObject::Find(std::string(panel) + path))
                return counter->GetComponent<engine::Text>()->text();
        }
        return "(none)";
    }

    // Goes straight to Playing without waiting for the banner. A failed ASSERT leaves just this
    // helper, not the test that called it.
    static void StartPlay() {
        ASSERT_TRUE(GameEvent::Instance);
        GameEvent::Instance->GameStatus(GameState::Playing);
    }
};

TEST_F(PlaySceneProgressTest, ThePlaySceneHasAStoreOfItsOwn) {
    PlayShippedLevel(1);
    ASSERT_TRUE(InitScript::Instance);
    // The store sits on the same object as the play controller, so it comes and goes with this
    // scene.
    EXPECT_EQ(InitScript::Instance->gameObject(), mainscript::Instance()->gameObject());
    EXPECT_EQ(Prefs::GetInt("Lauched"), 1);
}

TEST_F(PlaySceneProgressTest, TheTopBarShowsTheLevelMovesTargetAndScore) {
    PlayShippedLevel(2);
    StartPlay();
    LevelData::LimitAmount(12);
    // The counters are read after a frame, once they have taken up the new limit.
    StepFrames(1);
    EXPECT_EQ(Shown("Level"), "2");
    EXPECT_EQ(Shown("Moves"), "12");
    EXPECT_EQ(Shown("TargetPanel/Target"), "0/" + std::to_string(LevelData::GetTotalTargetCount()));
    EXPECT_EQ(Shown("Score"), "0");
    mainscript::Score(LevelData::star1);
    StepFrames(1);
    EXPECT_EQ(Shown("Score"), std::to_string(LevelData::star1));
}

TEST_F(PlaySceneProgressTest, TheTargetPanelHidesOnATopLevel) {
    PlayShippedLevel(1);
    ASSERT_EQ(LevelData::GetTarget(), LevelTargetType::Top);
    StepFrames(1);
    // A hidden panel is one that Find does not return. The moves counter, checked next, shows that
    // the top bar itself is there.
    EXPECT_EQ(GameObject::Find("Target/TargetPanel"), nullptr);
    EXPECT_NE(GameObject::Find("TopBar/Moves"), nullptr);
}

TEST_F(PlaySceneProgressTest, TheScoreBarFillsTowardsTheThirdStarAndLightsItsMarks) {
    PlayShippedLevel(2);
    StartPlay();
    // The third star's score is the divisor for the marks and for the bar's value, so it must not
    // be 0.
    ASSERT_GT(LevelData::star3, 0);
    ProgressBarScript* bar = ProgressBarScript::Instance.Get();
    ASSERT_NE(bar, nullptr);
    const float width = 250.f;
    EXPECT_FLOAT_EQ(bar->transform()->Find("Star1")->localPosition().x,
                    ProgressBarScript::MarkerX(width, LevelData::star1, LevelData::star3));
    EXPECT_FLOAT_EQ(bar->transform()->Find("Star2")->localPosition().x,
                    ProgressBarScript::MarkerX(width, LevelData::star2, LevelData::star3));

    mainscript* controller = mainscript::Instance();
    for (const auto& mark : controller->starsObject) {
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->activeSelf());
    }
    // A score exactly on the second star's threshold already lights that mark, so the first two
    // are on and the third stays off.
    mainscript::Score(LevelData::star2);
    StepFrames(1);
    EXPECT_NEAR(bar->slider->value(), static_cast<float>(LevelData::star2) / LevelData::star3, 1e-5f);
    EXPECT_TRUE(controller->starsObject[0]->activeSelf());
    EXPECT_TRUE(controller->starsObject[1]->activeSelf());
    EXPECT_FALSE(controller->starsObject[2]->activeSelf());
}

TEST_F(PlaySceneProgressTest, BoostsChosenBeforeTheLevelArePaidAsItStarts) {
    // All of this is set before the level loads, since the chosen boosts are paid during its
    // start: aim goes from 1 to 0 and moves from 2 to 1.
    Prefs::SetInt("Lauched", 1);
    Prefs::SetInt("BoostAim", 1);
    Prefs::SetInt("BoostMoves", 2);
    Prefs::SetInt("BoostSwitch", 4);
    PreLevelBoosts::AimBoost = true;
    PreLevelBoosts::ExtraMovesBoost = true;
    PlayShippedLevel(1);
    EXPECT_EQ(Prefs::GetInt("BoostAim"), 0);
    EXPECT_EQ(InitScript::BoostCount(BoostType::AimBoost), 0);
    EXPECT_EQ(Prefs::GetInt("BoostMoves"), 1);
    EXPECT_EQ(Prefs::GetInt("BoostSwitch"), 4) << "not chosen, not paid";
}

TEST_F(PlaySceneProgressTest, ABoostBeingLaunchedHoldsTheEnergyMeterUntilTheShot) {
    PlayShippedLevel(1);
    StartPlay();
    Square* catapult = GameObject::Find("boxCatapult")->GetComponent<Square>();
    // Held as a Ref rather than a raw pointer, because a Ref turns false once its object is
    // destroyed; `first` can then be kept across frames.
    const auto launcherBubble = [catapult] { return engine::Ref<Ball>(catapult->Busy()); };
    // The launcher may still be empty when play starts, so the test waits for its first bubble.
    ASSERT_TRUE(StepUntil([&] { return bool(launcherBubble()); }, 2.0f));
    const engine::Ref<Ball> first = launcherBubble();
    InitScript::Instance->BoostActivated = true;
    EnegyBall::instance->OnClickBall();
    StepFrames(1);
    EXPECT_EQ(launcherBubble(), first) << "the meter keeps its hands off the launcher";
    InitScript::Instance->BoostActivated = false;
    EnegyBall::instance->OnClickBall();
    StepFrames(1);
    EXPECT_NE(launcherBubble(), first) << "without a boost the meter takes the bubble";

    // The meter took the first bubble, so the test waits for a different one to arrive before it
    // shoots.
    ASSERT_TRUE(StepUntil([&] { return launcherBubble() && launcherBubble() != first; }, 3.0f));
    InitScript::Instance->BoostActivated = true;
    launcherBubble()->StartBall({0.f, 1.f, 0.f}, nullptr, false, true);
    EXPECT_FALSE(InitScript::Instance->BoostActivated) << "the shot ends the boost's launch";
}

TEST_F(PlaySceneProgressTest, ALevelClickOverTheInterfaceIsIgnored) {
    PlayShippedLevel(1);
    engine::RectTransform* cover = WidgetBuilder::Widget(GameObject::Find("Canvas")->transform(), "Cover",
                                                         {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 1280.f});
    // As a raycast target the cover catches the pointer, which is then put at the middle of the
    // screen, under the cover.
    WidgetBuilder::AddImage(cover, "")->SetRaycastTarget(true);
    PointerMove({kWidth / 2.f, kHeight / 2.f});
    StepFrames(1);
    InitScript::Instance->OnLevelClicked(nullptr, {9});
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 1);
    // The same click goes through once the cover is gone, which shows that the cover was what
    // stopped the first one.
    cover->gameObject()->SetActive(false);
    StepFrames(1);
    InitScript::Instance->OnLevelClicked(nullptr, {9});
    EXPECT_EQ(Prefs::GetInt("OpenLevel"), 9);
}

}  // namespace
