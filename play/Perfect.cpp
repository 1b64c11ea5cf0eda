/*
 * Picks a random picture and starts the hide timer each time the object is enabled. The timer runs
 * even when there is no picture to show, so the object still switches itself off.
 */
#include "play/Perfect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Canvas units per world unit of a picture's own size.
constexpr float kCanvasUnitsPerUnit = 100.f;

}  // namespace

void Perfect::OnEnable() {
    ShowRandomPicture();
    StartRoutine(PerfectAction());
}

void Perfect::ShowRandomPicture() {
    auto* image = GetComponent<engine::Image>();
    if (images.empty() || !image) {
        engine::LogWarning(ToString() + ": no picture to show");
        return;
    }
    image->SetSprite(engine::Resources::LoadSprite(images[engine::Random::Index(images.size())]));
    auto* area = dynamic_cast<engine::RectTransform*>(transform());
    // A sprite of 2.56 by 1.28 world units becomes 256 by 128 on the canvas; without a sprite the
    // old size stays.
    if (area && image->sprite())
        area->SetSizeDelta(glm::vec2(image->sprite()->bounds().size()) * kCanvasUnitsPerUnit);
}

engine::Routine Perfect::PerfectAction() {
    co_await engine::WaitSeconds(kShowSeconds);
    gameObject()->SetActive(false);
}
