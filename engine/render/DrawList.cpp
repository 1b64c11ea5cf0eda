/*
 * Collects one frame's triangles in pixel coordinates, then sorts and draws them in batches. Begin
 * must come first, since it sets the view that maps each added vertex. Items hold only ranges into
 * the shared vertex and index buffers, so sorting moves the small items and leaves the geometry
 * where it is. Fingerprint reads the items in their present order and Flush sorts them in place,
 * so a fingerprint meant for comparison between frames is taken before Flush.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/render/GpuTextureCache.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

SDL_Color ToSdl(Color color) {
    return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)};
}

// The sequence makes this a total order, which std::sort needs to keep equal draws as added, being
// unstable. With layer and order equal, a draw at distance 10 comes before one at 4, because 4 <
// 10 is asked with the sides swapped.
bool DrawsBefore(const auto& x, const auto& y) {
    // Farther from the camera draws first, hence the distances swapped.
    return std::tie(x.key.layer, x.key.order, y.key.distance, x.sequence) <
           std::tie(y.key.layer, y.key.order, x.key.distance, y.sequence);
}

// FNV-1a over 64-bit words. Each step is a bijection of the running value, so two frames of the same
// length that differ in a single word always have different fingerprints.
class Hash {
public:
    template <typename T>
    void Add(const T& value) {
        // Hashes the raw bytes of the value, so T must be a plain type without padding.
        AddBytes(&value, sizeof value);
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        // On a little-endian machine the tail's length stays in the top byte, above the 1 to 7
        // bytes copied in, so a 3-byte tail differs from the same bytes followed by a zero. Data
        // that fills whole words still ends with one zero word.
        std::uint64_t rest = std::uint64_t{size} << 56;
        if (size > 0) std::memcpy(&rest, bytes, size);
        Mix(rest);
    }
    std::uint64_t value() const { return value_; }

private:
    void Mix(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3ull; }

    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

void DrawList::Begin(const OrthographicView& view) {
    view_ = view;
    vertices_.clear();
    indices_.clear();
    items_.clear();
}

void DrawList::AddQuad(const SortKey& key, const Texture2D* texture,
                       const std::array<DrawVertex, 4>& corners) {
    AddTriangles(key, texture, corners, kQuadIndices);
}

void DrawList::AddTriangles(const SortKey& key, const Texture2D* texture,
                            std::span<const DrawVertex> vertices, std::span<const int> indices) {
    // OffScreen reads the first new vertex without a check, so an empty span must stop here.
    if (vertices.empty() || indices.size() < 3) return;
    Item item;
    item.key = key;
    item.sequence = static_cast<std::uint32_t>(items_.size());
    item.texture = texture;
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    for (const DrawVertex& v : vertices) {
        const glm::vec2 pixel = view_.WorldToPixel(v.position);
        vertices_.push_back({{pixel.x, pixel.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // Tested before any index is stored, so dropping the draw only means taking its vertices back
    // off the end.
    if (OffScreen(item.firstVertex)) {
        vertices_.resize(item.firstVertex);
        return;
    }
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    const int count = static_cast<int>(vertices.size());
    // Steps by whole triangles: of 7 indices the first 6 are used and the last is ignored. Indices
    // stay relative to the draw's own vertices until DrawBatch shifts them.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;  // a broken triangle
        indices_.insert(indices_.end(), {a, b, c});
    }
    item.indexCount = static_cast<std::uint32_t>(indices_.size()) - item.firstIndex;
    // With every triangle skipped nothing was added to indices_, so again only the vertices are
    // undone.
    if (item.indexCount == 0) {
        vertices_.resize(item.firstVertex);
        return;
    }
    items_.push_back(item);
}

// Compares the bounding box of the vertices from `firstVertex` to the end of the buffer, so it
// suits only the draw added last. Geometry that just touches an edge is kept, as is a slanted
// shape whose box overlaps the screen though its triangles do not.
bool DrawList::OffScreen(std::uint32_t firstVertex) const {
    float minX = vertices_[firstVertex].position.x, maxX = minX;
    float minY = vertices_[firstVertex].position.y, maxY = minY;
    for (std::size_t i = firstVertex + 1; i < vertices_.size(); ++i) {
        minX = std::min(minX, vertices_[i].position.x);
        maxX = std::max(maxX, vertices_[i].position.x);
        minY = std::min(minY, vertices_[i].position.y);
        maxY = std::max(maxY, vertices_[i].position.y);
    }
    return maxX < 0.f || maxY < 0.f || minX > static_cast<float>(view_.pixelWidth()) ||
           minY > static_cast<float>(view_.pixelHeight());
}

std::uint64_t DrawList::Fingerprint() const {
    Hash hash;
    hash.Add(view_.pixelWidth());
    hash.Add(view_.pixelHeight());
    for (const Item& item : items_) {
        hash.Add(item.key.layer);
        hash.Add(item.key.order);
        hash.Add(item.key.distance);
        hash.Add(item.texture);
        hash.Add(item.texture ? item.texture->revision() : 0u);
        // The counts mark where one draw ends and the next begins, since the buffers below are
        // hashed as one run.
        hash.Add(item.vertexCount);
        hash.Add(item.indexCount);
    }
    // Padding bytes hold no defined value and would make equal frames hash differently.
    static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color),
                  "vertices have no padding");
    hash.AddBytes(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
    hash.AddBytes(indices_.data(), indices_.size() * sizeof(int));
    return hash.value();
}

void DrawList::SortItems() {
    std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) { return DrawsBefore(x, y); });
}

void DrawList::Flush(SDL_Renderer* renderer) {
    // Reset before the early return, so an empty frame reports 0 batches.
    batches_ = 0;
    if (!renderer || items_.empty()) return;
    SortItems();
    RunWorkAhead();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t next = 0; next < items_.size();)
        next = DrawBatch(renderer, next);
}

// The new art of the frame is drawn on all cores at once before the first batch needs it.
void DrawList::RunWorkAhead() {
    ahead_.clear();
    const Texture2D* last = nullptr;
    for (const Item& item : items_) {
        if (item.texture == last) continue;
        last = item.texture;
        if (last && last->HasWorkAhead()) ahead_.push_back(last);
    }
    if (!ahead_.empty()) Texture2D::RunWorkAhead(ahead_);
}

// Draws the run of items from `first` that share its texture; returns the item after the run.
std::size_t DrawList::DrawBatch(SDL_Renderer* renderer, std::size_t first) {
    const Texture2D* texture = items_[first].texture;
    std::size_t end = first;
    batchVertices_.clear();
    batchIndices_.clear();
    // Only neighbours in the sorted order are joined, since drawing out of order would change how
    // they overlap: textures A, A, B, A take three calls. The first item matches itself, so each
    // call moves on by at least one.
    for (; end < items_.size() && items_[end].texture == texture; ++end) {
        const Item& item = items_[end];
        // Shifts each item's indices past the vertices already in the batch: the second of two
        // quads has base 4, so its 0, 1, 2 become 4, 5, 6.
        const int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), vertices_.begin() + item.firstVertex,
                              vertices_.begin() + item.firstVertex + item.vertexCount);
        for (std::uint32_t i = 0; i < item.indexCount; ++i)
            batchIndices_.push_back(indices_[item.firstIndex + i] + base);
    }
    SDL_Texture* gpu = texture ? GpuTextureCache::Get(renderer, *texture) : nullptr;
    if (texture && !gpu)
        return end;  // the renderer refused the texture (logged); draw nothing rather than blocks
    SDL_RenderGeometry(renderer, gpu, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++batches_;
    return end;
}

}  // namespace engine
