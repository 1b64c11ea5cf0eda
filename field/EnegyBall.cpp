/*
 * Gathers energy from dropped and thrown-away bubbles and turns a full meter into a bomb in the
 * launcher. OnDestroyBalls adds the gain, an effect flies to the button, and ShowProgress then
 * redraws the bar or starts BombRoutine. That routine waits for play to resume, empties the meter
 * and sends a second effect to the launcher, where ArmBomb powers up the bubble. Three flags
 * overlap along the way: isTweening and ballCreated run from the filling gain until ArmBomb ends,
 * while isLaunching runs from LaunchEnegyBall until Shoot.
 */
#include "field/EnegyBall.h"

#include <glm/geometric.hpp>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "field/Ball.h"
#include "field/LevelData.h"
#include "field/Square.h"
#include "field/bouncer.h"
#include "field/common/EventCenter.h"
#include "meta/InitScript.h"
#include "play/SoundBase.h"
#include "play/mainscript.h"
#include "play/ShootNotify.h"

namespace {

void HidePicture(engine::GameObject& object) {
    if (auto* picture = object.GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(false);
}

}  // namespace

void EnegyBall::Awake() {
    instance = this;
    // Keeps the bar's full size as the scale for SetBar. This has to happen before Start calls
    // SetBar(0), which shrinks the bar to zero height.
    if (enegyBombProgress) enegyProgressRect = enegyBombProgress->sizeDelta();
    if (btnEnegyBomb)
        btnEnegyBomb->onClick.AddListener([self = engine::Ref<EnegyBall>(this)] {
            // The click listener and the tween callbacks below hold a Ref and test it, because
            // they can fire after this component is gone.
            if (self) self->OnClickBall();
        });
}

void EnegyBall::Start() {
    progress = 0.0f;
    SetBar(0.0f);
    // Read once here, so the level number stays fixed for this component's life. A missing entry
    // reads as 0 and hides the button.
    level = engine::Prefs::GetInt("OpenLevel", 0);
    if (level < kFirstLevel && btnEnegyBomb) btnEnegyBomb->gameObject()->SetActive(false);
}

void EnegyBall::OnEnable() {
    EventCenter::register_(GameEventId::LaunchBoost, EventCallback::Bind(this, &EnegyBall::onLaunchBoost));
    EventCenter::register_(GameEventId::Shoot, EventCallback::Bind(this, &EnegyBall::onShoot));
}

void EnegyBall::OnDisable() {
    EventCenter::unregEvent(GameEventId::LaunchBoost, EventCallback::Bind(this, &EnegyBall::onLaunchBoost));
    EventCenter::unregEvent(GameEventId::Shoot, EventCallback::Bind(this, &EnegyBall::onShoot));
}

void EnegyBall::onLaunchBoost(int32_t, const std::any&) {
    if (boostBgEffect) boostBgEffect->SetActive(true);
}

void EnegyBall::onShoot(int32_t, const std::any&) {
    if (boostBgEffect) boostBgEffect->SetActive(false);
}

bool EnegyBall::Refuses() const {
    // isLaunching stays set until Shoot, so bubbles that drop while an armed bomb waits in the
    // launcher add nothing.
    return level < kFirstLevel || isLaunching || ballCreated || Full() ||
           mainscript::CurrentStatus() == GameState::WinProccess;
}

void EnegyBall::OnDestroyBalls(engine::GameObject* object, bool launchedBall) {
    if (Refuses()) return;
    // An empty meter takes 5 thrown-away bubbles at 0.2, 25 drops at 0.04 on the first level, or
    // 100 drops at 0.01 later. Full compares with 0.999 so that rounding in these sums cannot hold
    // back the last step.
    progress += launchedBall ? kRecycleGain : (level == kFirstLevel ? kFirstLevelGain : kLaterGain);
    if (Full()) {
        // The extra move is granted as soon as the meter fills, before the effect has landed or
        // the bomb exists.
        LevelData::LimitAmount(LevelData::LimitAmount() + 1);
        engine::Log("Enegy Progress: " + std::to_string(progress) +
                    " LimitAmount: " + std::to_string(LevelData::LimitAmount()));
        // Both flags go up before the effect starts flying, so Busy holds the launcher and Refuses
        // blocks further gains during the flight.
        isTweening = true;
        ballCreated = true;
    }
    if (object)
        FlyRecycleEffect(*object);
    else
        ShowProgress();
}

void EnegyBall::ShowProgress() {
    if (Full())
        LaunchEnegyBall();
    else
        SetBar(progress);
}

void EnegyBall::SetBar(float fill) {
    // Only the height changes: with a saved height of 200, a fill of 0.25 gives 50.
    if (enegyBombProgress) enegyBombProgress->SetSizeDelta({enegyProgressRect.x, fill * enegyProgressRect.y});
}

void EnegyBall::FlyRecycleEffect(engine::GameObject& from) {
    const glm::vec3 start = from.transform()->position();
    engine::GameObject* effect = engine::Resources::InstantiateTemplate(recycleEffect, start);
    // Without an effect or a button to fly to, the progress is shown at once. Returning without
    // that call would leave a full meter with no bomb and its flags still set.
    if (!effect || !btnEnegyBomb) {
        if (effect) engine::Object::Destroy(effect);
        ShowProgress();
        return;
    }
    const glm::vec3 end = btnEnegyBomb->transform()->position();
    // The duration follows from the distance to keep the speed constant: 80 units at 160 per
    // second take 0.5 s.
    engine::Tweens::Move(effect->transform(), end, glm::distance(start, end) / kRecycleSpeed)
        .OnComplete([self = engine::Ref<EnegyBall>(this), fly = engine::Ref<engine::GameObject>(effect)] {
            if (fly) engine::Object::Destroy(fly.Get());
            if (self) self->ShowProgress();
        });
}

void EnegyBall::OnClickBall() {
    const InitScript* store = InitScript::Instance.Get();
    const mainscript* controller = mainscript::Instance();
    // Ignores the press while a boost is active, the field is tweening, or a bomb is being
    // prepared, so the bubble in the launcher is kept.
    if ((store && store->BoostActivated) || (controller && controller->isTweening) || ballCreated || Full())
        return;
    engine::GameObject* cell = LauncherCell();
    Ball* ball = cell ? cell->GetComponent<Square>()->Busy() : nullptr;
    if (!ball) return;
    if (ShootNotify* hint = ShootNotify::instance.Get()) hint->Stop();
    ball->RecycleBall();
    OnDestroyBalls(ball->gameObject(), true);
    SoundBase::Play(&SoundBase::recycle);
}

void EnegyBall::CheckEnegyProgress() {
    if (progress >= 1.0f) LaunchEnegyBall();
}

void EnegyBall::LaunchEnegyBall() {
    // Several effects can be in the air when the meter fills, and each one that lands on a full
    // meter calls this. The flag lets just the first start the routine.
    if (isLaunching) return;
    isLaunching = true;
    StartRoutine(BombRoutine());
}

engine::Routine EnegyBall::BombRoutine() {
    const glm::vec3 from = btnEnegyBomb ? btnEnegyBomb->transform()->position() : glm::vec3(0.0f);
    engine::GameObject* effect = engine::Resources::InstantiateTemplate(effectObj, from);
    const engine::Ref<engine::GameObject> flying(effect);
    if (btnEnegyBomb) btnEnegyBomb->gameObject()->SetActive(false);
    // The meter stays full during this wait and is emptied only once the game is back in the
    // Playing state.
    while (mainscript::CurrentStatus() != GameState::Playing)
        co_await engine::WaitSeconds(kStatusPollSeconds);
    progress = 0.0f;
    engine::Log("Enegy Bomb");
    SetBar(0.0f);
    engine::GameObject* cell = LauncherCell();
    // With nothing to fly or nowhere to fly to, arming happens immediately, because ArmBomb is
    // also what clears the flags that hold the launcher.
    if (!flying || !cell) {
        ArmBomb(flying.Get());
        co_return;
    }
    engine::Tweens::Move(flying->transform(), cell->transform()->position(), kBombFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<EnegyBall>(this), flying] {
            if (self) self->ArmBomb(flying.Get());
        });
}

