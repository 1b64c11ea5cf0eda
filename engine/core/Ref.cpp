/*
 * Turns a failed dereference of a Ref into a MissingReference whose text tells a destroyed object
 * from one never set.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace engine::detail {

void ThrowMissingReference(const std::type_info& type, bool wasSet) {
    const std::string name = TypeName(type);
    throw MissingReference(wasSet ? "the " + name + " behind this reference has been destroyed"
                                  : "a reference to a " + name + " was used before it was set");
}

}  // namespace engine::detail
