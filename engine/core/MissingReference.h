#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a reference whose object is gone (or was never set). The engine
// catches it at the boundary of every callback and routine step, logs it and goes on, so a missing
// object ends the current step and not the game.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
