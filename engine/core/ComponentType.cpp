#include "engine/core/ComponentType.h"

namespace engine {

// The numbers belong to classes, not to a scene, so they last for the whole run.
std::uint32_t ComponentType::Next() {
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace engine
