#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    // The sprite's rectangle counts from the bottom of its texture; the page slot from the top.
    const int fromX = static_cast<int>(std::lround(rect.x));
    const int fromTop = sprite.texture()->height() - static_cast<int>(std::lround(rect.y)) - height;
    if (fromX < 0 || fromTop < 0 || fromX + width > sprite.texture()->width()) return false;
    const int slotWidth = width + 2 * kBorder;
    const int slotHeight = height + 2 * kBorder;
    int x = 0, y = 0;
    if (pages_.empty() || !Reserve(pages_.back(), slotWidth, slotHeight, x, y)) {
        pages_.push_back({std::make_shared<Texture2D>(kPageSize, kPageSize)});
        pages_.back().texture->name = "atlas page " + std::to_string(pages_.size());
        Reserve(pages_.back(), slotWidth, slotHeight, x, y);
    }
    Page& page = pages_.back();
    // A sprite that is given new pixels leaves the atlas first, so its old texture is never copied in.
    page.texture->Defer([from = std::weak_ptr<Texture2D>(sprite.texture()), fromX, fromTop, width, height, x,
                         y](Texture2D& pageTexture) {
        if (const std::shared_ptr<Texture2D> source = from.lock())
            Blit(*source, fromX, fromTop, width, height, pageTexture, x, y);
    });
    page.texture->DependOn(sprite.texture());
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
void SpriteAtlas::Blit(const Texture2D& from, int fromX, int fromTop, int width, int height, Texture2D& page,
                       int x, int y) {
    const int slotWidth = width + 2 * kBorder, slotHeight = height + 2 * kBorder;
    const std::size_t slotPitch = static_cast<std::size_t>(slotWidth) * 4;
    std::vector<std::uint8_t> slot(slotPitch * static_cast<std::size_t>(slotHeight));
    const std::uint8_t* source = from.rgba();
    const auto pixelAt = [&](int column, int row) {
        const int sourceColumn = std::clamp(fromX + column, 0, from.width() - 1);
        const int sourceRow = std::clamp(fromTop + row, 0, from.height() - 1);
        return source + (static_cast<std::size_t>(sourceRow) * static_cast<std::size_t>(from.width()) +
                         static_cast<std::size_t>(sourceColumn)) *
                            4;
    };
    for (int row = 0; row < slotHeight; ++row) {
        const int blockRow = std::clamp(row - kBorder, 0, height - 1);
        std::uint8_t* to = &slot[static_cast<std::size_t>(row) * slotPitch];
        for (int column = 0; column < kBorder; ++column) {
            std::memcpy(to + 4 * column, pixelAt(0, blockRow), 4);
            std::memcpy(to + 4 * (kBorder + width + column), pixelAt(width - 1, blockRow), 4);
        }
        std::memcpy(to + 4 * kBorder, pixelAt(0, blockRow), static_cast<std::size_t>(width) * 4);
    }
    page.WriteRgba(x, y, slotWidth, slotHeight, slot.data(), static_cast<int>(slotPitch));
}

}  // namespace engine
