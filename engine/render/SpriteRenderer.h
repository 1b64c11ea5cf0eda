#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on its object: the sprite's pivot sits on the object's position, and the picture
// follows the object's rotation and scale (a negative scale mirrors it). The colour tints the
// sprite's pixels, its alpha fades them.
class SpriteRenderer : public Renderer {
public:
    // None draws nothing.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Mirrors the picture about its pivot, across the object's y axis (flipX) or x axis (flipY).
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The drawn rectangle in world space (an empty box at the position without a sprite).
    Bounds bounds() const;

    void Draw(DrawList& list) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
