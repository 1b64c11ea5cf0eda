/*
 * Charges a power-up from burst balls of one colour. While the lamp is enabled, Ball::OnDestroy
 * feeds OnBallDestroyed, which raises the charge until the lamp is full; OnClick then spends it by
 * giving the power to the controller, provided a ball without a power waits in the catapult. Only
 * Start and ApplyPower clear the charge, so disabling the lamp keeps it.
 */
#include "meta/Lamp.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "field/Ball.h"
#include "field/Square.h"
#include "meta/UiObjects.h"
#include "play/mainscript.h"
#include "play/SoundBase.h"

namespace {

// Null when the controller, the catapult, its Square or the ball in it is missing; OnClick then
// ignores the tap.
Ball* CatapultBall() {
    const mainscript* controller = mainscript::Instance();
    engine::GameObject* catapult = controller ? controller->boxCatapult.Get() : nullptr;
    const Square* cell = catapult ? catapult->GetComponent<Square>() : nullptr;
    return cell ? cell->Busy() : nullptr;
}

bool ControllerBusy(const mainscript& controller) {
    return controller.ballFlying || controller.block || controller.isTweening;
}

}  // namespace

void Lamp::Start() {
    charge_ = 0;
    ShowCharge();
    UiObjects::SetShown(light.Get(), false);
    UiObjects::SetShown(lightningEffect.Get(), false);
    if (colorLamp == BallColor{}) engine::LogWarning("lamp's color not defined");
}

void Lamp::OnEnable() {
    Ball::OnDestroy.Add(Ball::BallDestroyedHandler::Bind(this, &Lamp::OnBallDestroyed));
}

void Lamp::OnDisable() {
    Ball::OnDestroy.Remove(Ball::BallDestroyedHandler::Bind(this, &Lamp::OnBallDestroyed));
}

void Lamp::ShowCharge() {
    if (fillRect) fillRect->SetFillAmount(static_cast<float>(charge_) / kFillCount);
}

void Lamp::OnBallDestroyed(BallColor color) {
    if (color != colorLamp || Full()) return;
    const GameState status = mainscript::CurrentStatus();
    if (status != GameState::Playing && status != GameState::BlockedGame) return;
    ++charge_;
    ShowCharge();
    // A full lamp has already returned at the top, so the sound, animation and light come once per
    // filling, on the 15th ball.
    if (!Full()) return;
    SoundBase::Play(&SoundBase::powerup_fill);
    if (anim) anim->SetTrigger("Play");
    UiObjects::SetShown(light.Get(), true);
}

// A refused tap leaves the charge as it was. The waiting ball must not carry a power yet, and the
// controller must not have a ball in flight, be blocked or be tweening.
void Lamp::OnClick() {
    const mainscript* controller = mainscript::Instance();
    Ball* waiting = CatapultBall();
    if (!controller || !waiting || waiting->PowerUp() != PowerUpKind::NONE || !Full()) return;
    if (mainscript::CurrentStatus() != GameState::Playing || ControllerBusy(*controller)) return;
    ball = waiting;
    clickedLampColor = colorLamp;
    UiObjects::SetShown(light.Get(), false);
    SoundBase::PlayRandom(&SoundBase::powerup_click);
    UiObjects::SetShown(lightningEffect.Get(), true);
    StartRoutine(Flash());
    ApplyPower();
}

engine::Routine Lamp::Flash() {
    co_await engine::WaitSeconds(kFlashSeconds);
    UiObjects::SetShown(lightningEffect.Get(), false);
}

void Lamp::ApplyPower() {
    if (mainscript* controller = mainscript::Instance()) controller->SetPower(powerup);
    charge_ = 0;
    ShowCharge();
}
