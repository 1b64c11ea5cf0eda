#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "play/GameState.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Ball;
class Square;
class mainscript;
enum class PlayerAnimState : int32_t;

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

    // Raised with the new status, before it is stored (listeners still read the old one). A listener
    // may set the status again: that change runs in full at once, and the outer change is stored last.
    static inline engine::Event<GameState> OnStatus;
    // Raised when the status changes to Map.
    static inline engine::Event<> OnMapState;
    // Raised when the scene "game" has finished loading.
    static inline engine::Event<> OnEnterGame;

    GameState gameStatus = GameState::Loading;
    // Set when the win sequence starts; never cleared.
    bool winStarted = false;

    GameState GameStatus() const { return gameStatus; }
    // When the status differs: logs it, runs its side effects and the OnStatus listeners. Every
    // WaitAfterClose starts a wait-after-close routine. The status is stored last.
    void GameStatus(GameState value);

    // The win sequence stops waiting for the field to clear after this many seconds and shows the
    // result anyway.
    static constexpr float kClearFieldTimeout = 5.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
#ifndef NDEBUG
    // Developer keys: W wins, L loses, D clears the field, M leaves one move.
    void Update() override;
#endif

private:
    void RunSideEffects(GameState value);
    void OnSceneLoaded(const std::string& sceneName);

    engine::Routine WaitAfterClose();
    engine::Routine LoseSequence();

    // The win sequence and its steps.
    engine::Routine WinSequence();
    void DropFieldBubbles(engine::Transform* meshesBalls);
    void DropLeftFieldBubbles(const engine::GameObject& fieldBalls);
    void DropAll(const std::vector<engine::Ref<Ball>>& balls);
    static Square* SecondLauncherSlot(const mainscript& controller);
    void SendUpLauncherBubble(const mainscript& controller, Square& slot, const engine::Ref<Ball>& ball);
    static void PushOutLeftBubbles();
    void StoreWinResult(mainscript& controller, engine::GameObject& levelCleared);

    static void SendPose(PlayerAnimState pose);
    // The child of "Canvas" with this name (it may be inactive); none, with an error line, when missing.
    static engine::GameObject* CanvasChild(std::string_view name);
    // The scene object by name or path; none, with an error line, when missing.
    static engine::GameObject* FindRequired(std::string_view nameOrPath);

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
