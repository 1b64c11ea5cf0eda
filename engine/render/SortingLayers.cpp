/*
 * Keeps the layer names in one ordered table where a name's index is its rank, with a revision
 * number that tells holders of a cached rank to look it up again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct Table {
    std::vector<std::string> names{"Default"};
    int revision = 1;
};

Table g_table;
StaticReset g_reset([] {
    const int revision = g_table.revision + 1;  // cached ranks from before the reset must be looked up again
    g_table = Table{};
    // A fresh Table starts at 1, which an old cache could match; going from 3 to 4 instead keeps
    // the number growing.
    g_table.revision = revision;
});

}  // namespace

void SortingLayers::Add(std::string_view name) {
    // A duplicate changes no rank, so the revision stays too.
    if (Has(name)) return;
    g_table.names.emplace_back(name);
    ++g_table.revision;
}

int SortingLayers::RankOf(std::string_view name) {
    auto it = std::find(g_table.names.begin(), g_table.names.end(), name);
    return it == g_table.names.end() ? 0 : static_cast<int>(it - g_table.names.begin());
}

bool SortingLayers::Has(std::string_view name) {
    return std::find(g_table.names.begin(), g_table.names.end(), name) != g_table.names.end();
}

const std::vector<std::string>& SortingLayers::names() {
    return g_table.names;
}

int SortingLayers::revision() {
    return g_table.revision;
}

}  // namespace engine
