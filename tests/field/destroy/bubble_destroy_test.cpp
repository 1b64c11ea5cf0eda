/*
 * Checks what destroying a single bubble does, by kind: breakable bubbles lose a stage, move
 * bubbles raise the limit, pets count for the level target, and plain ones show a score popup.
 * Effects on the limit, target and score appear within the destroy call, while the object itself
 * goes at a later frame. Popups are hidden after use and kept in a list for the next score.
 */
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

class BubbleDestroy : public DestroyScene {};

TEST_F(BubbleDestroy, ABreakableBubbleOpensAStageInsteadOfGoingAndGoesAtItsLast) {
    Field({{BLUE, ICE_RED}});
    Ball* ice = At(0, 1);
    int called = 0;
    // The callback runs even though only a stage opened. The destroy flags must stay clear here,
    // or the second call could not remove the bubble.
    ice->destroy(false, {}, [&called] { ++called; });
    EXPECT_EQ(ice->itemKind(), Kind(RED));
    EXPECT_FALSE(ice->Destroyed());
    EXPECT_FALSE(ice->destroyStarted);
    EXPECT_EQ(called, 1);
    ice->destroy(false);
    EXPECT_TRUE(ice->Destroyed()) << "its last stage goes as a plain bubble";
}

TEST_F(BubbleDestroy, MovesAddsThreeMovesAfterRunningItsCallback) {
    Field({{BLUE, MOVES}});
    const engine::Ref<Ball> moves = At(0, 1);
    float movesAtCallback = -1.0f;
    // The callback records the limit as it sees it: still 20, with the three moves added only
    // after it returns.
    moves->destroy(false, {}, [&movesAtCallback] { movesAtCallback = LevelData::LimitAmount(); });
    EXPECT_FLOAT_EQ(movesAtCallback, 20.0f);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 23.0f);
    StepFrames(1);
    EXPECT_FALSE(moves);
}

TEST_F(BubbleDestroy, APowerUpListedAsDisabledDoesNotRun) {
    Field({{BLUE, MOVES}});
    // The power-up's kind is passed in the disabled list, so the bubble goes without adding moves.
    At(0, 1)->destroy(true, {PowerUpKind::MOVES});
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), 20.0f);
}

TEST_F(BubbleDestroy, ARescuedPetCountsForTheTargetAndLeavesTheField) {
    Field({{BLUE, PET_RED, PET_RED}}, LevelTargetType::RescuePets);
    const engine::Ref<Ball> pet = At(0, 1);
    ASSERT_TRUE(pet->isTarget);
    pet->destroy(false);
    // A repeated destroy of the same pet must not count or score again: the target stays at 1 and
    // the score at 10. One pet of two is left, so the target is not complete yet.
    pet->destroy(false);
    EXPECT_EQ(LevelData::GetTargetCount(), 1);
    EXPECT_FALSE(LevelData::CheckTargetComplete());
    EXPECT_EQ(mainscript::Score(), 10);
    StepFrames(1);
    EXPECT_FALSE(pet);
    At(0, 2)->destroy(true);
    EXPECT_TRUE(LevelData::CheckTargetComplete());
}

class ScorePopups : public DestroyScene {
protected:
    void SetUp() override {
        DestroyScene::SetUp();
        // A minimal popup: the controller needs a text component in a child, which later shows the
        // score and takes the bubble's colour.
        engine::Resources::RegisterTemplate("Popup", engine::Template("Popup", [](engine::GameObject& root) {
                                                root.AddComponent<engine::RectTransform>();
                                                engine::GameObject* text =
                                                    engine::GameObject::Create("Text", root.transform());
                                                text->AddComponent<engine::RectTransform>();
                                                text->AddComponent<engine::Text>();
                                            }));
        // The popup is expected under the object of this name, so it must exist before a bubble is
        // destroyed.
        canvas_ = engine::GameObject::Create("CanvasScore");
        canvas_->AddComponent<engine::RectTransform>();
        controller_->popupScore = "Popup";
        settings_->showPopupScores = true;
    }

    engine::GameObject* canvas_ = nullptr;
};

TEST_F(ScorePopups, ADestroyedBubbleFloatsItsScoreInItsColourFromAReusedPopup) {
    Field({{BLUE, RED, GREEN}});
    Ball* red = At(0, 1);
    const glm::vec3 at = red->transform()->position();
    // The combo multiplies the base of ten, so the text reads 30. The green bubble below keeps its
    // default and shows 10.
    red->scoreCombo = 3;
    red->destroy();
    ASSERT_EQ(controller_->popupScoreList.size(), 1u);
    engine::GameObject* popup = controller_->popupScoreList[0].obj.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), canvas_->transform());
    EXPECT_NEAR(popup->transform()->position().x, at.x, 1e-4f);
    auto* text = popup->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->text(), "30");
    EXPECT_FLOAT_EQ(text->color().g, 0.2392157f) << "red bubbles score in pink";

    // After 1.1 s the popup is only deactivated, not destroyed, so the raw pointers to it and its
    // text remain valid for the second score.
    StepSeconds(1.1f);
    EXPECT_FALSE(popup->activeSelf());
    At(0, 2)->destroy();
    EXPECT_EQ(controller_->popupScoreList.size(), 1u) << "the free popup is used again";
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(text->text(), "10");
}

}  // namespace