void EnegyBall::ArmBomb(engine::GameObject* effect) {
    engine::GameObject* cell = LauncherCell();
    Square* slot = cell ? cell->GetComponent<Square>() : nullptr;
    mainscript* controller = mainscript::Instance();
    // An empty launcher gets a new bubble first, registered with both the slot and the controller,
    // so there is something to carry the bomb.
    if (slot && !slot->Busy() && controller) {
        if (Ball* made = controller->createFirstBall(cell->transform()->position())) {
            HidePicture(*made->gameObject());
            slot->Busy(made);
            controller->lauchingBall = made;
        }
    }
    // Read again after the step above, so this is either the bubble that was already there or the
    // one just made.
    Ball* bomb = slot ? slot->Busy() : nullptr;
    if (bomb) {
        if (effect) {
            // As a child at local zero, the effect sits on the bubble and moves with it in place
            // of the hidden picture.
            effect->transform()->SetParent(bomb->transform());
            effect->transform()->SetLocalPosition(glm::vec3(0.0f));
        }
        bomb->PowerUp(PowerUpKind::EnegyBomb);
        HidePicture(*bomb->gameObject());
        if (auto* launcher = bomb->GetComponent<bouncer>()) launcher->newBall();
    } else if (effect) {
        engine::Object::Destroy(effect);
    }
    // Cleared on every path, even when no bomb could be made. isLaunching is left for Shoot to
    // clear.
    ballCreated = false;
    isTweening = false;
}

void EnegyBall::ShowExplosion(const glm::vec3& at) const {
    engine::Resources::InstantiateTemplate(explosionEffect, at);
}

void EnegyBall::Shoot() {
    isLaunching = false;
    if (btnEnegyBomb) btnEnegyBomb->gameObject()->SetActive(true);
}

bool EnegyBall::Busy() {
    const EnegyBall* meter = instance.Get();
    return meter && (meter->isTweening || meter->Full());
}

bool EnegyBall::Animating() {
    const EnegyBall* meter = instance.Get();
    return meter && meter->isTweening;
}

bool EnegyBall::Launching() {
    const EnegyBall* meter = instance.Get();
    return meter && meter->isLaunching;
}

bool EnegyBall::EnegyBallReady() const {
    const engine::GameObject* cell = LauncherCell();
    const Square* slot = cell ? cell->GetComponent<Square>() : nullptr;
    const Ball* ball = slot ? slot->Busy() : nullptr;
    return ball && ball->PowerUp() == PowerUpKind::EnegyBomb;
}

engine::GameObject* EnegyBall::LauncherCell() const {
    // An assigned launchingBall takes precedence over the controller's boxCatapult; the result is
    // null when neither exists.
    if (launchingBall) return launchingBall->gameObject();
    const mainscript* controller = mainscript::Instance();
    return controller ? controller->boxCatapult.Get() : nullptr;
}
