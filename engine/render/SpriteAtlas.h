#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class Sprite;

// Packs small sprites into shared pages so that sprites of different pictures draw in one batch. A
// sprite keeps its own texture (what the game reads pixels from); the atlas only changes where it is
// drawn from. Each sprite's edge pixels are repeated around it, so smooth scaling never picks up a
// neighbour.
class SpriteAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Sprites with a side longer than this stay on their own texture.
    static constexpr int kMaxSide = 256;

    // Copies the sprite's pixels into a page and points the sprite there; false when it is too big.
    bool Add(Sprite& sprite);
    // Drops every page (sprites placed before must be added again or rebound).
    void Clear();
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::shared_ptr<Texture2D> texture;
        int shelfY = 0;       // bottom of the open shelf, from the top of the page
        int shelfHeight = 0;  // tallest slot on the open shelf
        int cursorX = 0;      // first free column on the open shelf
    };

    // A free slot of `width` × `height` pixels (top-left corner, from the top of the page).
    bool Reserve(Page& page, int width, int height, int& x, int& y);
    static void Blit(const Texture2D& from, int fromX, int fromTop, int width, int height, Texture2D& page,
                     int x, int y);

    std::vector<Page> pages_;
};

}  // namespace engine
