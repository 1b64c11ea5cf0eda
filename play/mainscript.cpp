// The field controller's creation, start and blocking.
#include "play/mainscript.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "field/Ball.h"
#include "field/ItemKind.h"
#include "field/LevelCounter.h"
#include "field/PreLevelBoosts.h"
#include "field/creatorBall.h"
#include "meta/InitScript.h"
#include "play/GameEvent.h"
#include "play/SoundBase.h"

namespace {

constexpr int kAimSlots = 3;
constexpr float kArrowsFirstWait = 30.0f;
constexpr float kArrowsShown = 3.0f;
constexpr float kSoundOnDb = 1.0f;
constexpr float kSoundOffDb = -80.0f;

// Each boost chosen before the level costs one of its kind as the level starts.
void PayPreLevelBoosts() {
    if (PreLevelBoosts::AimBoost) InitScript::SpendBoost(BoostType::AimBoost, 1);
    if (PreLevelBoosts::ExtraMovesBoost) InitScript::SpendBoost(BoostType::ExtraMoves, 1);
    if (PreLevelBoosts::ExtraSwitchBallsBoost) InitScript::SpendBoost(BoostType::ExtraSwitchBallsBoost, 1);
}

// Without a holder the state reads as Loading, so tests for Playing and for BlockedGame both fail.
GameState Status() {
    GameEvent* holder = GameEvent::Instance.Get();
    return holder ? holder->GameStatus() : GameState::Loading;
}

// The sound registry follows the stored "Sound" switch: its source's volume is the switch, its mixer's
// "soundVolume" 1 dB when on and -80 dB (silent) when off.
void ApplySoundSetting() {
    SoundBase* sound = SoundBase::Instance.Get();
    if (!sound) return;
    const int on = engine::Prefs::GetInt("Sound");
    if (engine::AudioSource* source = sound->audioSource.Get()) source->volume = static_cast<float>(on);
    if (sound->mixer) sound->mixer->SetFloat("soundVolume", on != 0 ? kSoundOnDb : kSoundOffDb);
}

}  // namespace

void mainscript::Awake() {
    engine::Input::SetMultiTouchEnabled(false);
    if (!inst) {
        inst = this;
    } else if (inst.Get() != this) {
        engine::Object::Destroy(gameObject());
    }
    engine::Log("The field controller: " + engine::ToString(inst.Get()));
    // Both lists get slots 0 to 2 here, so an index in that range is valid once Awake has run.
    BallOnLine.assign(kAimSlots, nullptr);
    touchTheBorder.assign(kAimSlots, false);
    ++LevelCounter::levelsCounted;
    // Makes sure an InitScript exists before PayPreLevelBoosts spends through that class further
    // down.
    if (!InitScript::Instance) gameObject()->AddComponent<InitScript>();
    currentLevel = engine::Prefs::GetInt("OpenLevel", 1);
    stage = 1;
    StopControl = false;
    animTable.clear();
    // Takes effect only if the sound registry is already live at this point.
    ApplySoundSetting();
    if (engine::GameObject* creator = engine::GameObject::Find("Creator"))
        creatorBall = creator->GetComponent<::creatorBall>();
    StartRoutine(ShowArrows());
    PayPreLevelBoosts();
    FindSceneParents();
}

void mainscript::FindSceneParents() {
    // SmoothMove gathers its flying items under this same object.
    destroyBallParent = engine::GameObject::Find("-Destroy");
    fallingBallParent = engine::GameObject::Find("-Fall");
    rotatingBallParent = engine::GameObject::Find("-Rotating");
    ballsParent = engine::GameObject::Find("-Ball");
    mesh = engine::GameObject::Find("-Meshes");
}

// These two counters restart at each enabling, whereas the score is reset once, in Start.
void mainscript::OnEnable() {
    videoPlayCount = 0;
    fallballCount = 0;
}

