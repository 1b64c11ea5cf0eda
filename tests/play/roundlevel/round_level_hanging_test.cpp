#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LockLevelRounded.h"
#include "field/creatorBall.h"
#include "play/GameEvent.h"
#include "play/mainscript.h"
#include "tests/play/round/RoundScene.h"

namespace {

engine::GameObject* FieldParent() {
    return engine::GameObject::Find("-Meshes/-Ball");
}

int FieldBubbles() {
    return FieldParent()->transform()->childCount();
}

int FallingBubbles() {
    int falling = 0;
    for (const auto& ball : mainscript::Instance()->fallingBalls) {
        if (ball) ++falling;
    }
    return falling;
}

// The wheel's centre, on its field and in place.
void ExpectCentreInPlace(const engine::Ref<Ball>& centre) {
    ASSERT_TRUE(centre) << "the centre is gone";
    EXPECT_FALSE(centre->falling);
    EXPECT_TRUE(centre->CompareTag("centerball"));
    EXPECT_EQ(centre->transform()->parent(), FieldParent()->transform());
}

class RoundLevelTest : public RoundScene {
protected:
    // Plays a shipped level up to the moment the player may shoot.
    void Open(int number) {
        PlayShippedLevel(number);
        ASSERT_TRUE(GameEvent::Instance);
        ASSERT_TRUE(
            StepUntil([] { return GameEvent::Instance->GameStatus() == GameState::PrePlayBanner; }, 10.0f));
        GameEvent::Instance->GameStatus(GameState::Playing);
        StepSeconds(1.0f);
    }

    static engine::Ref<Ball> Centre() {
        const std::vector<engine::GameObject*> found =
            engine::GameObject::FindGameObjectsWithTag("centerball");
        return found.size() == 1 ? engine::Ref<Ball>(found.front()->GetComponent<Ball>())
                                 : engine::Ref<Ball>();
    }
};

// A wheel around its centre (code 53): a ring of six bubbles, a chain from the ring up to the top cell and
// a tail of two bubbles off the ring's right side. One ring bubble is red, the rest blue; the launcher
// holds red bubbles, so that no shot can burst a group.
const std::string kWheel =
    "MODE 1\nSIZE 11/12\nLIMIT 0/10\nCOLOR LIMIT 2\nSTARS 100/200/300\nRANDOMCOLOR 3/3\nCOMPLETE 1\n"
    "0 0 0 0 0 1 0 0 0 0 0\n"
    "0 0 0 0 0 1 0 0 0 0\n"
    "0 0 0 0 0 1 1 0 0 0 0\n"
    "0 0 0 0 1 1 0 0 0 0\n"
    "0 0 0 0 1 53 1 1 1 0 0\n"
    "0 0 0 0 1 3 0 0 0 0\n";

using Cells = std::vector<std::pair<int, int>>;
const Cells kTop = {{0, 5}};
const Cells kChain = {{1, 5}, {2, 5}, {2, 6}};
const Cells kRing = {{3, 4}, {3, 5}, {4, 4}, {4, 6}, {5, 4}, {5, 5}};
const Cells kTail = {{4, 7}, {4, 8}};

template <typename T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> all;
    for (const std::vector<T>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The bubbles of the wheel's cells (rows as in the level text).
std::vector<engine::Ref<Ball>> At(const Cells& cells) {
    constexpr int kRowsLower = 6;  // a Round level's rows start this much lower on the grid
    std::vector<engine::Ref<Ball>> balls;
    for (const auto& [row, col] : cells)
        balls.emplace_back(creatorBall::Instance()->GetSquare(row + kRowsLower, col)->Busy());
    return balls;
}

bool AllFalling(const std::vector<engine::Ref<Ball>>& balls) {
    return std::all_of(balls.begin(), balls.end(), [](const auto& ball) { return !ball || ball->falling; });
}

// The hanging check that follows a shot keeps a whole field up, centre included, on a Round level as on
// a Top level.
TEST_F(RoundLevelTest, TheFirstHangingCheckDropsNothingFromAWholeField) {
    for (const int level : {4, 9, 3}) {
        SCOPED_TRACE(level);
        Open(level);
        const engine::Ref<Ball> centre = Centre();
        const int before = FieldBubbles();
        ASSERT_GT(before, 0);
        mainscript::Instance()->CheckFallBalls();
        StepFrames(2);
        EXPECT_EQ(FallingBubbles(), 0);
        EXPECT_EQ(FieldBubbles(), before);
        if (level != 3) ExpectCentreInPlace(centre);
    }
}

TEST_F(RoundLevelTest, AShotThatBurstsNothingLeavesTheWheelAndItsCentreUp) {
    Play(kWheel);
    const engine::Ref<Ball> centre = Centre();
    const int before = FieldBubbles();
    const glm::vec2 up = ToScreen({0.1f, 0.5f, 0.0f});
    PointerDown(up);
    StepFrames(1);
    PointerUp(up);
    StepFrames(1);
    ASSERT_TRUE(controller->newBall) << "the shot left";
    ASSERT_TRUE(StepUntil(
        [this] { return mainscript::CurrentStatus() == GameState::Playing && !controller->newBall; }, 5.0f));
    StepSeconds(0.5f);
    ExpectCentreInPlace(centre);
    EXPECT_EQ(FallingBubbles(), 0);
    EXPECT_EQ(FieldBubbles(), before + 1) << "the shot joined the wheel";
}

// What hangs from the top or from the centre stays; what is linked to neither falls; the centre stays.
TEST_F(RoundLevelTest, TheWheelHangsFromTheTopAndFromItsCentre) {
    struct Case {
        const char* what;
        Cells burst;
        Cells falls;
        Cells stays;
    };
    const Case cases[] = {
        {"cut from the top", kTop, {}, Join({kChain, kRing, kTail})},
        {"a tail cut off the ring", {{4, 6}}, kTail, Join({kTop, kChain})},
        {"the ring and the top", Join({kTop, kRing}), Join({kChain, kTail}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(kWheel);
        const engine::Ref<Ball> centre = Centre();
        const std::vector<engine::Ref<Ball>> burst = At(c.burst);
        const std::vector<engine::Ref<Ball>> falls = At(c.falls);
        const std::vector<engine::Ref<Ball>> stays = At(c.stays);
        for (const auto& ball : Join({burst, falls, stays}))
            ASSERT_TRUE(ball);
        controller->AbouteToDestroy(burst, false);
        controller->destroyBallsArray(burst, 0.00001f, false, {});
        ASSERT_TRUE(StepUntil([&] { return AllFalling(falls) && AllFalling(burst); }, 2.0f));
        StepSeconds(0.5f);
        ExpectCentreInPlace(centre);
        for (const auto& ball : stays)
            EXPECT_TRUE(ball && !ball->falling);
    }
}

TEST_F(RoundLevelTest, ARoundLevelsFieldCarriesTheWheel) {
    Open(4);
    ASSERT_NE(LockLevelRounded::Instance(), nullptr);
    EXPECT_EQ(LockLevelRounded::Instance()->gameObject(), engine::GameObject::Find("-Meshes"));
}

}  // namespace
