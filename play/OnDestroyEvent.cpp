/*
 * Makes the effects in OnDisable, so switching the object off leaves them too, not only destroying
 * it. The quit flag works only if OnApplicationQuit runs before OnDisable.
 */
#include "play/OnDestroyEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "play/WaitForDestroyComponent.h"

void OnDestroyEvent::OnApplicationQuit() {
    isQuitting = true;
}

void OnDestroyEvent::OnDisable() {
    if (isQuitting) return;
    for (const std::string& path : templates) {
        engine::GameObject* effect = engine::Resources::InstantiateTemplate(path, transform()->position(),
                                                                            transform()->rotation());
        // A template that could not be made is skipped.
        if (effect) effect->AddComponent<WaitForDestroyComponent>();
    }
}
