/*
 * Collects reset functions and runs them in turn on request.
 */
#include "engine/core/StaticState.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// A function-local static, so that it exists when static initialisers of other source files
// register their resets, whatever their order.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

StaticReset::StaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
