/*
 * Turns game status changes and ball throws into animator parameters. Both listeners are attached
 * only while the component is enabled. The animator is looked up in Start, so a notification that
 * arrives before then finds an empty reference and is dropped.
 */
#include "play/CharAnim.h"

#include "engine/anim/Animator.h"
#include "field/Ball.h"
#include "play/GameEvent.h"

void CharAnim::Start() {
    anim = GetComponent<engine::Animator>();
}

void CharAnim::OnEnable() {
    GameEvent::OnStatus.Add(GameEvent::GameStatusHandler::Bind(this, &CharAnim::OnStatus));
    Ball::OnThrew.Add(engine::Delegate<void()>::Bind(this, &CharAnim::OnThrew));
}

void CharAnim::OnDisable() {
    GameEvent::OnStatus.Remove(GameEvent::GameStatusHandler::Bind(this, &CharAnim::OnStatus));
    Ball::OnThrew.Remove(engine::Delegate<void()>::Bind(this, &CharAnim::OnThrew));
}

void CharAnim::OnStatus(GameState status) {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    switch (status) {
        case GameState::Playing:
            if (!animator->GetBool("Idle")) animator->SetBool("Idle", true);
            break;
        case GameState::OutOfMoves:
            // Idle is cleared before the trigger so that the standing state is not still requested
            // under the losing one; a return to Playing sets it again.
            animator->SetBool("Idle", false);
            animator->SetTrigger("Lose");
            break;
        case GameState::WinBanner:
            animator->SetTrigger("Win");
            break;
        default:
            break;
    }
}

void CharAnim::OnThrew() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("Throw");
}
