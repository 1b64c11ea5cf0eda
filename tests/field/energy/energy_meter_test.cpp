/*
 * Follows the energy meter from the bubbles that feed it to the bomb it arms. Dropped or
 * thrown-away bubbles raise progress, a full meter grants a move, and once the game is in play the
 * meter empties and turns the launcher bubble into a bomb. The fixture holds the game in
 * BlockedGame, so a test can look at a full meter before the bomb goes off. Tests set the state to
 * Playing when they want that last stage to run.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/EnegyBall.h"
#include "play/DrawLine.h"
#include "tests/field/builder/FieldScene.h"

namespace {

// The bar's size when full; the meter scales the height, so a progress of 0.5 shows as 50.
constexpr glm::vec2 kBarSize{20.0f, 100.0f};
constexpr float kMoves = 20.0f;

// A small field with a launcher cell, and the meter on level `level` with its button and bar.
class EnergyMeter : public FieldScene {
protected:
    // The launcher cell is an object with its own Square, and the controller must point to it
    // before a meter is added.
    void SetUp() override {
        FieldScene::SetUp();
        LoadLevel("MODE 0\nSIZE 11/8\nLIMIT 0/20\n1 3 1 3 1 3\n3 1 3 1\n");
        catapult_ = engine::GameObject::Create("boxCatapult");
        catapult_->transform()->SetPosition({0.0f, -3.6f, 0.0f});
        catapult_->AddComponent<Square>();
        controller_->boxCatapult = catapult_;
        Status(GameState::BlockedGame);
    }

    // Builds a meter as it would be on the given level. The level preference, the button, the bar
    // and the launcher are set while the holder is inactive, so they are in place when the
    // component wakes. The move limit is reset on each call, which lets one test add meters for
    // several levels.
    void AddMeter(int level) {
        engine::Prefs::SetInt("OpenLevel", level);
        engine::GameObject* holder = engine::GameObject::Create("EnegyMeter");
        holder->SetActive(false);
        meter_ = holder->AddComponent<EnegyBall>();
        button_ = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
        bar_ = engine::GameObject::Create("Bar", button_->transform())->AddComponent<engine::RectTransform>();
        bar_->SetSizeDelta(kBarSize);
        meter_->btnEnegyBomb = button_;
        meter_->enegyBombProgress = bar_;
        meter_->launchingBall = catapult_->transform();
        holder->SetActive(true);
        LevelData::LimitAmount(kMoves);
        StepFrames(1);
    }

    void Status(GameState status) { holder_->gameStatus = status; }

    // Creates a bubble at the launcher and enters it in the cell; without Busy(ball) the meter
    // would find the cell empty.
    Ball* PutLauncherBall() {
        Ball* ball = builder_->createBall(catapult_->transform()->position(), BallColor::RED, true, 1);
        catapult_->GetComponent<Square>()->Busy(ball);
        return ball;
    }

    // Reports dropped bubbles straight to the meter. The false flag means dropped; true means
    // thrown away, which gains far more.
    void Drop(int count) {
        for (int i = 0; i < count; ++i)
            meter_->OnDestroyBalls(nullptr, false);
    }

    engine::GameObject* catapult_ = nullptr;
    EnegyBall* meter_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::RectTransform* bar_ = nullptr;
};

// Forty drops would overfill a level 3 meter, which needs 25, so a zero here comes from the level
// and not from too few bubbles.
TEST_F(EnergyMeter, TheFirstTwoLevelsGainNothingAndHideTheButton) {
    for (int level : {1, 2}) {
        AddMeter(level);
        Drop(40);
        meter_->OnDestroyBalls(nullptr, true);
        EXPECT_FLOAT_EQ(meter_->progress, 0.0f) << level;
        EXPECT_FALSE(button_->gameObject()->activeSelf()) << level;
        EXPECT_FLOAT_EQ(LevelData::LimitAmount(), kMoves) << level;
    }
}

// The exact number of drops that fills the meter on a level.
struct FillCase {
    int level;
    int drops;
};

class EnergyFill : public EnergyMeter, public ::testing::WithParamInterface<FillCase> {};

// One drop fewer than the count must leave the meter short, and the last one must fill it. On
// level 3 that is 24 and then 1, on level 4 it is 99 and then 1. This also guards against
// rounding: the summed gains must not end just under kFull.
TEST_P(EnergyFill, DroppedBubblesFillTheMeterExactlyAtTheirCountAndGrantOneMove) {
    const FillCase fill = GetParam();
    AddMeter(fill.level);
    EXPECT_TRUE(button_->gameObject()->activeSelf());
    Drop(fill.drops - 1);
    EXPECT_LT(meter_->progress, EnegyBall::kFull);
    EXPECT_NEAR(bar_->sizeDelta().y, meter_->progress * kBarSize.y, 1e-3f);
    EXPECT_FALSE(meter_->ballCreated);
    engine::logging::Capture log;
    Drop(1);
    EXPECT_GE(meter_->progress, EnegyBall::kFull);
    // Filling pays one move at once, 20 to 21, although the bomb itself still waits for play.
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), kMoves + 1.0f);
    EXPECT_TRUE(meter_->ballCreated);
    EXPECT_TRUE(meter_->isTweening);
    EXPECT_TRUE(meter_->isLaunching);
    EXPECT_TRUE(log.Contains("Enegy Progress: "));
}

INSTANTIATE_TEST_SUITE_P(Levels, EnergyFill,
                         ::testing::Values(FillCase{3, 25}, FillCase{4, 100}, FillCase{12, 100}),
                         [](const ::testing::TestParamInfo<FillCase>& param) {
                             return "Level" + std::to_string(param.param.level);
                         });

// Each request to destroy a bubble feeds the meter, the ones after its destruction has begun too; the
// bubble itself goes once.
TEST_F(EnergyMeter, ARepeatedDestroyFeedsTheMeterAndDoesNothingMore) {
    // Level 4 needs 100 drops, so two gains stay well below full and the doubling can be measured.
    AddMeter(4);
    Ball* ball = builder_->GetSquare(0, 0)->Busy();
    ASSERT_NE(ball, nullptr);
    ball->destroy();
    const float once = meter_->progress;
    // Read after the first destroy, so any points given by the second would show as a difference.
    const int32_t score = mainscript::Score();
    EXPECT_GT(once, 0.0f);
    ball->destroy();
    EXPECT_FLOAT_EQ(meter_->progress, 2.0f * once);
    EXPECT_EQ(mainscript::Score(), score);
}

// Four must not be enough, which pins the gain of one thrown-away bubble between a fifth and a
// quarter of a full meter.
TEST_F(EnergyMeter, FiveThrownAwayBubblesFillIt) {
    AddMeter(5);
    for (int i = 0; i < 4; ++i)
        meter_->OnDestroyBalls(nullptr, true);
    EXPECT_LT(meter_->progress, EnegyBall::kFull);
    meter_->OnDestroyBalls(nullptr, true);
    EXPECT_GE(meter_->progress, EnegyBall::kFull);
}

TEST_F(EnergyMeter, TheButtonThrowsTheLauncherBubbleAwayForEnergyAndAMove) {
    AddMeter(3);
    // The Ref turns empty when the bubble is destroyed, so it can be tested afterwards where a
    // plain pointer would dangle.
    const engine::Ref<Ball> ball(PutLauncherBall());
    button_->onClick.Invoke();
    StepFrames(1);
    EXPECT_FALSE(ball);
    EXPECT_FLOAT_EQ(meter_->progress, EnegyBall::kRecycleGain);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), kMoves - 1.0f);
    button_->onClick.Invoke();  // the cell is empty now
    EXPECT_FLOAT_EQ(meter_->progress, EnegyBall::kRecycleGain);
}

// Covers both reasons to refuse energy. During the win 30 drops, more than the 25 that fill level
// 3, add nothing. Once full, further drops, a throw and a click change neither progress nor moves,
// and the click leaves the launcher bubble in place.
TEST_F(EnergyMeter, NothingIsGainedWhileFullOrDuringTheWin) {
    AddMeter(3);
    Status(GameState::WinProccess);
    Drop(30);
    EXPECT_FLOAT_EQ(meter_->progress, 0.0f);
    Status(GameState::BlockedGame);
    Drop(25);
    const float full = meter_->progress;
    Drop(10);
    meter_->OnDestroyBalls(nullptr, true);
    const engine::Ref<Ball> ball(PutLauncherBall());
    meter_->OnClickBall();
    EXPECT_FLOAT_EQ(meter_->progress, full);
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), kMoves + 1.0f);
    EXPECT_TRUE(ball);
}

TEST_F(EnergyMeter, TheBombWaitsForPlayThenEmptiesTheMeterAndArmsTheLauncherBubble) {
    engine::Resources::RegisterTemplate("Spark", engine::Template("Spark", [](engine::GameObject&) {}));
    AddMeter(3);
    meter_->effectObj = "Spark";
    Ball* ball = PutLauncherBall();
    Drop(25);
    // Time alone does not release the bomb: after half a second in BlockedGame the meter is still
    // full.
    StepSeconds(0.5f);
    EXPECT_GE(meter_->progress, EnegyBall::kFull);
    EXPECT_FALSE(button_->gameObject()->activeSelf());
    EXPECT_FALSE(meter_->EnegyBallReady());
    engine::logging::Capture log;
    Status(GameState::Playing);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(meter_->progress, 0.0f);
    EXPECT_FLOAT_EQ(bar_->sizeDelta().y, 0.0f);
    EXPECT_TRUE(log.Contains("Enegy Bomb"));
    EXPECT_FALSE(meter_->EnegyBallReady());  // the effect is still on its way
    // The meter empties first, and the bubble is armed only when the effect arrives;
    // EnegyBallReady() marks that moment.
    StepSeconds(0.3f);
    EXPECT_TRUE(meter_->EnegyBallReady());
    EXPECT_TRUE(DrawLine::Boosted());
    EXPECT_EQ(ball->PowerUp(), PowerUpKind::EnegyBomb);
    // The effect replaces the bubble's picture: the sprite is switched off and the effect sits as
    // a child exactly at its centre.
    EXPECT_FALSE(ball->GetComponent<engine::SpriteRenderer>()->enabled());
    ASSERT_EQ(ball->transform()->childCount(), 1);
    EXPECT_EQ(ball->transform()->GetChild(0)->localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(ball->newBall);
    EXPECT_FALSE(meter_->ballCreated);
    EXPECT_FALSE(meter_->isTweening);
    // Creation and tween are over, but isLaunching lasts until the bomb is shot, and the button
    // stays hidden until then.
    EXPECT_TRUE(meter_->isLaunching);
    ball->StartBall({0.0f, 1.0f, 0.0f}, nullptr, false, true);  // the bomb is shot
    EXPECT_FALSE(meter_->isLaunching);
    EXPECT_TRUE(button_->gameObject()->activeSelf());
}

TEST_F(EnergyMeter, TheBombMakesALauncherBubbleWhenTheCellIsEmpty) {
    AddMeter(4);
    // Already in play, so the bomb starts as soon as the fifth throw fills the meter.
    Status(GameState::Playing);
    for (int i = 0; i < 5; ++i)
        meter_->OnDestroyBalls(nullptr, true);
    StepFrames(2);
    const Ball* made = catapult_->GetComponent<Square>()->Busy();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(meter_->EnegyBallReady());
    // The controller must know the new bubble as the one to launch, not just the cell.
    EXPECT_EQ(controller_->lauchingBall.Get(), made);
    EXPECT_FALSE(made->GetComponent<engine::SpriteRenderer>()->enabled());
}

}  // namespace
