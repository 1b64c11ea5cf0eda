/*
 * Reads the level number from the "OpenLevel" preference and then the score under a key built from
 * it, so both must be saved before the object is enabled; the label is not refreshed while it
 * stays visible.
 */
#include "meta/Offlineleadboard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"

engine::Text* Offlineleadboard::FindLabel() const {
    engine::Transform* slot = transform()->Find("Slot");
    engine::Transform* score = slot ? slot->Find("Score") : nullptr;
    auto* text = score ? score->GetComponent<engine::Text>() : nullptr;
    if (!text)
        engine::LogError("The best-score view \"" + gameObject()->name() +
                         "\" has no text at \"Slot/Score\"");
    return text;
}

void Offlineleadboard::OnEnable() {
    label = FindLabel();
    if (!label) return;
    // With "OpenLevel" at 12 the score comes from "Score12"; without a saved level the key is
    // "Score0".
    const int level = engine::Prefs::GetInt("OpenLevel", 0);
    label->SetText(std::to_string(engine::Prefs::GetInt("Score" + std::to_string(level), 0)));
}

void Offlineleadboard::OnDisable() {
    if (engine::Text* text = label.Get()) text->SetText("");
}
