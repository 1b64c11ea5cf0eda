/*
 * Keeps the shared list that renderers join and leave through their constructor and destructor,
 * and builds their sort keys.
 */
#include "engine/render/Renderer.h"

#include "engine/core/StaticState.h"
#include "engine/render/InstanceList.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

InstanceList<Renderer> g_renderers;
StaticReset g_reset([] { g_renderers.Clear(); });

}  // namespace

Renderer::Renderer() {
    g_renderers.Add(this);
}

Renderer::~Renderer() {
    g_renderers.Remove(this);
}

const std::vector<Renderer*>& Renderer::all() {
    return g_renderers.instances();
}

SortKey Renderer::SortKeyAt(const DrawList& list, glm::vec3 world) const {
    // The rank is looked up by name on each call, so a layer added later counts from then on.
    return {SortingLayers::RankOf(sortingLayerName_), sortingOrder_, list.DistanceTo(world)};
}

}  // namespace engine
