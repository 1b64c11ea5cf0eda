#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers and the masks made from them (bit n for layer n). Layer 0 is
// "Default"; the game's content names the others.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name makes it unnamed again). Layers outside 0..31 are refused.
    static void SetLayerName(int layer, std::string name);

    // The mask of the named layers; unknown names are left out with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
