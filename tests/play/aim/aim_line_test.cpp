#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/WidgetBuilder.h"
#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "field/ItemKind.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "play/LinePoint.h"
#include "tests/play/aim/AimScene.h"

namespace {

// The inner face of the left wall.
constexpr float kLeftWallX = -3.4f;
// The placed bubbles' collider radius.
constexpr float kBallRadius = 0.32f;

std::vector<glm::vec2> LitDots(const std::vector<engine::Ref<LinePoint>>& dots) {
    std::vector<glm::vec2> lit;
    for (const auto& dot : dots) {
        if (dot->shown()) lit.push_back(glm::vec2(dot->transform()->position()));
    }
    return lit;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    const float t = glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(point, from + t * along);
}

using AimLineTest = AimScene;

TEST_F(AimLineTest, StraightAtABubbleEndsTheFirstSegmentAtTheContactAndShowsTheGhost) {
    const Ball* aimed = builder->GetSquare(3, 5)->Busy();
    ASSERT_NE(aimed, nullptr);
    Aim(At(*aimed));

    EXPECT_EQ(controller->targetBall.Get(), aimed);
    EXPECT_EQ(line->reversCount, 0);
    EXPECT_FALSE(controller->touchTheBorder[0]);
    const glm::vec2 contact = DrawLine::waypoints[1];
    EXPECT_NEAR(glm::distance(contact, At(*aimed)), kBallRadius, 0.02f);
    EXPECT_EQ(controller->targetHitPoint, contact);
    EXPECT_EQ(DrawLine::waypoints[2], contact);

    // The ghost sits in a free cell beside the aimed bubble, the one nearest the contact.
    ASSERT_TRUE(Ghost()->activeSelf());
    EXPECT_TRUE(controller->showTargetPositionBall);
    const Square* cell = controller->targetPositionSquare.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Busy(), nullptr);
    EXPECT_EQ(cell->row, 4);
    EXPECT_EQ(At(*Ghost()->transform()), At(*cell));

    // Every first-segment dot is lit, on the segment; the second segment has no length and no dot.
    EXPECT_FALSE(line->pointsHidden);
    const std::vector<glm::vec2> first = LitDots(line->pointers);
    EXPECT_EQ(first.size(), static_cast<size_t>(DrawLine::kFirstDots));
    for (glm::vec2 dot : first)
        EXPECT_LT(DistanceToSegment(dot, Launcher(), contact), 1e-3f);
    EXPECT_TRUE(LitDots(line->pointers2).empty());
}

TEST_F(AimLineTest, TheDotsTakeTheLauncherBubblesColourAtItsLowerLeft) {
    Aim(At(*builder->GetSquare(3, 5)->Busy()));
    const auto& texture = *launcherBall->GetComponent<engine::SpriteRenderer>()->sprite()->texture();
    engine::Color expected = texture.GetPixelBilinear(0.2f, 0.2f);
    expected.a = 1.f;
    const engine::Color dot = line->pointers[0]->GetComponent<engine::SpriteRenderer>()->color();
    EXPECT_FLOAT_EQ(dot.r, expected.r);
    EXPECT_FLOAT_EQ(dot.g, expected.g);
    EXPECT_FLOAT_EQ(dot.b, expected.b);
    EXPECT_EQ(dot.a, 1.f);
}

// A placeholder bubble in the lowest row, right under the middle.
class PlaceholderAim : public AimScene {
protected:
    static constexpr int kEmptyCode = 52;
    int LevelCode(int row, int col) const override {
        return row == kRows - 1 && col == 5 ? kEmptyCode : AimScene::LevelCode(row, col);
    }
};

TEST_F(PlaceholderAim, PassesThroughAPlaceholderAndEndsOnTheBubbleBehindIt) {
    const Ball* placeholder = builder->GetSquare(kRows - 1, 5)->Busy();
    ASSERT_NE(placeholder, nullptr);
    ASSERT_EQ(placeholder->itemKind()->itemType, BallItemType::Empty);
    Aim(At(*placeholder));

    const Ball* target = controller->targetBall.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->square()->row, kRows - 2);
    const auto& met = controller->raycastHitBalls;
    EXPECT_NE(std::find(met.begin(), met.end(), engine::Ref<Ball>(const_cast<Ball*>(placeholder))),
              met.end());
    // The shot may settle where the placeholder sits.
    EXPECT_TRUE(Ghost()->activeSelf());
}

