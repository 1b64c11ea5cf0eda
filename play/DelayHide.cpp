/*
 * Runs a single coroutine that replays the particles and later deactivates the object.
 */
#include "play/DelayHide.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void DelayHide::OnEnable() {
    Hide();
}

void DelayHide::Hide() {
    // A wait left over from an earlier call would hide the object too soon.
    StopAllRoutines();
    StartRoutine(HideLater());
}

engine::Routine DelayHide::HideLater() {
    co_await engine::EndOfFrame();
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    co_await engine::WaitSeconds(delay);
    gameObject()->SetActive(false);
}
