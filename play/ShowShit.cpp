/*
 * Start either begins a timed hide or deactivates the object at once, as decided by a static flag
 * it then clears.
 */
#include "play/ShowShit.h"

#include "engine/core/GameObject.h"

void ShowShit::Start() {
    if (firstLaunch) {
        StartRoutine(HideLater());
    } else {
        gameObject()->SetActive(false);
    }
    firstLaunch = false;
}

void ShowShit::Hide() {
    gameObject()->SetActive(false);
}

engine::Routine ShowShit::HideLater() {
    co_await engine::WaitSeconds(showTime);
    Hide();
}
