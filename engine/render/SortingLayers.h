#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers in drawing order: "Default" first, then the names content adds. A renderer
// on a later layer draws over one on an earlier layer, whatever their orders within the layer.
class SortingLayers {
public:
    // Appends a layer after the others (a name already there keeps its place).
    static void Add(std::string_view name);
    // The layer's place in the drawing order; an unknown name draws as "Default" (0).
    static int RankOf(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<std::string>& names();
    // Grows whenever the table changes, so renderers can cache their rank.
    static int revision();
};

}  // namespace engine
