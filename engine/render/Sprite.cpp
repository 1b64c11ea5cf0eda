/*
 * Builds sprites from a texture rectangle and turns that rectangle into world-space corners and
 * texture coordinates. Geometry comes from the sprite's own rectangle, while source() prefers the
 * atlas slot when there is one, so atlas placement never changes a sprite's size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

Rect ClampTo(Rect rect, const Texture2D& texture) {
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    const float x0 = std::clamp(rect.x, 0.f, w);
    const float y0 = std::clamp(rect.y, 0.f, h);
    // The lower limit x0 keeps the width from going negative. On a texture 100 wide, x = -10 with
    // width 50 gives 0 to 40.
    const float x1 = std::clamp(rect.x + rect.width, x0, w);
    const float y1 = std::clamp(rect.y + rect.height, y0, h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Flips y, as pixels count from the bottom and v from the top: in a texture 100 high, y = 20 with
// height 30 gives v from 0.5 to 0.8.
SpriteSource SourceIn(const Texture2D& texture, const Rect& pixels) {
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    return {&texture,
            {pixels.x / w, 1.f - (pixels.y + pixels.height) / h},
            {(pixels.x + pixels.width) / w, 1.f - pixels.y / h}};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        LogError("Sprite::Create: no texture");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    const Rect clamped = ClampTo(rect, *texture);
    if (!(clamped == rect)) LogWarning("Sprite::Create: the rectangle reaches outside the texture; clamped");
    sprite->texture_ = std::move(texture);
    sprite->rect_ = clamped;
    sprite->pivot_ = pivot;
    // Zero, negative and NaN scales all fail this test and become 100, since the corners divide by
    // it.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    return sprite;
}

glm::vec2 Sprite::localMin() const {
    // 200 pixels at 100 per unit with pivot 0.5 run from -1 here to 1 in localMax.
    return -pivot_ * rect_.size() / pixelsPerUnit_;
}

glm::vec2 Sprite::localMax() const {
    return (glm::vec2(1.f) - pivot_) * rect_.size() / pixelsPerUnit_;
}

Bounds Sprite::bounds() const {
    const glm::vec2 lo = localMin();
    const glm::vec2 hi = localMax();
    return Bounds(glm::vec3((lo + hi) * 0.5f, 0.f), glm::vec3(hi - lo, 0.f));
}

SpriteSource Sprite::source() const {
    if (atlasPage_) return SourceIn(*atlasPage_, atlasRect_);
    return SourceIn(*texture_, rect_);
}

void Sprite::PlaceInAtlas(std::shared_ptr<Texture2D> page, Rect pixels) {
    atlasPage_ = std::move(page);
    atlasRect_ = pixels;
}

void Sprite::Rebind(std::shared_ptr<Texture2D> texture, float pixelsPerUnit) {
    if (!texture) return;
    texture_ = std::move(texture);
    rect_ = Rect(0.f, 0.f, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    pixelsPerUnit_ = pixelsPerUnit;
    // The atlas slot was filled for the old texture, so source() uses the new one until
    // PlaceInAtlas is called again.
    atlasPage_.reset();
}

}  // namespace engine
