/*
 * On every enabling, waits a frame, reads the level's target kind and loads the matching sprite
 * into the object's image.
 */
#include "play/TargetIcon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "field/LevelData.h"

void TargetIcon::OnEnable() {
    StartRoutine(GetTarget());
}

engine::Routine TargetIcon::GetTarget() {
    co_await engine::NextFrame();
    const auto target = static_cast<int32_t>(LevelData::GetTarget());
    // A kind past RescuePets is passed over silently and the present sprite stays, so from here
    // SetIcon warns only about a short list or a missing image.
    if (target >= 0 && target <= static_cast<int32_t>(LevelTargetType::RescuePets)) SetIcon(target);
}

void TargetIcon::SetIcon(int32_t num) {
    auto* image = GetComponent<engine::Image>();
    if (num < 0 || static_cast<size_t>(num) >= targets.size() || !image) {
        engine::LogWarning(ToString() + ": no target icon " + std::to_string(num));
        return;
    }
    image->SetSprite(engine::Resources::LoadSprite(targets[static_cast<size_t>(num)]));
}
