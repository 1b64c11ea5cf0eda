/*
 * Ties a widget to its RectTransform and canvas, and supplies the default hit test and the drawing
 * colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GreyTextures.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return ComponentType::Cast<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(const glm::vec3& world) const {
    const RectTransform* area = rectTransform();
    return area && area->ContainsWorldPoint(world);
}

Color Graphic::Shade(Color color) const {
    return grey_ ? GreyTextures::Shade(color) : color;
}

Color Graphic::DrawColor() const {
    // The tint goes on before the greying, so a coloured tint turns grey too; alpha stays the
    // product of both.
    return Shade(color_ * tint_);
}

}  // namespace engine
