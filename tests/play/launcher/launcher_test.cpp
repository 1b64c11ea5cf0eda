/*
 * Plays small levels and checks how the launcher picks colours, swaps its two waiting bubbles,
 * refills its slots and moves bubbles between them. The catapult holds the bubble to be shot and
 * the second slot the next one; an extra slot fills under a boost. The slots' Busy pointers, the
 * game status and the moves left in LevelData decide what may move, so the tests set those by hand
 * and then step frames. Slot ownership can change at once while the bubble is still travelling,
 * which is why owners and positions are checked apart.
 */
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "field/ColorManager.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "field/bouncer.h"
#include "tests/play/round/RoundScene.h"

namespace {

constexpr int kTop = 0, kTargets = 0;

class LauncherTest : public RoundScene {
protected:
    // The colours of `count` new launcher bubbles, one after another.
    std::vector<BallColor> NewColours(int count) {
        // The colour is read before the object is given up, and the bubbles are made one at a
        // time, so the run of earlier colours is the sole link between them.
        std::vector<BallColor> colours;
        for (int i = 0; i < count; ++i) {
            Ball* ball = controller->createFirstBall({0.f, -6.f, 0.f});
            colours.push_back(ColorOf(ball));
            engine::Object::Destroy(ball->gameObject());
        }
        return colours;
    }

    // Compares places, not ownership: a slot's Busy may already name a bubble that is still on its
    // way.
    static bool AtSlot(const Ball* ball, const Square* slot) {
        return glm::distance(ball->transform()->position(), slot->transform()->position()) < 0.01f;
    }
};

TEST_F(LauncherTest, NoThirdBubbleOfAColourInARowWhileTheFieldShowsTwo) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    // The rule limits a random draw, so a long run of bubbles is needed for a breach to have a
    // fair chance to show.
    const std::vector<BallColor> colours = NewColours(120);
    for (size_t i = 2; i < colours.size(); ++i) {
        EXPECT_FALSE(colours[i] == colours[i - 1] && colours[i - 1] == colours[i - 2]) << "bubble " << i;
        EXPECT_TRUE(colours[i] == BallColor::BLUE || colours[i] == BallColor::RED) << "bubble " << i;
    }
}

TEST_F(LauncherTest, AFieldOfOneColourGivesThatColourOnly) {
    // With one colour on the field the limit of two in a row has to give way, or no bubble could
    // be made.
    Play(Level(kTop, kTargets, 10, "3 3 3 3 3 3 3 3 3 3 3\n"));
    EXPECT_EQ(NewColours(5), std::vector<BallColor>(5, BallColor::RED));
}

TEST_F(LauncherTest, TheLevelQueueColoursComeFirstItsRandomEntryTakingTheRule) {
    Play(Level(kTop, kTargets, 10, "1 1 1 1 1 1 1 1 1 1 1\n"));
    LevelData::colorsDict = {{0, BallColor::BLUE}, {1, BallColor::GREEN}, {2, BallColor::RED}};
    // Entries 2 and 3 give green and red. Entry 7 names no colour of its own and comes out blue,
    // the field's one colour, as does the fourth bubble, made once the queue has run out.
    LevelData::randomColors = {2, 7, 3};
    EXPECT_EQ(NewColours(4),
              (std::vector<BallColor>{BallColor::GREEN, BallColor::BLUE, BallColor::RED, BallColor::BLUE}));
    EXPECT_TRUE(LevelData::randomColors.empty());
}

TEST_F(LauncherTest, TheSwapExchangesTheTwoBubblesAndReadiesTheNewOne) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    Ball* shot = Catapult()->Busy();
    Ball* next = Second()->Busy();
    // The slots trade owners within this call, while the bubbles take some time to travel. Until
    // they arrive isTweening is set, and the bubble now in the catapult becomes a newBall later.
    controller->ChangeBoost();
    EXPECT_TRUE(controller->isTweening);
    EXPECT_FALSE(shot->newBall);
    EXPECT_EQ(Catapult()->Busy(), next);
    EXPECT_EQ(Second()->Busy(), shot);
    StepSeconds(0.4f);
    EXPECT_FALSE(controller->isTweening);
    EXPECT_FALSE(Square::waitForAnim);
    EXPECT_TRUE(next->newBall);
    EXPECT_TRUE(AtSlot(next, Catapult()));
    EXPECT_TRUE(AtSlot(shot, Second()));
    EXPECT_EQ(controller->lauchingBall.Get(), next);
}

