#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Runs one callback of content; `what` names it for the log. Components pass the engine's guard, so that
// a failing callback ends only itself.
using AnimationRunner = std::function<void(std::string_view what, const std::function<void()>& call)>;

}  // namespace engine
