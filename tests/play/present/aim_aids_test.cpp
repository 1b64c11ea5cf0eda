#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "field/ItemKind.h"
#include "play/ShootNotify.h"
#include "play/ShowDestroyArea.h"
#include "tests/play/present/PresentScene.h"

namespace {

// The shown markers' positions.
std::vector<glm::vec2> Marked() {
    std::vector<glm::vec2> marked;
    for (const auto& marker : ShowDestroyArea::instance->lightEdges) {
        if (marker && marker->activeSelf()) marked.emplace_back(marker->transform()->position());
    }
    return marked;
}

bool MarkedAt(const std::vector<glm::vec2>& marked, glm::vec2 at) {
    return std::any_of(marked.begin(), marked.end(),
                       [at](glm::vec2 point) { return glm::distance(point, at) < 0.01f; });
}

class DestroyAreaTest : public PresentScene {
protected:
    void SetUp() override {
        PresentScene::SetUp();
        ASSERT_TRUE(ShowDestroyArea::instance);
    }

    // Aims at the side of the row-0 bubble in column `col` that faces a cell beside it below, so that
    // the shot would settle there, and checks that it would.
    void AimAt(const Square& cell, int col = 4) {
        const glm::vec2 bubble = At(*builder->GetSquare(0, col));
        Aim(bubble + glm::vec2(At(cell).x < bubble.x ? -0.15f : 0.15f, 0.f));
        ASSERT_EQ(controller->targetPositionSquare.Get(), &cell);
    }
};

TEST_F(DestroyAreaTest, ACellTouchingTwoOfTheShotsColourMarksThemAndTheLauncher) {
    LauncherColour(BallColor::BLUE);
    Square* between = CellUnder(3);
    ASSERT_NE(between, nullptr);
    AimAt(*between);
    const auto marked = Marked();
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_TRUE(MarkedAt(marked, At(*builder->GetSquare(0, 3)->Busy())));
    EXPECT_TRUE(MarkedAt(marked, At(*builder->GetSquare(0, 4)->Busy())));
    EXPECT_TRUE(MarkedAt(marked, At(*launcherBall)));

    // Lifting the finger hides them; the pool keeps its markers.
    Release(At(*between));
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(ShowDestroyArea::instance->lightEdges.size(), 3u);
}

TEST_F(DestroyAreaTest, ACellTouchingOneOfTheShotsColourMarksNothing) {
    LauncherColour(BallColor::BLUE);
    Square* beside = CellUnder(9);
    ASSERT_NE(beside, nullptr);
    AimAt(*beside, 9);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(DestroyAreaTest, TheColourBoostMakesOneTouchedBubbleOfAnyColourAGroup) {
    LauncherColour(BallColor::RED);
    launcherBall->colorBoost = true;
    Square* beside = CellUnder(4);
    ASSERT_NE(beside, nullptr);
    AimAt(*beside);
    // The green bubble the line meets, flooded on by green, and the launcher: at least two.
    EXPECT_GE(Marked().size(), 2u);
    EXPECT_TRUE(MarkedAt(Marked(), At(*launcherBall)));
}

TEST_F(DestroyAreaTest, LightningMarksEveryCellOfTheTargetRowEmptyOnesIncluded) {
    launcherBall->lightningBoost = true;
    Square* target = CellUnder(3);
    ASSERT_NE(target, nullptr);
    AimAt(*target);
    const auto marked = Marked();
    ASSERT_FALSE(marked.empty());
    std::set<std::pair<int, int>> places;
    for (glm::vec2 point : marked) {
        EXPECT_NEAR(point.y, At(*target).y, 0.01f);
        places.emplace(std::lround(point.x * 100.f), std::lround(point.y * 100.f));
    }
    // Row 1 has ten cells, all of them empty.
    EXPECT_EQ(places.size(), 10u);
}

TEST_F(DestroyAreaTest, FireMarksTheCellsWithinTwoOfTheTarget) {
    launcherBall->fireBoost = true;
    Square* target = CellUnder(3);
    ASSERT_NE(target, nullptr);
    AimAt(*target);
    const auto marked = Marked();
    EXPECT_TRUE(MarkedAt(marked, At(*target)));
    // Beyond the touching ring: cells two rows down are in, cells three columns away are not.
    EXPECT_TRUE(MarkedAt(marked, At(*builder->GetSquare(3, target->col))));
    float farthest = 0.f;
    for (glm::vec2 point : marked) farthest = std::max(farthest, glm::distance(point, At(*target)));
    EXPECT_LT(farthest, 2.f * creatorBall::kCellWidth + 0.05f);
}

TEST_F(DestroyAreaTest, AimingAtABlackHoleMarksNothing) {
    LauncherColour(BallColor::GREEN);
    Aim(At(*builder->GetSquare(0, 7)->Busy()));
    ASSERT_NE(controller->targetBall.Get(), nullptr);
    ASSERT_EQ(controller->targetBall->itemKind()->itemType, BallItemType::BlackHole);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(DestroyAreaTest, AMagicShotMarksNothing) {
    launcherBall->magicBoost = true;
    Square* target = CellUnder(3);
    ASSERT_NE(target, nullptr);
    AimAt(*target);
    EXPECT_TRUE(Marked().empty());
}

// The idle hint on a level of a given number.
class ShootHintTest : public PresentScene, public ::testing::WithParamInterface<int> {
protected:
    int LevelNumber() const override { return GetParam(); }
};

TEST_P(ShootHintTest, TheFingerShowsAfterSixIdleSecondsFromLevelThreeOn) {
    ShootNotify* hint = ShootNotify::instance.Get();
    ASSERT_NE(hint, nullptr);
    engine::GameObject* finger = hint->notifyFinger.Get();
    ASSERT_NE(finger, nullptr);
    const bool shows = GetParam() > 2;

    StepSeconds(hint->NotifyTime - hint->timer - 0.1f);
    EXPECT_FALSE(finger->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(hint->notifying);
    EXPECT_EQ(finger->activeSelf(), shows);

    // Aiming hides it and restarts the count.
    const glm::vec2 up = At(*launcherBall) + glm::vec2(0.f, 4.f);
    Aim(up);
    EXPECT_FALSE(finger->activeSelf());
    EXPECT_FALSE(hint->notifying);
    EXPECT_EQ(hint->timer, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShootHintTest, ::testing::Values(2, 3));

}  // namespace
