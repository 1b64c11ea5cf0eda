#include <algorithm>
#include <string>
#include <vector>

#include "tests/play/destroy/DestroyScene.h"

namespace {

using namespace destroykinds;

// Positions of the power-up kinds these tests add after the destruction tests' ones.
constexpr int WATER = destroykinds::BAT_RED + 1;
constexpr int GROW = WATER + 1;
constexpr int BOMB = GROW + 1;

// Each plain colour scores a different power of ten, so the level score spells out the number each
// bubble was given: BLUE 1, GREEN 10, RED 100, VIOLET 1000, YELLOW 10000.
constexpr int32_t kScoreOf[] = {0, 1, 10, 100, 1000, 10000};

class AreaEffects : public DestroyScene {
protected:
    void SetUp() override {
        DestroyScene::SetUp();
        auto& items = settings_->items;
        for (int colour = BLUE; colour <= YELLOW; ++colour)
            items[colour].score = kScoreOf[colour];
        for (PowerUpKind power : {PowerUpKind::WATER, PowerUpKind::GROW, PowerUpKind::EnegyBomb}) {
            ItemKind kind(SpriteAsset::FromPath("Balls/power"), BallColor::VIOLET, BallItemType::Extra);
            kind.powerUp = power;
            kind.score = 0;
            items.push_back(kind);
        }
        items[FIRE].score = 0;
        Ball::OnDestroy.Add(engine::Delegate<void(BallColor)>::FromCallable(
            [this](BallColor colour) { destroyed_.push_back(colour); }));
    }

    // The step after a shot has snapped, while the round is blocked as during a shot.
    void Settle(Ball* shot) {
        holder_->GameStatus(GameState::BlockedGame);
        controller_->latestLaunchedBall = shot;
        shot->AfterStopBall();
    }

    bool RoundEnds() {
        return StepUntil(
            [this] {
                return holder_->GameStatus() == GameState::Playing && controller_->allToDestroyBalls.empty();
            },
            4.0f);
    }

    std::vector<BallColor> destroyed_;
    int callbacks_ = 0;
};

TEST_F(AreaEffects, TheBlastTakesItsOwnCellThenTheTouchingRingThenTheFartherCellsButNoStone) {
    // RED in the centre, GREEN on the touching ring, BLUE two cells out, YELLOW three out; one stone
    // on the touching ring.
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, YELLOW},
           {BLUE, GREEN, GREEN, BLUE, YELLOW},
           {BLUE, GREEN, RED, STONE, BLUE, YELLOW},
           {BLUE, GREEN, GREEN, BLUE, YELLOW},
           {BLUE, BLUE, BLUE, BLUE, BLUE, YELLOW}});
    const engine::Ref<Ball> stone = At(2, 3);
    controller_->DestroyAround(
        At(2, 2), 2, [this] { ++callbacks_; }, false);
    ASSERT_TRUE(StepUntil([this] { return callbacks_ > 0; }, 2.0f));

    ASSERT_FALSE(destroyed_.empty());
    EXPECT_EQ(destroyed_.front(), BallColor::RED);
    const auto firstBlue = std::find(destroyed_.begin(), destroyed_.end(), BallColor::BLUE);
    EXPECT_EQ(std::count(destroyed_.begin(), firstBlue, BallColor::GREEN), 5) << "the ring before the rest";
    EXPECT_EQ(std::count(firstBlue, destroyed_.end(), BallColor::GREEN), 0);
    EXPECT_EQ(std::count(destroyed_.begin(), destroyed_.end(), BallColor::YELLOW), 0)
        << "three cells out stay";
    EXPECT_TRUE(stone && !stone->Destroyed());
    EXPECT_EQ(callbacks_, 1);
}

class AreaBlast : public AreaEffects, public ::testing::WithParamInterface<int> {};

TEST_P(AreaBlast, ReachesTwoCells) {
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}, {GREEN, GREEN, GetParam(), GREEN, GREEN, YELLOW}});
    const engine::Ref<Ball> twoOut = At(1, 4);
    const engine::Ref<Ball> threeOut = At(1, 5);
    holder_->GameStatus(GameState::BlockedGame);
    controller_->AbouteToDestroy(At(1, 2), true);
    At(1, 2)->destroy(true);
    EXPECT_TRUE(RoundEnds());
    EXPECT_FALSE(twoOut);
    EXPECT_TRUE(threeOut && !threeOut->Destroyed());
}

INSTANTIATE_TEST_SUITE_P(FireAndBomb, AreaBlast, ::testing::Values(FIRE, BOMB));

