/*
 * Judges each touch by converting its screen point to world space and testing it against the
 * target's rectangle.
 */
#include "meta/GuidanceEventPenetrate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void GuidanceEventPenetrate::SetTargetImage(engine::Image* target) {
    targetImage = target;
}

bool GuidanceEventPenetrate::IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Canvas& eventCanvas) const {
    const engine::Image* target = targetImage.Get();
    // A target without a rectangle is treated like no target.
    const engine::RectTransform* area = target ? target->rectTransform() : nullptr;
    if (!area) return true;
    return !area->ContainsWorldPoint(eventCanvas.ScreenToWorld(screenPoint));
}
