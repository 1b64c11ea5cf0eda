#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "play/GameState.h"

class Ball;

// Holds the game status and turns each change into its consequences: launcher poses, the win and lose
// sequences, the level hooks, and the OnStatus event the screens follow. One per scene; a second holder
// destroys its own object. Each play of a level needs a fresh holder, since the win sequence runs at
// most once per holder.
class GameEvent : public engine::Behaviour {
public:
    using GameStatusHandler = engine::Delegate<void(GameState)>;
    using GameNotifyHandler = engine::Delegate<void()>;

    // The single holder; set when the first holder wakes.
    static inline engine::Ref<GameEvent> Instance;

    // Raised with the new status, before it is stored (listeners still read the old one).
    static inline engine::Event<GameState> OnStatus;
    // Raised when the status changes to Map.
    static inline engine::Event<> OnMapState;
    // Raised when the scene "game" has finished loading.
    static inline engine::Event<> OnEnterGame;

    GameState gameStatus = GameState::Loading;
    // Set when the win sequence starts; never cleared.
    bool winStarted = false;

    GameState GameStatus() const { return gameStatus; }
    // Logs, runs the new status's side effects and OnStatus listeners when it differs, starts the
    // wait-after-close routine on every WaitAfterClose, and stores the status last.
    void GameStatus(GameState value);

    // How long the win sequence waits for the field to clear before it shows the result anyway.
    static constexpr float kWinClearTimeout = 5.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
#ifndef NDEBUG
    void Update() override;
#endif

private:
    void RunSideEffects(GameState value);

    engine::Routine WaitAfterClose();
    engine::SceneManager::ListenerId sceneLoadedListener_ = 0;

    // The win sequence's own values: the next score index, the bubbles taken from the field, and the
    // number of launcher bubbles sent up.
    int32_t counter_ = 0;
    std::vector<engine::Ref<Ball>> balls_;
    int32_t scoreCounter_ = 0;

    static inline engine::StaticReset reset_{[] {
        Instance = nullptr;
        OnStatus.Clear();
        OnMapState.Clear();
        OnEnterGame.Clear();
    }};
};