TEST_F(AreaEffects, TheWaterWaveNumbersTheRowNearestFirst) {
    // The shot (RED, numbered 1 but already gone) sits at the right end; the wave runs leftwards.
    Field({{BLUE, GREEN, VIOLET, YELLOW, RED}});
    Ball* shot = At(0, 4);
    controller_->latestLaunchedBall = shot;
    controller_->AbouteToDestroy(shot, false);
    controller_->DestroyLine(shot, true, [this] { ++callbacks_; });
    ASSERT_TRUE(StepUntil([this] { return callbacks_ > 0; }, 1.0f));
    EXPECT_EQ(mainscript::Score(), 100 * 1 + 10000 * 2 + 1000 * 3 + 10 * 4 + 1 * 5);
    StepFrames(2);
    EXPECT_TRUE(controller_->allToDestroyBalls.empty());
}

TEST_F(AreaEffects, ALightLeavingTheFieldTakesItsRowAsOneGroup) {
    // The row keeps an ice-covered bubble, which a group not made by power leaves standing.
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE}, {GREEN, RED, YELLOW, ICE_BLUE}, {BLUE, BLUE}});
    Ball* light = At(1, 1);
    light->gameObject()->SetTag("light");
    holder_->GameStatus(GameState::BlockedGame);
    controller_->ComboCount(0);
    controller_->DestroySingle(light->gameObject(), 0.1f);
    EXPECT_EQ(controller_->ComboCount(), 1);
    EXPECT_TRUE(RoundEnds()) << "the ice-covered bubble must not hold up the round";
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_NE(At(1, 3), nullptr) << "ice stays";
    EXPECT_NE(At(0, 0), nullptr) << "the row above stays";
}

TEST_F(AreaEffects, TheLeafColumnTakesFiveRowsScoringFromTwo) {
    Field({{RED}, {RED}, {RED}, {RED}, {RED}, {RED}, {GROW}});
    std::vector<engine::Ref<Ball>> column;
    for (int row = 5; row >= 1; --row)
        column.emplace_back(At(row, 0));
    const engine::Ref<Ball> top = At(0, 0);
    Ball* grow = At(6, 0);
    holder_->GameStatus(GameState::BlockedGame);
    controller_->AbouteToDestroy(grow, true);
    grow->destroy(true);
    StepFrames(3);
    for (size_t i = 0; i < column.size(); ++i) {
        ASSERT_TRUE(column[i]) << "row " << 5 - i << " is still growing over";
        EXPECT_EQ(column[i]->scoreCombo, static_cast<int32_t>(i) + 2) << "row " << 5 - i;
    }
    EXPECT_TRUE(RoundEnds());
    for (const auto& ref : column)
        EXPECT_FALSE(ref);
    EXPECT_TRUE(top && !top->Destroyed()) << "the sixth row up stays";
    EXPECT_EQ(mainscript::Score(), 100 * (2 + 3 + 4 + 5 + 6));
}

// An area effect set off by a shot that made no group ends the shot's round: play comes back.
struct ShotCase {
    const char* name;
    int beside;  // the kind next to the shot, or 0
    PowerUpKind shotPower;
    bool lightning;
    bool takesTheRow;  // whether the far end of the shot's row goes too
};

class AreaShot : public AreaEffects, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(AreaShot, EndsItsRound) {
    const ShotCase shot = GetParam();
    Field({{BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE}, {GREEN, RED, shot.beside, 0, 0, 0, YELLOW}});
    Ball* ball = At(1, 1);
    if (shot.shotPower != PowerUpKind::NONE) ball->PowerUp(shot.shotPower);
    ball->lightningBoost = shot.lightning;
    const engine::Ref<Ball> shotRef = ball;
    const engine::Ref<Ball> rowEnd = At(1, 6);
    Settle(ball);
    EXPECT_TRUE(RoundEnds()) << "play stayed blocked";
    EXPECT_FALSE(shotRef && !shotRef->Destroyed()) << "the shot went with its effect";
    EXPECT_EQ(!rowEnd, shot.takesTheRow);
}

INSTANTIATE_TEST_SUITE_P(Shots, AreaShot,
                         ::testing::Values(ShotCase{"FireBeside", FIRE, PowerUpKind::NONE, false, false},
                                           ShotCase{"WaterBeside", WATER, PowerUpKind::NONE, false, true},
                                           ShotCase{"GrowBeside", GROW, PowerUpKind::NONE, false, false},
                                           ShotCase{"Bomb", 0, PowerUpKind::EnegyBomb, false, false},
                                           ShotCase{"Lightning", 0, PowerUpKind::NONE, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
