#include "play/Background.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "play/mainscript.h"

int32_t Background::PicturesIndex() const {
    for (int i = static_cast<int>(levelBackground.size()) - 1; i >= 0; --i) {
        if (levelBackground[i] < mainscript::currentLevel) return i + 1;
    }
    return 0;
}

void Background::OnEnable() {
    if (!mainscript::Instance()) return;
    const size_t index = static_cast<size_t>(PicturesIndex() % kPictureCount);
    if (index >= pictures.size()) {
        engine::LogWarning(ToString() + ": no background picture " + std::to_string(index) + " of " +
                           std::to_string(pictures.size()));
        return;
    }
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::LogWarning(ToString() + ": no sprite renderer to show " + pictures[index] + " on");
        return;
    }
    renderer->SetSprite(engine::Resources::LoadSprite(pictures[index]));
}
