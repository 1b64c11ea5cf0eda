/*
 * Holds the one current world, built by Get when there is none and dropped by Reset.
 */
#include "engine/core/World.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/StaticState.h"

namespace engine::detail {
namespace {

std::unique_ptr<World> g_world;
StaticReset g_reset([] { World::Reset(); });

}  // namespace

World& World::Get() {
    if (!g_world) g_world = std::make_unique<World>();
    return *g_world;
}

void World::Reset() {
    g_world.reset();
    // Cleared last, once the world's members have been destroyed.
    ObjectTable::Clear();
}

}  // namespace engine::detail
