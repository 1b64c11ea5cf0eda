#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SideBySide.h"
#include "engine/render/GpuTextureCache.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {

Color ColorAt(const std::uint8_t* p) {
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Store(Color color, std::uint8_t* p) {
    p[0] = ChannelToByte(color.r);
    p[1] = ChannelToByte(color.g);
    p[2] = ChannelToByte(color.b);
    p[3] = ChannelToByte(color.a);
}

// Revisions are counted for all textures together, so that no two pictures ever share one: a texture made
// where another one was freed still reads as new.
std::uint64_t NextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), revision_(NextRevision()) {}

Texture2D::~Texture2D() {
    GpuTextureCache::Forget(*this);
}

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface& surface) {
    auto texture = std::make_shared<Texture2D>(surface.w, surface.h);
    texture->Paste(surface);
    return texture;
}

// The pending work runs before the pixels are first made, so that a drawing that covers the whole texture
// is copied in at once rather than over a cleared texture.
std::vector<std::uint8_t>& Texture2D::Pixels() const {
    if (!pending_.empty()) RunPendingWork();
    if (pixels_.empty()) pixels_.assign(ByteSize(), 0);
    return pixels_;
}

std::size_t Texture2D::ByteSize() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

// The work was announced as a change when it was deferred: what it writes keeps that revision.
void Texture2D::RunPendingWork() const {
    auto& self = const_cast<Texture2D&>(*this);  // pending work is only ever given to a changeable texture
    const std::uint64_t announced = revision_;
    ahead_.clear();
    inputs_.clear();
    while (!pending_.empty()) {
        std::vector<std::function<void(Texture2D&)>> work;
        work.swap(pending_);
        for (auto& step : work)
            step(self);
    }
    self.revision_ = announced;
}

void Texture2D::Defer(std::function<void(Texture2D&)> work) {
    pending_.push_back(std::move(work));
    revision_ = NextRevision();
}

void Texture2D::DeferAhead(std::function<void()> prepare) {
    ahead_.push_back(std::move(prepare));
}

void Texture2D::DependOn(std::weak_ptr<const Texture2D> source) {
    inputs_.push_back(std::move(source));
}

namespace {

// The work ahead of one run (each job holds what it reads and writes); kept to reuse its memory.
std::vector<std::function<void()>> g_jobs;

// More threads than this gain little for the handful of drawings a scene brings.
constexpr unsigned kMostAheadThreads = 8;

void RunJob(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception&) {
        // The pending work does the job again on the drawing thread, and says what went wrong there.
    }
}

}  // namespace

// A texture's work ahead is taken once: what is taken leaves it.
void Texture2D::RunWorkAhead(std::span<const Texture2D* const> textures) {
    std::vector<std::function<void()>>& jobs = g_jobs;
    jobs.clear();
    const auto take = [&jobs](const Texture2D& texture) {
        for (auto& job : texture.ahead_)
            jobs.push_back(std::move(job));
        texture.ahead_.clear();
    };
    for (const Texture2D* texture : textures) {
        if (!texture || !texture->HasWorkAhead()) continue;
        take(*texture);
        for (const auto& input : texture->inputs_) {
            if (std::shared_ptr<const Texture2D> source = input.lock()) take(*source);
        }
        texture->inputs_.clear();
    }
    // What SDL keeps for a helper thread (its error text) goes with the thread.
    RunSideBySide(jobs.size(), kMostAheadThreads, [&jobs](std::size_t i) { RunJob(jobs[i]); }, SDL_TLSCleanup);
    jobs.clear();
}

std::size_t Texture2D::Offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const int row = height_ - 1 - y;  // stored from the top row down
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
           4;
}

Color Texture2D::GetPixel(int x, int y) const {
    return ColorAt(&Pixels()[Offset(x, y)]);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    const float x0 = std::floor(x);
    const float y0 = std::floor(y);
    const float tx = x - x0;
    const float ty = y - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const Color bottom = Color::Lerp(GetPixel(ix, iy), GetPixel(ix + 1, iy), tx);
    const Color top = Color::Lerp(GetPixel(ix, iy + 1), GetPixel(ix + 1, iy + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Store(color, &Pixels()[Offset(x, y)]);
    revision_ = NextRevision();
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            colors.push_back(GetPixel(x, y));
    }
    return colors;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        LogError("Texture2D::SetPixels: " + std::to_string(colors.size()) + " colours for a " +
                 std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return false;
    }
    std::vector<std::uint8_t>& pixels = Pixels();
    std::size_t i = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            Store(colors[i++], &pixels[Offset(x, y)]);
    }
    revision_ = NextRevision();
    return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    SurfacePtr surface = ImageCodec::Decode(bytes, error);
    if (!surface) {
        LogError("Texture2D::LoadImage: cannot decode the image (" + error + ")");
        return false;
    }
    width_ = surface->w;
    height_ = surface->h;
    pending_.clear();  // the new image replaces whatever was still to be drawn
    ahead_.clear();
    inputs_.clear();
    pixels_.clear();
    Paste(*surface);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::string error;
    std::vector<std::uint8_t> png;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(Pixels().data(), width_, height_, 32, width_ * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (surface) png = ImageCodec::EncodePng(*surface, error);
    if (png.empty()) LogError("Texture2D::EncodeToPNG failed (" + (surface ? error : SDL_GetError()) + ")");
    return png;
}

void Texture2D::WriteRgba(int x, int top, int width, int height, const std::uint8_t* rgba, int pitch) {
    const int left = std::max(x, 0), right = std::min(x + width, width_);
    const int first = std::max(top, 0), last = std::min(top + height, height_);
    if (left >= right || first >= last) return;
    if (pixels_.empty() && pending_.empty() && x == 0 && top == 0 && width == width_ && height == height_ &&
        pitch == width_ * 4) {
        pixels_.assign(rgba, rgba + ByteSize());
        revision_ = NextRevision();
        return;
    }
    std::vector<std::uint8_t>& pixels = Pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    for (int row = first; row < last; ++row) {
        const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(row - top) * pitch + (left - x) * 4;
        std::memcpy(&pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(left)) *
                            4],
                    from, rowBytes);
    }
    revision_ = NextRevision();
}

void Texture2D::Paste(SDL_Surface& surface) {
    SurfacePtr converted;
    SDL_Surface* rgba = &surface;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = ImageCodec::ToRgba(surface);
        rgba = converted.get();
    }
    if (!rgba) {
        LogError(std::string("Texture2D: cannot convert the image (") + SDL_GetError() + ")");
        return;
    }
    SDL_LockSurface(rgba);
    WriteRgba(0, 0, rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_UnlockSurface(rgba);
}

}  // namespace engine
