/*
 * Leaves the level from the pause window, either at once or by way of the confirmation window, and
 * reports WaitAfterClose whenever the pause window is disabled.
 */
#include "meta/MenuPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/AnimationManager.h"
#include "meta/InitScript.h"
#include "meta/MenuManager.h"
#include "play/GameEvent.h"

void MenuPause::Awake() {
    if (!btnExit) return;
    const engine::Ref<MenuPause> window = this;
    btnExit->onClick.AddListener([window] {
        if (window) window->OnClickExit();
    });
}

void MenuPause::OnClickExit() {
    if (InitScript::IsUnlimitedLife()) {
        if (auto* window = GetComponent<AnimationManager>()) window->LoseLifeAndGoMap();
        gameObject()->SetActive(false);
        return;
    }
    // Hiding this window triggers OnDisable, so the status is reported on this path too, even
    // though the confirmation opens next.
    gameObject()->SetActive(false);
    MenuManager* manager = MenuManager::Instance.Get();
    if (manager && manager->MenuQuit) manager->MenuQuit->SetActive(true);
}

void MenuPause::OnDisable() {
    if (GameEvent* holder = GameEvent::Instance.Get()) holder->GameStatus(GameState::WaitAfterClose);
}
