#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kBorder = 1;  // repeated edge pixels on every side of a slot

}  // namespace

bool SpriteAtlas::Add(Sprite& sprite) {
    const Rect& rect = sprite.rect();
    const int width = static_cast<int>(std::lround(rect.width));
    const int height = static_cast<int>(std::lround(rect.height));
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    const int slotWidth = width + 2 * kBorder;
    const int slotHeight = height + 2 * kBorder;
    int x = 0, y = 0;
    if (pages_.empty() || !Reserve(pages_.back(), slotWidth, slotHeight, x, y)) {
        pages_.push_back({std::make_shared<Texture2D>(kPageSize, kPageSize)});
        pages_.back().texture->name = "atlas page " + std::to_string(pages_.size());
        Reserve(pages_.back(), slotWidth, slotHeight, x, y);
    }
    Page& page = pages_.back();
    // The sprite's rectangle counts from the bottom of its texture; the page slot from the top.
    const int fromX = static_cast<int>(std::lround(rect.x));
    const int fromTop = sprite.texture()->height() - static_cast<int>(std::lround(rect.y)) - height;
    Blit(*sprite.texture(), fromX, fromTop, width, height, page, x, y);
    const float bottom = static_cast<float>(kPageSize - (y + kBorder + height));
    sprite.PlaceInAtlas(page.texture, Rect(static_cast<float>(x + kBorder), bottom, static_cast<float>(width),
                                           static_cast<float>(height)));
    return true;
}

void SpriteAtlas::Clear() {
    pages_.clear();
}

bool SpriteAtlas::Reserve(Page& page, int width, int height, int& x, int& y) {
    if (page.cursorX + width > kPageSize) {  // open a new shelf below
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + height > kPageSize) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

// Copies a block whose top-left pixel is (fromX, fromTop) in rows from the top, with its edges
// repeated kBorder pixels outwards, so the block lands at (x + kBorder, y + kBorder) of the page.
void SpriteAtlas::Blit(const Texture2D& from, int fromX, int fromTop, int width, int height, Page& page,
                       int x, int y) {
    Texture2D& to = *page.texture;
    for (int row = -kBorder; row < height + kBorder; ++row) {
        const int sourceRow = fromTop + std::clamp(row, 0, height - 1);
        for (int column = -kBorder; column < width + kBorder; ++column) {
            const int sourceColumn = fromX + std::clamp(column, 0, width - 1);
            const Color color = from.GetPixel(sourceColumn, from.height() - 1 - sourceRow);
            to.SetPixel(x + kBorder + column, kPageSize - 1 - (y + kBorder + row), color);
        }
    }
}

}  // namespace engine
