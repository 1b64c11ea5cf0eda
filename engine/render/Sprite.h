#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Where a sprite's pixels are drawn from: a texture and the sprite's corners in it as texture
// coordinates with the origin at the TOP left (as the renderer takes them).
struct SpriteSource {
    const Texture2D* texture = nullptr;
    glm::vec2 uvTopLeft{0.f};
    glm::vec2 uvBottomRight{1.f};
};

// A picture: a rectangle of a texture, the point of it that sits on the object's position (the pivot),
// and how many of its pixels make one world unit.
class Sprite {
public:
    // `rect` in texture pixels (origin bottom left), clamped to the texture; `pivot` relative to the
    // rectangle, (0.5, 0.5) being its centre. Null (with a log line) without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, glm::vec2 pivot,
                                          float pixelsPerUnit = 100.f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite's box in its object's space (world units, z = 0).
    Bounds bounds() const;
    // Corners of the drawn rectangle in the object's space.
    glm::vec2 localMin() const;
    glm::vec2 localMax() const;

    std::string name;

    // Drawing: the sprite's own texture, or its place in an atlas page when it has one.
    SpriteSource source() const;
    void PlaceInAtlas(std::shared_ptr<Texture2D> page, Rect pixels);
    // Gives the sprite new pixels (a sharper rasterisation of the same art), keeping its pivot; its
    // size in the world stays the same when `pixelsPerUnit` grows with the texture.
    void Rebind(std::shared_ptr<Texture2D> texture, float pixelsPerUnit);

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.f;
    std::shared_ptr<Texture2D> atlasPage_;
    Rect atlasRect_;
};

}  // namespace engine
