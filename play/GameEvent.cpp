#include "play/GameEvent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

using engine::Routine;
using engine::WaitSeconds;

void GameEvent::Awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.Get() != this) {
        Destroy(gameObject());
    }
}

void GameEvent::GameStatus(GameState value) {
    if (value != gameStatus) {
        const auto name = EnumMemberName<GameState>(static_cast<int32_t>(value));
        engine::Log("<color=#00ff00>" + std::string(name.value_or("?")) + "</color>");
        RunSideEffects(value);
        OnStatus.Invoke(value);
    }
    if (value == GameState::WaitAfterClose) StartRoutine(WaitAfterClose());
    gameStatus = value;
}

void GameEvent::RunSideEffects(GameState) {}

void GameEvent::OnEnable() {}
void GameEvent::OnDisable() {}

#ifndef NDEBUG
void GameEvent::Update() {}
#endif

Routine GameEvent::WaitAfterClose() {
    co_await WaitSeconds(1.0f);
    GameStatus(GameState::Playing);
}
