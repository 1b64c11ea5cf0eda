/*
 * Keeps the star count in memory and in the saved preferences. OnEnable loads it, AddStars and
 * MinusStars save each change at once, and OnDisable saves it once more.
 */
#include "meta/StorageManger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kStarCountKey = "StarCount";

}  // namespace

void StorageManger::Awake() {
    if (!instance) instance = this;
}

void StorageManger::OnEnable() {
    starCount = engine::Prefs::GetInt(kStarCountKey, 0);
    UpdateStarText();
}

void StorageManger::OnDisable() {
    WriteStars();
}

void StorageManger::WriteStars() const {
    engine::Prefs::SetInt(kStarCountKey, starCount);
}

// Leaves the counter's text alone; the caller runs UpdateStarText when the new number should
// appear.
void StorageManger::AddStars(int32_t count) {
    starCount += count;
    WriteStars();
}

bool StorageManger::MinusStars(int32_t count) {
    // Checked before anything changes, so the count cannot drop below zero here: 45 less 40 leaves
    // 5, while 39 less 40 is refused.
    if (starCount < count) {
        engine::LogError("减去星星个数：" + std::to_string(count) + "  拥有星星个数：" + std::to_string(starCount));
        return false;
    }
    starCount -= count;
    WriteStars();
    UpdateStarText();
    return true;
}

void StorageManger::UpdateStarText() {
    if (engine::Text* text = txtStar.Get())
        text->SetText(std::to_string(starCount) + "/" + std::to_string(targetCount));
}
