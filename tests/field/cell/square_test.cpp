/*
 * Checks what a Square does when it takes, passes on or clears a bubble, and how colliders are
 * switched around it. The tests use cells of a loaded field as well as free-standing slots, whose
 * object names decide whether they act as the catapult. Busy with an argument stores a bubble, and
 * without one it reads the bubble back.
 */
#include "field/PreLevelBoosts.h"
#include "tests/field/builder/FieldScene.h"

namespace {

using namespace fieldkinds;

class Cell : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3\n");
    }

    // A launcher slot like the scene's: a cell object of that name.
    static Square* Slot(const char* name) {
        // The name matters: a slot called boxCatapult hands its bubble to the controller and shows
        // the aim boost effect, and boxSecond does not show it.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::CircleCollider2D>();
        return object->AddComponent<Square>();
    }
};

TEST_F(Cell, TakingABubbleTellsItsCellAndLiftsItsDecorations) {
    Square* cell = builder_->GetSquare(3, 4);
    // This kind carries a decoration, which the sorting check below finds in prefabList.
    Ball* ball = MakeBall(GLOW_GREEN);
    cell->Busy(ball);
    EXPECT_EQ(cell->Busy(), ball);
    EXPECT_EQ(ball->square(), cell);
    EXPECT_EQ(ball->prefabList[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 45);
    cell->Busy(nullptr);
    EXPECT_EQ(cell->Busy(), nullptr);
}

TEST_F(Cell, ALauncherBubbleMarkedNotSortingKeepsItsSortingAndItsCell) {
    Square* home = builder_->GetSquare(3, 4);
    Ball* ball = MakeBall(GLOW_GREEN);
    home->Busy(ball);
    // With the mark set, the slot refers to the bubble but the bubble still names home as its
    // cell, so the two links differ from here on.
    ball->NotSorting = true;
    Square* slot = Slot("boxSecond");
    slot->Busy(ball);
    EXPECT_EQ(slot->Busy(), ball);
    EXPECT_EQ(ball->square(), home);
    EXPECT_EQ(ball->prefabList[0]->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 45);
}

TEST_F(Cell, TheCatapultHandsItsBubbleToTheFieldControllerAndTheCentreIsDrawnOnTop) {
    Square* catapult = Slot("boxCatapult");
    Ball* ball = MakeBall(RED);
    ball->NotSorting = true;
    catapult->Busy(ball);
    EXPECT_EQ(controller_->lauchingBall.Get(), ball);
    Ball* centre = MakeBall(CENTRE);
    builder_->GetSquare(5, 5)->Busy(centre);
    // The centre is drawn at 100, well above the 45 given to the decorations of a bubble in a
    // cell.
    EXPECT_EQ(centre->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 100);
}

TEST_F(Cell, TheAimBoostEffectShowsOnlyOnTheCatapultWhileTheBoostIsOn) {
    Square* catapult = Slot("boxCatapult");
    Square* second = Slot("boxSecond");
    for (Square* slot : {catapult, second}) {
        // Each slot gets its own hidden effect, so the test can tell which of them CheckAimBoost
        // turned on.
        slot->aim_boost_effect = engine::GameObject::Create("AimBoostEffect");
        slot->aim_boost_effect->SetActive(false);
    }
    catapult->CheckAimBoost();
    EXPECT_FALSE(catapult->aim_boost_effect->activeSelf());
    PreLevelBoosts::AimBoost = true;
    catapult->CheckAimBoost();
    second->CheckAimBoost();
    EXPECT_TRUE(catapult->aim_boost_effect->activeSelf());
    EXPECT_FALSE(second->aim_boost_effect->activeSelf());
}

TEST_F(Cell, ClearingACellRemovesItsBubble) {
    Square* cell = builder_->GetSquare(0, 1);
    const engine::Ref<Ball> ball(cell->Busy());
    ASSERT_TRUE(ball);
    cell->destroy();
    // The bubble goes once a frame has passed, whereas the cell itself stays and can be used
    // again.
    StepFrames(1);
    EXPECT_FALSE(ball);
    EXPECT_EQ(cell->Busy(), nullptr);
    EXPECT_TRUE(cell->CompareTag("Mesh"));
}

TEST_F(Cell, CollidersAroundACellTurnOnTogether) {
    Square* cell = builder_->GetSquare(4, 4);
    cell->EnableMeshesAround();
    for (Square* near : builder_->GetSquaresAround(cell, 1))
        EXPECT_TRUE(near->boxCollider->enabled());
    // Two rows below the centre cell is outside a ring of one, and after loading a Top level only
    // row 0 has its colliders on.
    EXPECT_FALSE(builder_->GetSquare(6, 4)->boxCollider->enabled());
    builder_->OffGridColliders();
    EXPECT_FALSE(cell->boxCollider->enabled());
    builder_->EnableGridColliders();
    EXPECT_TRUE(builder_->GetSquare(6, 4)->boxCollider->enabled());
}

TEST_F(Cell, BubblesNamedAfterWarmColoursAreFixed) {
    Ball* ball = MakeBall(RED);
    // The tag follows from the object's name and not from its kind, so the name is set before
    // setColorTag is called.
    ball->gameObject()->SetName("ballRed");
    builder_->GetSquare(2, 2)->setColorTag(ball);
    EXPECT_TRUE(ball->CompareTag("Fixed"));
    Ball* other = MakeBall(BLUE);
    other->gameObject()->SetName("ballBlue");
    builder_->GetSquare(2, 2)->setColorTag(other);
    // The tag from the bubble template is left as it was.
    EXPECT_TRUE(other->CompareTag("Ball"));
}

}  // namespace
