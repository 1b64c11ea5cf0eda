/*
 * Hides the board's own Image when enabled and destroys its rows when disabled, skipping null
 * references before the list is emptied.
 */
#include "meta/LeadboardManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/LeadboardObject.h"

void LeadboardManager::ResetLeadboard() {
    for (const engine::Ref<LeadboardObject>& row : playerIconsList)
        if (row) engine::Object::Destroy(row->gameObject());
    playerIconsList.clear();
}

void LeadboardManager::OnEnable() {
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
}

void LeadboardManager::OnDisable() {
    ResetLeadboard();
}
