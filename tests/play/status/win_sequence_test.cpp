#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "field/Ball.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "play/mainscript.h"
#include "tests/play/status/StatusTest.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// A won level 12 on a scene with the objects the win sequence uses and an empty field: the level-cleared
// notice with its particles, "-Meshes/-Ball", "-Rotating" and the field controller with its second
// launcher slot. No moves are left.
class WinSequenceTest : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        levelCleared = AddNotice("LevelCleared");
        particles =
            GameObject::Create("Stars", levelCleared->transform())->AddComponent<engine::ParticleSystem>();
        GameObject* meshes = GameObject::Create("-Meshes");
        fieldBalls = GameObject::Create("-Ball", meshes->transform());
        rotating = GameObject::Create("-Rotating");
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        controller = camera->AddComponent<mainscript>();
        GameObject* slot = GameObject::Create("boxSecond");
        secondSlot = slot->AddComponent<Square>();
        controller->boxSecond = slot;
        controller->Balls = fieldBalls;
        StepFrames(1);  // the controller starts the level
        mainscript::currentLevel = 12;
        LevelData::LimitAmount(0);
        // Thresholds above every score here, so that the stars are the ones each test sets.
        LevelData::star1 = 10000;
        LevelData::star2 = 20000;
        LevelData::star3 = 30000;
        holder->GameStatus(GameState::Playing);
        journal.clear();
        GameEvent::OnStatus.Add(Listener("screen"));
    }

    void Win(int stars, int score) {
        controller->stars = stars;
        mainscript::Score(score);
        holder->GameStatus(GameState::WinProccess);
    }

    GameObject* levelCleared = nullptr;
    engine::ParticleSystem* particles = nullptr;
    GameObject* fieldBalls = nullptr;
    GameObject* rotating = nullptr;
    mainscript* controller = nullptr;
    Square* secondSlot = nullptr;
};

TEST_F(WinSequenceTest, NoticeAtOnceThenBannerAndWinWindow) {
    Win(2, 100);
    EXPECT_TRUE(levelCleared->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    StepSeconds(1.4f);
    EXPECT_EQ(holder->GameStatus(), GameState::WinProccess);
    StepSeconds(0.3f);
    EXPECT_EQ(holder->GameStatus(), GameState::WinMenu);
    EXPECT_FALSE(levelCleared->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"pose 4", "screen WinProccess over Playing",
                                                 "screen WinBanner over WinProccess",
                                                 "screen WinMenu over WinBanner"}));
}

TEST_F(WinSequenceTest, KeysStoredByTheResult) {
    struct Case {
        const char* name;
        int storedStars;  // 0: the level was never won
        int storedScore;  // 0: no score stored
        int stars;
        int score;
        int expectStars;
        int expectAddStar;  // -1: not written
        int expectCurrentLevel;
        int expectScore;
        // The level the map opened, whether the player has rated, and the rating prompt wanted.
        int openLevel = 12;
        bool rated = false;
        int expectNeedRate = 0;
    };
    const Case cases[] = {
        {"first win", 0, 0, 2, 500, 2, 2, 12, 500},
        {"first play without a star", 0, 0, 0, 80, 0, -1, 0, 80},
        {"replay with more stars", 1, 900, 3, 700, 3, 2, 0, 900},
        {"replay with fewer stars", 3, 300, 2, 700, 3, -1, 0, 700},
        {"replay with as many stars", 2, 0, 2, 50, 2, -1, 0, 50},
        {"first win of a rating level", 0, 0, 1, 500, 1, 1, 12, 500, 20, false, 1},
        {"first win of a rating level, rated before", 0, 0, 1, 500, 1, 1, 12, 500, 20, true, 0},
        {"rating level without a star", 0, 0, 0, 80, 0, -1, 0, 80, 20, false, 0},
        {"rating level replayed", 1, 900, 3, 700, 3, 2, 0, 900, 20, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetInt("OpenLevel", c.openLevel);
        if (c.rated) Prefs::SetInt("Rate", 1);
        if (c.storedStars > 0) Prefs::SetInt("Level.012.StarsCount", c.storedStars);
        if (c.storedScore > 0) Prefs::SetInt("Score12", c.storedScore);
        holder->winStarted = false;
        holder->GameStatus(GameState::Playing);
        engine::logging::Capture log;

        Win(c.stars, c.score);
        StepSeconds(2.0f);
        ASSERT_EQ(holder->GameStatus(), GameState::WinMenu);
        EXPECT_EQ(Prefs::GetInt("Won"), 1);
        EXPECT_EQ(controller->prevStars, c.storedStars);
        EXPECT_TRUE(log.Contains("<color=#00ff00>之前获得的星星：" + std::to_string(c.storedStars) +
                                 "  当前的星星：" + std::to_string(c.stars) + "</color>"));
        EXPECT_EQ(Prefs::GetInt("Level.012.StarsCount"), c.expectStars);
        EXPECT_EQ(Prefs::GetInt("AddStar", -1), c.expectAddStar);
        EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), c.expectCurrentLevel);
        EXPECT_EQ(Prefs::GetInt("Score12"), c.expectScore);
        EXPECT_EQ(Prefs::GetInt("NeedRate", -1), c.expectNeedRate);
    }
}

