#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Sprite;

// The game's pictures by resource path ("Background/map_01" is assets/Sprites/Background/map_01.svg, else
// .png). SVG art is rasterised at the scale the screen shows it at: its own size (width and height on
// its root element, else its viewBox) is its size at 100 pixels per world unit, and it is drawn with as
// many pixels per unit as the main camera puts on the screen, rasterised again whenever that changes
// noticeably. A drawing is rasterised only once its pixels are wanted (drawn or read), at the scale of
// that moment: until then the sprite has its size (read from the SVG's text) but no pixels, so art that
// is loaded and never shown, or shown only after a change of scale, is drawn once or not at all. Art
// that would need more than 4096 pixels on a side is never rasterised: it logs an error, and shows as
// the placeholder (or keeps its earlier pixels after a change of scale). PNG art keeps its pixels at
// 100 per unit. Small pictures share atlas pages, so they draw in few batches.
//
// A path that leads to no picture logs a warning once and gives a magenta and black checker, one
// world unit wide, so the gap is plain to see.
class SpriteLibrary {
public:
    // The same sprite object for the same path, for as long as the library lives; its pixels may
    // be replaced by a sharper rasterisation later.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);

    // The screen pixels one world unit covers (from the main camera); SVG art is rasterised again
    // when this differs from the scale it was made at by more than a few percent.
    static void SetPixelsPerUnit(float pixelsPerUnit);
    static float pixelsPerUnit();

    // How many times SVG art was rasterised (for tests and logs); art found in the art cache is not.
    static int rasterizeCount();
    // Forgets every loaded picture.
    static void Clear();
};

}  // namespace engine
