#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {
class Image;
}

// On the guidance mask: the mask swallows every touch except those on its target, which pass through
// to the target below.
class GuidanceEventPenetrate : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    engine::Ref<engine::Image> targetImage;

    void SetTargetImage(engine::Image* target);
    // True where the mask takes the touch: everywhere without a target, else outside the target's
    // rectangle.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Canvas& eventCanvas) const override;
};
