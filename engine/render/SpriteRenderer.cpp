#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// The sprite's corners in world space, in the order of the texture's top left, top right, bottom right
// and bottom left. A flipped axis swaps the edges, so the texture's left edge lands on the right (or
// its top at the bottom).
std::array<glm::vec3, 4> WorldCorners(const Sprite& sprite, const Transform& placement, bool flipX,
                                      bool flipY) {
    const glm::vec2 lo = sprite.localMin(), hi = sprite.localMax();
    const float left = flipX ? -lo.x : lo.x, right = flipX ? -hi.x : hi.x;
    const float bottom = flipY ? -lo.y : lo.y, top = flipY ? -hi.y : hi.y;
    return {placement.TransformPoint({left, top, 0.f}), placement.TransformPoint({right, top, 0.f}),
            placement.TransformPoint({right, bottom, 0.f}), placement.TransformPoint({left, bottom, 0.f})};
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
    const Transform& placement = *transform();
    if (!sprite_) return Bounds(placement.position(), glm::vec3(0.f));
    const std::array<glm::vec3, 4> corners = WorldCorners(*sprite_, placement, flipX_, flipY_);
    Bounds box(corners[0], glm::vec3(0.f));
    for (const glm::vec3& corner : corners)
        box.Encapsulate(corner);
    return box;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite_) return;
    const Transform& placement = *transform();
    const SpriteSource source = sprite_->source();
    const std::array<glm::vec3, 4> at = WorldCorners(*sprite_, placement, flipX_, flipY_);
    const glm::vec2 uv0 = source.uvTopLeft, uv1 = source.uvBottomRight;
    list.AddQuad(SortKeyAt(list, placement.position()), source.texture,
                 {DrawVertex{at[0], color_, uv0}, DrawVertex{at[1], color_, {uv1.x, uv0.y}},
                  DrawVertex{at[2], color_, uv1}, DrawVertex{at[3], color_, {uv0.x, uv1.y}}});
}

}  // namespace engine