// Step B walks "-Meshes/-Ball" by position while bubbles leave it, so it drops every other bubble;
// step C drops the rest, and the moves bonus sends the waiting launcher bubble up with index 5 even
// with no moves left; the bubbles of step C take new indices after the bonus.
TEST_F(WinSequenceTest, FieldBubblesDropInOrderAndTheWaitingLauncherBubbleGoesUp) {
    std::vector<engine::Ref<Ball>> field;
    for (int i = 0; i < 4; ++i) {
        GameObject* bubble = GameObject::Create("ball_hd", fieldBalls->transform());
        bubble->transform()->SetLocalPosition(glm::vec3(static_cast<float>(i) - 1.5f, 3.0f, 0.0f));
        bubble->SetTag("Ball");
        Ball* ball = bubble->AddComponent<Ball>();
        ball->SetEnabled(false);
        field.emplace_back(ball);
    }
    GameObject* launcherBubble = GameObject::Create("ball_hd", secondSlot->transform());
    launcherBubble->SetTag("Ball");
    const engine::Ref<Ball> waiting = launcherBubble->AddComponent<Ball>();
    secondSlot->Busy(waiting.Get());
    StepFrames(1);

    Win(1, 10);
    StepSeconds(0.6f);
    EXPECT_TRUE(field[0]->falling && field[2]->falling);
    EXPECT_FALSE(field[1]->falling || field[3]->falling);
    EXPECT_EQ(field[0]->scoreCombo, 1);
    EXPECT_EQ(field[2]->scoreCombo, 2);

    StepSeconds(0.55f);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->scoreCombo, 5);
    EXPECT_TRUE(waiting->CompareTag("Destroy"));
    EXPECT_EQ(waiting->transform()->parent(), fieldBalls->transform());
    EXPECT_EQ(secondSlot->Busy(), nullptr);
    EXPECT_EQ(LevelData::LimitAmount(), 0);
    ASSERT_TRUE(field[1] && field[3]);
    EXPECT_TRUE(field[1]->falling && field[3]->falling);
    EXPECT_EQ(field[1]->scoreCombo, 5);
    EXPECT_EQ(field[3]->scoreCombo, 6);
}

// Something that never leaves the field: the win stops waiting for it 5 s after the wait began and
// shows its result anyway.
TEST_F(WinSequenceTest, WaitsForTheFieldToClearGiveUpAfterFiveSeconds) {
    enum class Stuck { Tagged, Rotating, Falling };
    struct Case {
        const char* name;
        Stuck stuck;       // a bubble that stays tagged "Ball", under "-Rotating", or falling for good
        float waitBegins;  // seconds after the win: after the notice, the drops and the moves bonus
    };
    const Case cases[] = {
        {"tagged bubble", Stuck::Tagged, 1.0f},
        {"rotating bubble", Stuck::Rotating, 1.5f},
        {"falling bubble", Stuck::Falling, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* stuck =
            GameObject::Create("stuck", c.stuck == Stuck::Rotating ? rotating->transform() : nullptr);
        if (c.stuck == Stuck::Tagged) stuck->SetTag("Ball");
        if (c.stuck == Stuck::Falling) {
            stuck->SetTag("Destroy");
            stuck->AddComponent<Ball>()->falling = true;
        }
        holder->winStarted = false;
        holder->GameStatus(GameState::Playing);
        engine::logging::Capture log;

        Win(1, 10);
        StepSeconds(c.waitBegins + 4.8f);
        EXPECT_EQ(holder->GameStatus(), GameState::WinProccess);
        StepSeconds(0.4f);
        EXPECT_EQ(holder->GameStatus(), GameState::WinMenu);
        EXPECT_TRUE(log.Contains("after waiting 5 s", engine::LogLevel::Warning));
        engine::Object::DestroyImmediate(stuck);
    }
}

}  // namespace