// The swap's refusals: each leaves both bubbles where they are and says why in the log.
struct Refusal {
    const char* name;
    // Brings about the reason for the refusal; it runs after the level has started and before the
    // test notes what the slots hold.
    void (*arrange)(mainscript&);
    // Text that the log must contain, which tells one refusal from another.
    const char* logLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class SwapRefusal : public LauncherTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SwapRefusal, LeavesTheLauncherAlone) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    GetParam().arrange(*controller);
    // Read after the arranging, since the SwapStillMoving case has itself just exchanged the two
    // bubbles.
    Ball* shot = Catapult()->Busy();
    Ball* next = Second()->Busy();
    // Kept for comparison instead of expecting false: in the SwapStillMoving case a move is
    // already under way, and the refused call must not end it.
    const bool moving = controller->isTweening;
    engine::logging::Capture log;
    controller->ChangeBoost();
    EXPECT_TRUE(log.Contains(GetParam().logLine));
    EXPECT_EQ(Catapult()->Busy(), shot);
    EXPECT_EQ(Second()->Busy(), next);
    EXPECT_EQ(controller->isTweening, moving);
}

// Three of the lines show the tweening flag and the moves left: 1 in the first case and 10 where
// the level's limit is untouched. A power-up in the catapult is reported by its own line. The last
// argument names the tests, so the names must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Launcher, SwapRefusal,
    ::testing::Values(Refusal{"OneMoveLeft", [](mainscript&) { LevelData::LimitAmount(1); },
                              "IsTweening: False  Ball count: 1"},
                      Refusal{"ShotInFlight",
                              [](mainscript&) { mainscript::ChangeStatus(GameState::BlockedGame); },
                              "IsTweening: False  Ball count: 10"},
                      Refusal{"PowerUpInTheCatapult", [](mainscript& c) { c.SetPower(PowerUpKind::FIRE); },
                              "PowerUp:  FIRE"},
                      Refusal{"SwapStillMoving", [](mainscript& c) { c.ChangeBoost(); },
                              "IsTweening: True  Ball count: 10"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST_F(LauncherTest, AShotBubbleLeavesTheCatapultWhichRefillsFromTheNextSlotInPlay) {
    Play(Level(kTop, kTargets, 3, kBlueRed));
    Ball* shot = Catapult()->Busy();
    Ball* next = Second()->Busy();
    StartShot();
    // Marks the bubble as sent off, which makes the catapult let go of it in the next frames.
    shot->setTarget = true;
    LevelData::LimitAmount(2);
    StepFrames(3);
    EXPECT_EQ(Catapult()->Busy(), nullptr);
    EXPECT_EQ(Second()->Busy(), next) << "nothing moves up while the shot is on its way";
    // The return to Playing is what lets the next bubble move up.
    mainscript::ChangeStatus(GameState::Playing);
    StepFrames(1);
    EXPECT_EQ(Catapult()->Busy(), next);
    // The catapult owns the bubble before it gets there; newBall turns true on arrival, so the
    // position is checked after this wait.
    ASSERT_TRUE(StepUntil([next] { return next->newBall; }, 0.5f));
    EXPECT_TRUE(AtSlot(next, Catapult()));
    ASSERT_NE(Second()->Busy(), nullptr) << "two moves left: a new next bubble";

    // With one move left the next slot stays empty once its bubble has moved up.
    StartShot();
    next->setTarget = true;
    LevelData::LimitAmount(1);
    mainscript::ChangeStatus(GameState::Playing);
    StepSeconds(0.5f);
    EXPECT_NE(Catapult()->Busy(), next);
    EXPECT_EQ(Second()->Busy(), nullptr);
}

TEST_F(LauncherTest, TheExtraSwitchBoostBringsAThirdBubbleWhileMoreThanTwoMovesAreLeft) {
    struct Case {
        float moves;
        bool third;
    };
    for (const Case& c : {Case{3.f, true}, Case{2.f, false}}) {
        SCOPED_TRACE(c.moves);
        // The boost is off while the level starts and is switched on in play, so the third bubble
        // has to come from the slot's own frame updates.
        PreLevelBoosts::ExtraSwitchBallsBoost = false;
        Play(Level(kTop, kTargets, static_cast<int>(c.moves), kBlueRed));
        PreLevelBoosts::ExtraSwitchBallsBoost = true;
        StepFrames(2);
        // With 3 moves the extra slot fills and with 2 it stays empty, but the wheel is shown in
        // both cases.
        EXPECT_EQ(First()->Busy() != nullptr, c.third);
        EXPECT_TRUE(First()->transform()->GetChild(0)->gameObject()->activeSelf()) << "the wheel shows";
    }
}

TEST_F(LauncherTest, AWaitingBubbleOfAColourGoneFromTheFieldTakesAFieldColourAtTheRoundsEnd) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    Ball* next = Second()->Busy();
    // The field has just blue and red, so the waiting bubble now has a colour that no field bubble
    // shares.
    next->GetComponent<ColorManager>()->SetColor(BallColor::GREEN);
    StartShot();
    controller->NewRound();
    ASSERT_TRUE(StepUntil([] { return mainscript::CurrentStatus() == GameState::Playing; }, 1.0f));
    StepSeconds(0.1f);
    EXPECT_TRUE(ColorOf(next) == BallColor::BLUE || ColorOf(next) == BallColor::RED);
    EXPECT_EQ(mainscript::colorsDict.size(), 2u);
}

TEST_F(LauncherTest, AMoveBetweenSlotsTakesItsTimeInPlayIsAJumpInTheWinAndWaitsOtherwise) {
    struct Case {
        GameState status;
        float afterAFrame;  // share of the way covered after one frame
    };
    Play(Level(kTop, kTargets, 10, kBlueRed));
    // The way is one unit long, so the height gained equals the share covered. In play one frame
    // gives 1/18, about 0.056, which the tolerance of 0.02 still tells apart from the 0 of a
    // pause.
    for (const Case& c : {Case{GameState::Playing, 1.f / 18.f}, Case{GameState::WinProccess, 1.f},
                          Case{GameState::Pause, 0.f}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        mainscript::ChangeStatus(c.status);
        Square::waitForAnim = true;  // the slots keep still
        auto* companion = Second()->Busy()->GetComponent<bouncer>();
        const glm::vec3 from = companion->transform()->position();
        const glm::vec3 to = from + glm::vec3(0.f, 1.f, 0.f);
        companion->bounceTo(to);
        EXPECT_EQ(companion->targetPrepare, to);
        EXPECT_EQ(companion->tempPosition, from);
        EXPECT_TRUE(controller->isTweening);
        StepFrames(1);
        EXPECT_NEAR(companion->transform()->position().y - from.y, c.afterAFrame, 0.02f);
        // The move is stopped before the bubble is put back; a move still running would carry it
        // off again and spoil the next case's start.
        engine::Tweens::Kill(companion->transform());
        companion->transform()->SetPosition(from);
        Square::waitForAnim = false;
    }
}

TEST_F(LauncherTest, AWaitingBubbleCarriedFarAwayFreesItsSlotWhichRefills) {
    Play(Level(kTop, kTargets, 10, kBlueRed));
    Ball* carried = Second()->Busy();
    // The two distances bracket the limit: at 5.9 units the slot keeps its bubble, at 6.1 it lets
    // go and takes a new one.
    carried->transform()->SetPosition(Second()->transform()->position() + glm::vec3(5.9f, 0.f, 0.f));
    StepFrames(1);
    EXPECT_EQ(Second()->Busy(), carried);
    carried->transform()->SetPosition(Second()->transform()->position() + glm::vec3(6.1f, 0.f, 0.f));
    StepFrames(2);
    ASSERT_NE(Second()->Busy(), nullptr);
    EXPECT_NE(Second()->Busy(), carried);
}

}  // namespace
