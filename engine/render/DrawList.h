#pragma once

#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/OrthographicView.h"

namespace engine {

class Texture2D;

// Where a draw sits in the drawing order: by sorting layer (its rank in SortingLayers), then by order
// within the layer, then farthest from the camera first. Draws equal in all three keep the order in
// which they were added.
struct SortKey {
    int layer = 0;
    int order = 0;
    float distance = 0.f;
};

// A corner of drawn geometry: a world position, a colour that tints the texture (alpha blends), and a
// texture coordinate with the origin at the top left (see SpriteSource).
struct DrawVertex {
    glm::vec3 position{0.f};
    Color color = Color::white();
    glm::vec2 uv{0.f};
};

// One camera's frame of drawing: every renderer (sprites, lines, particles, UI widgets) adds textured
// triangles with a sort key; Flush sorts them and draws them, one renderer call for each run of draws
// that share a texture. The buffers are kept from frame to frame, so a steady frame allocates nothing.
class DrawList {
public:
    // Empties the list and maps what follows through `view`.
    void Begin(const OrthographicView& view);
    const OrthographicView& view() const { return view_; }
    // Distance of a world point from the camera, for SortKey::distance.
    float DistanceTo(glm::vec3 world) const { return view_.Distance(world); }

    // A quad given by its corners in drawing order around it (two triangles 0-1-2 and 0-2-3). No
    // texture draws the vertex colours alone.
    void AddQuad(const SortKey& key, const Texture2D* texture, const std::array<DrawVertex, 4>& corners);
    // Triangles: `indices` (three per triangle) point into `vertices`.
    void AddTriangles(const SortKey& key, const Texture2D* texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);

    // A number for everything added since Begin (the view's size, geometry, order, textures and their
    // pixels' revisions): two lists with the same fingerprint draw the same picture.
    std::uint64_t Fingerprint() const;

    // Sorts and draws everything added since Begin on `renderer` (alpha blending).
    void Flush(SDL_Renderer* renderer);

    int drawCount() const { return static_cast<int>(items_.size()); }
    // Renderer calls made by the last Flush.
    int batchCount() const { return batches_; }

private:
    struct Item {
        SortKey key;
        std::uint32_t sequence = 0;
        const Texture2D* texture = nullptr;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    bool OffScreen(std::uint32_t firstVertex) const;
    void SortItems();
    void RunWorkAhead();
    std::size_t DrawBatch(SDL_Renderer* renderer, std::size_t first);

    OrthographicView view_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    // The textures of this frame with work ahead (kept to reuse its memory).
    std::vector<const Texture2D*> ahead_;
    int batches_ = 0;
};

}  // namespace engine
