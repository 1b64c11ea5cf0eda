/*
 * Sets OutOfMoves on the holder and steps time to follow the sequence this starts: the notice
 * appears after 0.1 s, and about a second later it hides and the status becomes PreFailed. The
 * other tests disturb that run with added moves, a win or a destroyed notice.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "field/LevelData.h"
#include "tests/play/status/StatusTest.h"

namespace {

// Out of moves with the out-of-moves notice in the scene; the win sequence is kept out.
class LoseSequenceTest : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        notice = AddNotice("OutOfMoves");
        holder->winStarted = true;
        GameEvent::OnStatus.Add(Listener("screen"));
    }

    engine::GameObject* notice = nullptr;
};

TEST_F(LoseSequenceTest, PoseAtOnceNoticeAfterATenthThenTheFailOfferASecondLater) {
    LevelData::LimitAmount(0);
    engine::logging::Capture log;
    holder->GameStatus(GameState::OutOfMoves);
    // The listener still reads Loading because the new status is stored only after the listeners
    // have run.
    EXPECT_EQ(journal, (std::vector<std::string>{"pose 5", "screen OutOfMoves over Loading"}));

    StepSeconds(0.08f);
    EXPECT_FALSE(notice->activeSelf());
    StepSeconds(0.04f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(log.Contains("你输了,  LevelData.LimitAmount = 0", engine::LogLevel::Error));

    // The steps add up to 1.07 s here, just short of 1.1 s, and the next one passes it at 1.17 s.
    StepSeconds(0.95f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(holder->GameStatus(), GameState::OutOfMoves);
    StepSeconds(0.1f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(holder->GameStatus(), GameState::PreFailed);
}

TEST_F(LoseSequenceTest, MovesAddedDuringTheNoticeKeepTheFailOfferAway) {
    LevelData::LimitAmount(0);
    holder->GameStatus(GameState::OutOfMoves);
    StepSeconds(0.5f);
    ASSERT_TRUE(notice->activeSelf());
    // The sequence looks at the moves again when the notice ends, so moves given halfway count.
    LevelData::LimitAmount(5);
    StepSeconds(1.0f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(holder->GameStatus(), GameState::OutOfMoves);
}

TEST_F(LoseSequenceTest, AWinWithinATenthShowsNothing) {
    LevelData::LimitAmount(0);
    engine::logging::Capture log;
    holder->GameStatus(GameState::OutOfMoves);
    StepSeconds(0.05f);
    holder->GameStatus(GameState::WinProccess);
    // Thirty steps cover 1.5 s, beyond the moment of the fail offer, and checking after each one
    // catches even a brief showing.
    for (int i = 0; i < 30; ++i) {
        StepSeconds(0.05f);
        EXPECT_FALSE(notice->activeSelf());
    }
    EXPECT_EQ(holder->GameStatus(), GameState::WinProccess);
    EXPECT_FALSE(log.Contains("你输了"));
}

TEST_F(LoseSequenceTest, MissingNoticeEndsTheSequenceWithAnError) {
    // The fixture's pointer dangles from here on, so this test must not read the notice again.
    engine::Object::DestroyImmediate(notice);
    LevelData::LimitAmount(0);
    engine::logging::Capture log;
    holder->GameStatus(GameState::OutOfMoves);
    StepSeconds(1.5f);
    EXPECT_TRUE(log.Contains("\"Canvas\" has no child \"OutOfMoves\"", engine::LogLevel::Error));
    EXPECT_EQ(holder->GameStatus(), GameState::OutOfMoves);
}

}  // namespace