// Off the left wall into the lowest row: right above the wall contact, or far across the field.
struct OneWallCase {
    const char* name;
    float wallY;  // height of the wall contact
    bool aimBoost;
    bool ghostShown;
};

class OneWallThenABubble : public AimScene, public ::testing::WithParamInterface<OneWallCase> {};

TEST_P(OneWallThenABubble, ShowsTheGhostOnlyNearTheWallOrWithTheAimBoost) {
    const OneWallCase& c = GetParam();
    PreLevelBoosts::AimBoost = c.aimBoost;
    const glm::vec2 wall(kLeftWallX, c.wallY);
    Aim(wall);

    EXPECT_EQ(line->reversCount, 1);
    ASSERT_NE(controller->targetBall.Get(), nullptr);
    EXPECT_TRUE(controller->touchTheBorder[0]);
    EXPECT_LT(glm::distance(controller->collidingPoints[0], wall), 0.05f);
    EXPECT_EQ(DrawLine::waypoints[1], controller->collidingPoints[0]);
    EXPECT_TRUE(controller->showTargetPositionBall);
    EXPECT_EQ(Ghost()->activeSelf(), c.ghostShown);
    const float ghostFromWall = glm::distance(At(*Ghost()->transform()), controller->collidingPoints[0]);
    EXPECT_EQ(ghostFromWall <= DrawLine::kGhostReachAfterWall, c.ghostShown && !c.aimBoost);
    // The boosted line shows more of the path past the wall.
    const size_t second = LitDots(line->pointers2).size();
    if (c.aimBoost)
        EXPECT_GT(second, static_cast<size_t>(DrawLine::kShortSecondDots));
    else
        EXPECT_LE(second, static_cast<size_t>(DrawLine::kShortSecondDots));
}

