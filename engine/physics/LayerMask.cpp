/*
 * Holds one shared table of 32 names, in which a layer's number is its index. Lookups scan it from
 * layer 0, so when two layers share a name the lower one is found. A static reset restores the
 * default table.
 */
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames DefaultNames() {
    LayerNames names;
    names[0] = "Default";
    return names;
}

LayerNames g_names = DefaultNames();
StaticReset g_reset([] { g_names = DefaultNames(); });

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto found = std::find(g_names.begin(), g_names.end(), name);
    return found == g_names.end() ? -1 : static_cast<int>(found - g_names.begin());
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? g_names[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        LogError("SetLayerName: layer " + std::to_string(layer) + " is outside 0..31; \"" + name +
                 "\" names no layer");
        return;
    }
    g_names[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            LogWarning("LayerMask::GetMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9. The mask is built unsigned because layer 31 sets the sign
        // bit of the int returned below.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
