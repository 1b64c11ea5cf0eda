/*
 * Holds the game's status and announces its changes. A new value first runs its side effects, then
 * goes to the OnStatus listeners, and is stored last, so code called on the way still reads the
 * old status. Some side effects start coroutines that wait and then set a further status
 * themselves, which is why they check the current state again after waiting. Scene loads feed in
 * from the engine's scene manager while the component is enabled.
 */
#include "play/GameEvent.h"

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/io/Prefs.h"
#include "field/LevelData.h"
#include "field/PreLevelBoosts.h"
#include "field/common/EventCenter.h"
#include "play/PlayerAnimState.h"
#include "play/SoundBase.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"

#ifndef NDEBUG
#include "engine/input/Input.h"
#include "play/mainscript.h"
#endif

using engine::GameObject;
using engine::Routine;
using engine::WaitSeconds;

namespace {

// The moves left as the level record shows them: whole numbers without a fraction.
std::string MovesLeftText() {
    std::ostringstream text;
    text << LevelData::LimitAmount();
    return text.str();
}

}  // namespace

// The first object to wake stays the instance; a later one removes its whole game object.
void GameEvent::Awake() {
    if (!Instance) {
        Instance = this;
    } else if (Instance.Get() != this) {
        Destroy(gameObject());
    }
}

void GameEvent::OnEnable() {
    // The listener captures `this`, so its handle is kept for OnDisable to take it off again.
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener(
        [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
}

void GameEvent::OnDisable() {
    engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void GameEvent::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == "map") {
        GameStatus(GameState::Map);
    } else if (sceneName == "game") {
        // Entering the game scene leaves the status as it is and only tells the OnEnterGame
        // listeners.
        OnEnterGame.Invoke();
    }
}

// Setting the current status again triggers no effects or listeners. WaitAfterClose is the
// exception: it starts its wait on each call, even a repeated one.
void GameEvent::GameStatus(GameState value) {
    if (value != gameStatus) {
        const auto name = EnumMemberName<GameState>(static_cast<int32_t>(value));
        engine::Log("<color=#00ff00>" + std::string(name.value_or("?")) + "</color>");
        RunSideEffects(value);
        OnStatus.Invoke(value);
    }
    // A window closed by the scene's own end has no play left to resume.
    if (value == GameState::WaitAfterClose && gameObject()->activeInHierarchy()) StartRoutine(WaitAfterClose());
    gameStatus = value;
}

// Runs while gameStatus still holds the previous value. The coroutines started here therefore rely
// on their waits before reading the new one.
void GameEvent::RunSideEffects(GameState value) {
    switch (value) {
        case GameState::Map:
            OnMapState.Invoke();
            break;
        case GameState::Playing:
            SendPose(PlayerAnimState::Idle);
            break;
        case GameState::OutOfMoves:
            StartRoutine(LoseSequence());
            break;
        case GameState::GameOver:
            if (AdMobManager* ads = AdMobManager::instance.Get()) ads->OnLevelFinished();
            AnalyticsManager::LevelFaild(engine::Prefs::GetInt("OpenLevel", 0));
            break;
        case GameState::WinProccess:
            PreLevelBoosts::ResetBoosts();
            SendPose(PlayerAnimState::Win);
            // The pose and the analytics report repeat if this state is entered again, but the
            // sequence starts only while winStarted is false.
            if (!winStarted) StartRoutine(WinSequence());
            AnalyticsManager::LevelFinished(engine::Prefs::GetInt("OpenLevel", 0));
            break;
        default:
            break;
    }
}

void GameEvent::SendPose(PlayerAnimState pose) {
    EventCenter::sendEvent(GameEventId::PlayerState, static_cast<int32_t>(pose));
}

GameObject* GameEvent::FindRequired(std::string_view nameOrPath) {
    GameObject* found = GameObject::Find(nameOrPath);
    if (!found) engine::LogError("The scene has no object \"" + std::string(nameOrPath) + "\"");
    return found;
}

// Either lookup can fail; each failure logs its own message and gives null, so callers must test
// the result.
GameObject* GameEvent::CanvasChild(std::string_view name) {
    GameObject* canvas = FindRequired("Canvas");
    if (!canvas) return nullptr;
    engine::Transform* child = canvas->transform()->Find(name);
    if (!child) engine::LogError("\"Canvas\" has no child \"" + std::string(name) + "\"");
    return child ? child->gameObject() : nullptr;
}

// Play resumes a second after a window closed, unless something else (a pause, another window) has
// taken over the status in that second.
Routine GameEvent::WaitAfterClose() {
    co_await WaitSeconds(1.0f);
    if (GameStatus() == GameState::WaitAfterClose) GameStatus(GameState::Playing);
}

// Shows the notice from about 0.1 s to 1.1 s after the moves run out, then moves on to PreFailed.
Routine GameEvent::LoseSequence() {
    SendPose(PlayerAnimState::Lose);
    co_await WaitSeconds(0.1f);
    // A win reached during the first wait cancels the loss before any sound or notice.
    if (gameStatus == GameState::WinProccess) {
        co_await WaitSeconds(0.1f);
        co_return;
    }
    engine::LogPlay(engine::LogLevel::Error, "你输了,  LevelData.LimitAmount = " + MovesLeftText());
    SoundBase::Play(&SoundBase::OutOfMoves);
    const engine::Ref<GameObject> notice = CanvasChild("OutOfMoves");
    // Without the notice the sequence ends here, and the status stays at OutOfMoves as far as this
    // routine goes.
    if (!notice) co_return;
    notice->SetActive(true);
    co_await WaitSeconds(1.0f);
    notice->SetActive(false);
    // The moves are read again because they may have been topped up while the notice was showing;
    // with 1 or more left the status is not touched.
    if (LevelData::LimitAmount() <= 0) GameStatus(GameState::PreFailed);
    co_await WaitSeconds(0.1f);
}

#ifndef NDEBUG
// Debug keys for forcing an outcome. GetKey holds for as long as the key is down, so these calls
// repeat every frame.
void GameEvent::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::W)) GameStatus(GameState::WinProccess);
    if (Input::GetKey(KeyCode::L)) {
        // The limit drops to 0 first so that LoseSequence still finds no moves at its end and goes
        // on to PreFailed.
        LevelData::LimitAmount(0);
        GameStatus(GameState::OutOfMoves);
    }
    if (Input::GetKey(KeyCode::D) && mainscript::Instance()) mainscript::Instance()->destroyAllballs();
    if (Input::GetKey(KeyCode::M)) LevelData::LimitAmount(1);
}
#endif