INSTANTIATE_TEST_SUITE_P(Aim, OneWallThenABubble,
                         ::testing::Values(OneWallCase{"NearTheWall", 1.3f, false, true},
                                           OneWallCase{"FarFromTheWall", -1.f, false, false},
                                           OneWallCase{"FarWithTheAimBoost", -1.f, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Bubbles only at the right of the top row: off the left wall the path meets the top border.
class TopAfterAWall : public AimScene {
protected:
    int LevelCode(int row, int col) const override { return row == 0 && col >= 4 ? ColourCode(row, col) : 0; }
};

// The ghost that lands near the wall shows on the very frame the path is cast, wherever it stood
// before.
TEST_F(TopAfterAWall, TheGhostNearTheWallShowsOnTheFrameItIsCast) {
    const Ball* far = builder->GetSquare(0, 8)->Busy();
    ASSERT_NE(far, nullptr);
    Aim(At(*far));
    ASSERT_EQ(controller->targetBall.Get(), far);
    Release(At(*far) + glm::vec2(0.f, -20.f));  // below the lower line: no shot

    const float topY = controller->TopBorder->transform()->position().y;
    const glm::vec2 wall(kLeftWallX, topY - 0.6f);
    Aim(wall);
    EXPECT_EQ(line->reversCount, 1);
    EXPECT_EQ(controller->targetBall.Get(), nullptr);
    const Square* cell = controller->targetPositionSquare.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->row, 0);
    EXPECT_EQ(At(*Ghost()->transform()), At(*cell));
    EXPECT_LE(glm::distance(At(*cell), controller->collidingPoints[0]), DrawLine::kGhostReachAfterWall);
    EXPECT_TRUE(Ghost()->activeSelf());
}

TEST_F(AimLineTest, TwoWallsHideTheGhostAndDrawOnlyTwoSegments) {
    const glm::vec2 wall(kLeftWallX, -2.3f);
    Aim(wall);

    EXPECT_EQ(line->reversCount, 2);
    ASSERT_NE(controller->targetBall.Get(), nullptr);
    EXPECT_TRUE(controller->touchTheBorder[0]);
    EXPECT_FALSE(Ghost()->activeSelf());
    const glm::vec2 firstWall = DrawLine::waypoints[1];
    EXPECT_LT(glm::distance(firstWall, wall), 0.05f);
    // Nothing is drawn past the second wall: every lit dot lies on the launcher's segment or on the
    // segment leaving the first wall.
    std::vector<glm::vec2> lit = LitDots(line->pointers);
    const std::vector<glm::vec2> second = LitDots(line->pointers2);
    EXPECT_FALSE(second.empty());
    lit.insert(lit.end(), second.begin(), second.end());
    for (glm::vec2 dot : lit) {
        const float offPath = std::min(DistanceToSegment(dot, Launcher(), firstWall),
                                       DistanceToSegment(dot, firstWall, DrawLine::waypoints[2]));
        EXPECT_LT(offPath, 1e-3f);
        EXPECT_LE(dot.x, 0.f);
    }
}

// A press and a release that must not fire: aimed too low, or let go over the interface.
struct NoShotCase {
    const char* name;
    bool touch;
    bool downOverInterface;
    bool upOverInterface;
    bool belowLowerLine;
    bool fires;
};

class ReleaseTest : public AimScene, public ::testing::WithParamInterface<NoShotCase> {};

TEST_P(ReleaseTest, FiresOnlyAnAimedReleaseOutsideTheInterface) {
    const NoShotCase& c = GetParam();
    if (c.touch) engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    const int finger = c.touch ? 0 : -1;
    // A button across the bottom of the screen.
    auto* canvas = engine::GameObject::Find("Canvas")->transform();
    WidgetBuilder::AddImage(WidgetBuilder::Widget(canvas, "Button", {0.5f, 0.f}, {0.f, 40.f}, {2000.f, 80.f}),
                            "")
        ->SetRaycastTarget(true);
    const glm::vec2 overInterface(kWidth / 2.f, 5.f);
    const glm::vec2 aimed = ToScreen({0.33f, 1.f, 0.f});
    const glm::vec2 low = ToScreen({1.f, controller->lowerLineAngle - 0.5f, 0.f});
    ASSERT_NE(engine::EventSystem::Raycast(overInterface), nullptr);
    ASSERT_EQ(engine::EventSystem::Raycast(aimed), nullptr);
    ASSERT_EQ(engine::EventSystem::Raycast(low), nullptr);
    const glm::vec2 onField = c.belowLowerLine ? low : aimed;

    PointerDown(c.downOverInterface ? overInterface : onField, finger);
    StepFrames(1);
    if (c.belowLowerLine) {
        EXPECT_TRUE(line->pointsHidden);
    }
    PointerUp(c.upOverInterface ? overInterface : onField, finger);
    StepFrames(1);

    EXPECT_EQ(launcherBall->launched, c.fires);
    EXPECT_EQ(controller->ballFlying, c.fires);
    EXPECT_EQ(LevelData::LimitAmount(), c.fires ? 19.f : 20.f);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), c.fires ? GameState::BlockedGame : GameState::Playing);
    EXPECT_TRUE(line->pointsHidden);
}

INSTANTIATE_TEST_SUITE_P(
    Aim, ReleaseTest,
    ::testing::Values(NoShotCase{"MouseAimed", false, false, false, false, true},
                      NoShotCase{"MouseBelowTheLowerLine", false, false, false, true, false},
                      NoShotCase{"MouseUpOverTheInterface", false, false, true, false, false},
                      NoShotCase{"FingerAimed", true, false, false, false, true},
                      NoShotCase{"FingerBelowTheLowerLine", true, false, false, true, false},
                      NoShotCase{"FingerUpOverTheInterface", true, false, true, false, false},
                      NoShotCase{"FingerDownOverTheInterface", true, true, false, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
