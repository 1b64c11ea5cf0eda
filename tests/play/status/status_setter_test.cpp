/*
 * Drives GameEvent's status setter and compares the journal with the exact order expected: log
 * line, side effects, listeners in the order they were added, then the store. Because the store
 * comes last, a listener that reads the holder sees the previous status, which is what "over"
 * records. Further tests cover repeated and nested changes, the timed return from WaitAfterClose,
 * a duplicate holder, the status a scene load leads to, and the developer keys.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyCode.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "tests/play/status/StatusTest.h"

using Journal = std::vector<std::string>;

namespace {

TEST_F(StatusTest, ChangeLogsRunsSideEffectsThenListenersAndStoresLast) {
    engine::logging::Capture log;
    // Added before the two named listeners, this one checks that the log line is already written
    // when the first listener runs. It holds the local log by reference, so it is valid only
    // within this test.
    GameEvent::OnStatus.Add(GameEvent::GameStatusHandler::FromCallable([&](GameState) {
        journal.push_back(log.Contains("<color=#00ff00>Map</color>") ? "logged" : "not logged");
    }));
    GameEvent::OnStatus.Add(Listener("first"));
    GameEvent::OnStatus.Add(Listener("second"));

    holder->GameStatus(GameState::Map);
    EXPECT_EQ(journal, (Journal{"map", "logged", "first Map over Loading", "second Map over Loading"}));
    EXPECT_EQ(holder->GameStatus(), GameState::Map);

    journal.clear();
    holder->GameStatus(GameState::Playing);
    EXPECT_EQ(journal, (Journal{"pose 0", "logged", "first Playing over Map", "second Playing over Map"}));
}

TEST_F(StatusTest, SettingTheHeldStatusAgainDoesNothing) {
    GameEvent::OnStatus.Add(Listener("screen"));
    holder->GameStatus(GameState::Playing);
    journal.clear();

    // The capture starts after the first change, so an empty log speaks for the repeated set
    // alone.
    engine::logging::Capture log;
    holder->GameStatus(GameState::Playing);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(StatusTest, SameHandlerTwiceIsCalledTwice) {
    const GameEvent::GameStatusHandler screen = Listener("screen");
    GameEvent::OnStatus.Add(screen);
    GameEvent::OnStatus.Add(screen);
    // Adding does not filter duplicates: one change yields two equal entries.
    holder->GameStatus(GameState::Pause);
    EXPECT_EQ(journal, (Journal{"screen Pause over Loading", "screen Pause over Loading"}));
}

// The menu manager answers GameOver with PlayMenu from inside its listener: that change runs in full at
// once, both listeners hear both statuses, and the outer change is stored last.
TEST_F(StatusTest, StatusSetFromAListenerRunsAtOnceAndTheOuterStatusIsStored) {
    // Set before the listeners are added, so this change leaves no entry and the later ones read
    // "over PreFailed".
    holder->GameStatus(GameState::PreFailed);
    GameEvent::OnStatus.Add(GameEvent::GameStatusHandler::FromCallable([this](GameState value) {
        journal.push_back("menu " + Name(value) + " over " + Name(holder->GameStatus()));
        if (value == GameState::GameOver) holder->GameStatus(GameState::PlayMenu);
    }));
    GameEvent::OnStatus.Add(Listener("ads"));

    holder->GameStatus(GameState::GameOver);
    // The menu listener notes GameOver and then sets PlayMenu while PreFailed is still held, so
    // both listeners hear PlayMenu over PreFailed. PlayMenu is stored as the inner call returns.
    // Only then does the outer call reach the ads listener, which therefore hears GameOver over
    // PlayMenu.
    EXPECT_EQ(journal, (Journal{"menu GameOver over PreFailed", "menu PlayMenu over PreFailed",
                                "ads PlayMenu over PreFailed", "ads GameOver over PlayMenu"}));
    EXPECT_EQ(holder->GameStatus(), GameState::GameOver);
}

// Statuses with a pose or the map event; every other status has no side effect that the journal sees.
TEST_F(StatusTest, SideEffectsOfEachStatus) {
    holder->winStarted = true;  // keeps the win sequence out of this table
    const std::map<GameState, Journal> effects = {
        {GameState::Map, {"map"}},
        {GameState::Playing, {"pose 0"}},
        {GameState::OutOfMoves, {"pose 5"}},
        {GameState::WinProccess, {"pose 4"}},
    };
    // Going back to Loading gives each status the same start, and clearing afterwards drops
    // whatever that reset noted. No time is stepped, so the table covers only what happens inside
    // the setter call, not the timed sequences.
    for (int value = 1; value <= 18; ++value) {
        const auto status = static_cast<GameState>(value);
        holder->GameStatus(GameState::Loading);
        journal.clear();
        holder->GameStatus(status);
        const auto listed = effects.find(status);
        // A status missing from the table must leave the journal empty; the streamed name tells
        // which one failed.
        EXPECT_EQ(journal, listed == effects.end() ? Journal{} : listed->second) << Name(status);
    }
}

TEST_F(StatusTest, WinningAgainResetsBoostsAndSendsThePoseWithoutASecondWinSequence) {
    engine::GameObject* levelCleared = AddNotice("LevelCleared");
    PreLevelBoosts::AimBoost = PreLevelBoosts::ExtraMovesBoost = PreLevelBoosts::ExtraSwitchBallsBoost = true;
    holder->GameStatus(GameState::WinProccess);
    EXPECT_TRUE(holder->winStarted);
    EXPECT_TRUE(levelCleared->activeSelf());
    EXPECT_FALSE(PreLevelBoosts::AimBoost || PreLevelBoosts::ExtraMovesBoost ||
                 PreLevelBoosts::ExtraSwitchBallsBoost);

    // The notice is hidden by hand so that a second win sequence would show itself by activating
    // it. Playing comes in between because setting the held WinProccess again would be ignored.
    levelCleared->SetActive(false);
    holder->GameStatus(GameState::Playing);
    PreLevelBoosts::AimBoost = true;
    journal.clear();
    // winStarted is still true from the first win, so the pose and the boost reset happen again
    // while the notice stays hidden.
    holder->GameStatus(GameState::WinProccess);
    EXPECT_EQ(journal, (Journal{"pose 4"}));
    EXPECT_FALSE(PreLevelBoosts::AimBoost);
    EXPECT_FALSE(levelCleared->activeSelf());
}

// Two waits overlap here: the first runs from 0 to 1 s, the second from 0.5 to 1.5 s. The status
// is still WaitAfterClose at 0.95 s and is Playing at 1.05 s, so the second request does not
// postpone the first.
TEST_F(StatusTest, WaitAfterCloseTurnsIntoPlayingAfterOneSecondUnlessTheStatusMovedOn) {
    GameEvent::OnStatus.Add(Listener("screen"));
    holder->GameStatus(GameState::WaitAfterClose);
    StepSeconds(0.5f);
    holder->GameStatus(GameState::WaitAfterClose);  // the same status: no listener, but a second wait
    EXPECT_EQ(journal, (Journal{"screen WaitAfterClose over Loading"}));

    StepSeconds(0.45f);
    EXPECT_EQ(holder->GameStatus(), GameState::WaitAfterClose);
    StepSeconds(0.1f);
    EXPECT_EQ(holder->GameStatus(), GameState::Playing);

    // Pause is set at 1.05 s and the step ends at 1.55 s, just after the second wait runs out. A
    // wait may resume play only if WaitAfterClose is still the held status.
    holder->GameStatus(GameState::Pause);
    StepSeconds(0.5f);
    EXPECT_EQ(holder->GameStatus(),
              GameState::Pause);  // the second wait ends without resuming behind the pause
    EXPECT_EQ(journal, (Journal{"screen WaitAfterClose over Loading", "pose 0",
                                "screen Playing over WaitAfterClose", "screen Pause over Playing"}));

    holder->GameStatus(GameState::WaitAfterClose);
    holder->GameStatus(GameState::PlayMenu);  // a window opened within the second keeps its status
    StepSeconds(1.1f);
    EXPECT_EQ(holder->GameStatus(), GameState::PlayMenu);
}

TEST_F(StatusTest, ASecondHolderDestroysItsObject) {
    engine::GameObject* second = engine::GameObject::Create("Other");
    second->AddComponent<GameEvent>();
    // The frame lets the removal take effect. The whole object goes, not just the component, so
    // the pointer to it must not be used afterwards.
    StepFrames(1);
    EXPECT_EQ(GameEvent::Instance.Get(), holder);
    EXPECT_FALSE(engine::GameObject::Find("Other"));
}

TEST_F(StatusTest, SceneLoadsSetMapOrRaiseTheEnterEvent) {
    int entered = 0;
    GameEvent::OnEnterGame.Add(GameEvent::GameNotifyHandler::FromCallable([&] { ++entered; }));
    // Each scene builds its own holder, so every load begins with a fresh one in Loading and the
    // outcome depends on the scene's name alone.
    for (const char* scene : {"map", "game", "other"}) {
        engine::SceneManager::RegisterScene(
            scene, [] { engine::GameObject::Create("GameEvent")->AddComponent<GameEvent>(); });
    }

    engine::SceneManager::LoadScene("map");
    StepFrames(1);
    ASSERT_TRUE(GameEvent::Instance);
    // The fixture's holder belongs to the scene left behind, so from here the status is read
    // through Instance.
    EXPECT_NE(GameEvent::Instance.Get(), holder);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), GameState::Map);
    EXPECT_EQ(entered, 0);

    engine::SceneManager::LoadScene("game");
    StepFrames(1);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), GameState::Loading);
    EXPECT_EQ(entered, 1);

    engine::SceneManager::LoadScene("other");
    StepFrames(1);
    EXPECT_EQ(GameEvent::Instance->GameStatus(), GameState::Loading);
    EXPECT_EQ(entered, 1);
    // One map event in total: neither the "game" nor the "other" load raises it or sends a pose.
    EXPECT_EQ(journal, (Journal{"map"}));
}

#ifndef NDEBUG
// Built only without NDEBUG, as the keys are expected only there. The presses build on each other:
// M cuts 4 moves to 1, L takes them to 0 and sets OutOfMoves, and W turns that into WinProccess.
// With winStarted set beforehand, W changes the status without starting the win sequence.
TEST_F(StatusTest, DeveloperKeysLoseAndLeaveOneMove) {
    holder->winStarted = true;
    LevelData::LimitAmount(4);
    PressKey(engine::KeyCode::M);
    EXPECT_EQ(LevelData::LimitAmount(), 1);
    PressKey(engine::KeyCode::L);
    EXPECT_EQ(LevelData::LimitAmount(), 0);
    EXPECT_EQ(holder->GameStatus(), GameState::OutOfMoves);
    PressKey(engine::KeyCode::W);
    EXPECT_EQ(holder->GameStatus(), GameState::WinProccess);
}
#endif

}  // namespace
