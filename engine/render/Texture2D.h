#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;

namespace engine {

// An image whose pixels live on the CPU, so the game can read and change them; it is uploaded to the
// renderer when it is drawn, and again after it changed. Its pixels are made when they are first needed
// (read, written or drawn): a picture that is never shown costs no memory and no work (see Defer).
//
// Pixel and texture coordinates have their origin at the bottom left: GetPixel(0, 0) is the bottom-left
// pixel, and (u, v) = (0, 0) to (1, 1) covers the whole texture from its bottom-left to its top-right corner.
class Texture2D {
public:
    // A transparent black image (a size below 1 becomes 1).
    Texture2D(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Copies a surface of any format.
    static std::shared_ptr<Texture2D> FromSurface(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the image are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // The colour at (u, v) interpolated between the four nearest pixel centres (edges clamp).
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    // Every pixel, row by row from the bottom row up; the count must be width × height.
    std::vector<Color> GetPixels() const;
    bool SetPixels(std::span<const Color> colors);

    // Decodes a PNG (or any image SDL_image reads) and takes its size. On bad data it logs, keeps its
    // pixels and returns false.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The image as PNG bytes (empty, with a log line, if encoding fails).
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies a block of RGBA bytes whose rows run from the top down, `pitch` bytes apart, so that its
    // top-left pixel lands `top` rows below the image's top edge at column `x`; what falls outside the
    // image is left out.
    void WriteRgba(int x, int top, int width, int height, const std::uint8_t* rgba, int pitch);
    // Copies a surface of any format into the top-left corner (what does not fit is left out).
    void Paste(SDL_Surface& surface);

    // Work that makes or changes the pixels (drawing a picture, copying one in) put off until the pixels
    // are next needed: pending work runs in the order it was given, just before any read, write or
    // upload. The texture counts as changed at once (its revision moves now, not when the work runs).
    void Defer(std::function<void(Texture2D&)> work);
    // A part of the pending work that reads only what it was given and writes only its own result, so
    // that it may run on another thread ahead of the rest (drawing an SVG into an image of its own);
    // the pending work does it itself when it has not run.
    void DeferAhead(std::function<void()> prepare);
    // The pending work copies from `source`: its work ahead runs with this texture's.
    void DependOn(std::weak_ptr<const Texture2D> source);
    // Whether there is work ahead for this texture or the ones it copies from.
    bool HasWorkAhead() const { return !ahead_.empty() || !inputs_.empty(); }
    // Runs the work ahead of these textures and of those they copy from, spread over the machine's
    // cores, before their pixels are needed (the frame that first shows a scene draws much new art).
    static void RunWorkAhead(std::span<const Texture2D* const> textures);

    std::string name;

    // For the renderer: the pixels as RGBA bytes, rows from the top down, and a number that changes with
    // every change of the pixels and that no other texture has had.
    const std::uint8_t* rgba() const { return Pixels().data(); }
    std::uint64_t revision() const { return revision_; }

private:
    std::size_t Offset(int x, int y) const;
    // The pixels, made now if they were not yet: the pending work over a transparent texture.
    std::vector<std::uint8_t>& Pixels() const;
    std::size_t ByteSize() const;
    void RunPendingWork() const;

    int width_ = 1;
    int height_ = 1;
    mutable std::vector<std::uint8_t> pixels_;  // empty until first needed
    mutable std::vector<std::function<void(Texture2D&)>> pending_;
    mutable std::vector<std::function<void()>> ahead_;
    mutable std::vector<std::weak_ptr<const Texture2D>> inputs_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
