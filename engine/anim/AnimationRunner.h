#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Names a callback for the log, in parts that are joined only when the callback fails: the frames of a
// looping animation build no text.
struct CallbackName {
    std::array<std::string_view, 5> parts;

    CallbackName(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {},
                 std::string_view e = {})
        : parts{a, b, c, d, e} {}
    std::string Text() const {
        std::string text;
        for (std::string_view part : parts) text += part;
        return text;
    }
};

// Runs one callback of content; `what` names it for the log. Components pass the engine's guard, so that
// a failing callback ends only itself.
using AnimationRunner = std::function<void(const CallbackName& what, const std::function<void()>& call)>;

}  // namespace engine