void mainscript::Start() {
    score = 0;
    noSound = engine::Prefs::GetInt("noSound") == 1;
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WaitForPopup);
    Ball::OnDestroy.Add(Ball::BallDestroyedHandler::Bind(this, &mainscript::BlockGame));
    // Saved at once, so a run that breaks off mid-level leaves Won at 0 and SpendLife at 1 unless
    // something has set them since.
    engine::Prefs::SetInt("Won", 0);
    engine::Prefs::SetInt("SpendLife", 1);
    engine::Prefs::Save();
    allDestroyedBalls.clear();
}

void mainscript::OnDestroy() {
    // Binds the same object and method as Start did, so that it matches the entry added there.
    // Left in place, the entry would keep calling a destroyed controller.
    Ball::OnDestroy.Remove(Ball::BallDestroyedHandler::Bind(this, &mainscript::BlockGame));
    if (inst.Get() == this) inst = nullptr;
}

// Called through the Ball::OnDestroy event, whatever the colour. The block goes up first; then a
// running GameBlocker keeps it, a new one takes it over, or it drops again within this call
// because nothing is being destroyed and the field is still.
void mainscript::BlockGame(BallColor /*color*/) {
    block = true;
    // A blocker already running keeps play blocked until its own end: another bubble destroyed
    // meanwhile must not let the out-of-moves test in while the first ones are still going.
    if (blockCheckStarted) return;
    if (!destroyingBalls.empty() || FieldMoving())
        StartRoutine(GameBlocker());
    else
        block = false;
}

bool mainscript::FieldMoving() const {
    const ::creatorBall* builder = creatorBall.Get();
    // With no builder the field counts as still, so a scene without one cannot hold play blocked
    // on this account.
    return builder && builder->levelMoving;
}

bool mainscript::AnyDestroyingBallAlive() const {
    return std::any_of(destroyingBalls.begin(), destroyingBalls.end(), [](const engine::Ref<Ball>& ref) {
        const Ball* bubble = ref.Get();
        if (!bubble || bubble->Destroyed()) return false;
        // An Unbreakable bubble does not count, as waiting for one that stays on the field would
        // hold the block. A bubble without an item kind does count.
        return !bubble->itemKind() || bubble->itemKind()->color != BallColor::Unbreakable;
    });
}

// Tests once a frame and lifts the block when all is quiet. If three bubbles go in a burst, the
// first starts this routine, the other two find blockCheckStarted set, and the block falls once,
// after the last has gone.
engine::Routine mainscript::GameBlocker() {
    blockCheckStarted = true;
    // The BlockedGame state only prolongs a wait already begun; BlockGame does not start one for
    // it.
    while (AnyDestroyingBallAlive() || FieldMoving() || Status() == GameState::BlockedGame)
        co_await engine::NextFrame();
    blockCheckStarted = false;
    // Whatever is left in the list is gone or Unbreakable by now. Without clearing it, the next
    // BlockGame call would see a non-empty list and start a blocker for nothing.
    destroyingBalls.clear();
    block = false;
}

bool mainscript::CanMoveLevelDown() {
    // References to bubbles that no longer exist are dropped first, otherwise they would hold the
    // level in place for good. With three entries of which one is gone, two remain and the answer
    // is false.
    std::erase_if(toDestroyPowerBalls, [](const engine::Ref<Ball>& ref) { return !ref; });
    if (!toDestroyPowerBalls.empty()) engine::Log("Fire ball: " + std::to_string(toDestroyPowerBalls.size()));
    return toDestroyPowerBalls.empty() && !FieldMoving();
}

// Arrows first appear at 30 seconds, go at 33 and return at 63, a cycle of 33 seconds. The state
// is sampled only at the moment of showing, so a cycle that falls outside Playing passes without
// arrows.
engine::Routine mainscript::ShowArrows() {
    co_await engine::WaitSeconds(kArrowsFirstWait);
    while (true) {
        if (Status() == GameState::Playing) {
            if (engine::GameObject* shown = arrows.Get()) shown->SetActive(true);
        }
        co_await engine::WaitSeconds(kArrowsShown);
        // Hides them whatever the state is now, so arrows shown during play do not linger if the
        // state changed meanwhile.
        if (engine::GameObject* shown = arrows.Get()) shown->SetActive(false);
        co_await engine::WaitSeconds(kArrowsFirstWait);
    }
}
