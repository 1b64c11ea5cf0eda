/*
 * Null-tolerant helpers for scene objects: callers can pass on the result of a failed lookup
 * without checking it first.
 */
#include "meta/UiObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void UiObjects::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool UiObjects::Shown(const engine::GameObject* object) {
    // A missing object counts as not shown.
    return object && object->activeSelf();
}

// Callers must be ready for null; SetShown and SetText accept it, so a missing child costs only
// the error line.
engine::GameObject* UiObjects::Child(const engine::GameObject& parent, std::string_view path) {
    engine::Transform* child = parent.transform()->Find(path);
    if (!child) {
        engine::LogError("\"" + parent.name() + "\" has no child \"" + std::string(path) + "\"");
        return nullptr;
    }
    return child->gameObject();
}

void UiObjects::SetText(engine::GameObject* object, std::string text) {
    auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (label) label->SetText(std::move(text));
}
