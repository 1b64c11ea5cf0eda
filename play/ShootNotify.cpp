/*
 * Adds up idle play time frame by frame and fires the hint once when it reaches NotifyTime; Stop
 * rearms it. The count advances only while the game is Playing, the meter is not launching and the
 * launcher holds a bubble free of the boosts tested in BoostOn. Otherwise it keeps its value
 * instead of starting over.
 */
#include "play/ShootNotify.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "field/Ball.h"
#include "field/EnegyBall.h"
#include "field/Square.h"
#include "play/mainscript.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.6f;
// The hint shows from this level on.
constexpr int32_t kLastLevelWithoutHint = 2;

}  // namespace

void ShootNotify::Awake() {
    instance = this;
}

void ShootNotify::OnDestroy() {
    // Another object may have taken over the instance by now, and clearing it then would drop the
    // live one.
    if (instance.Get() == this) instance = nullptr;
}

void ShootNotify::Start() {
    level = engine::Prefs::GetInt("OpenLevel", 0);
    if (engine::GameObject* finger = notifyFinger.Get())
        engine::Tweens::Scale(finger->transform(), kPulseScale, kPulseSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::TweenLoop::Yoyo);
}

void ShootNotify::Stop() {
    notifying = false;
    timer = 0.0f;
    if (engine::GameObject* finger = notifyFinger.Get()) finger->SetActive(false);
}

// A missing controller, slot or bubble also gives true, so an empty launcher holds the count just
// as a boosted bubble does.
bool ShootNotify::BoostOn() {
    const mainscript* controller = mainscript::Instance();
    const engine::GameObject* slot = controller ? controller->boxCatapult.Get() : nullptr;
    const Square* catapult = slot ? slot->GetComponent<Square>() : nullptr;
    const Ball* ball = catapult ? catapult->Busy() : nullptr;
    return !ball || ball->lightningBoost || ball->magicBoost || ball->fireBoost;
}

void ShootNotify::Update() {
    if (notifying || mainscript::CurrentStatus() != GameState::Playing) return;
    const EnegyBall* meter = EnegyBall::instance.Get();
    if ((meter && meter->isLaunching) || BoostOn()) return;
    timer += engine::Time::deltaTime();
    if (timer >= NotifyTime) Notify();
}

void ShootNotify::Notify() {
    counting = false;
    notifying = true;
    // On levels 0 to 2 the hint still counts as fired, so Update rests there too, but the finger
    // stays hidden.
    if (level > kLastLevelWithoutHint) {
        if (engine::GameObject* finger = notifyFinger.Get()) finger->SetActive(true);
    }
}
