/*
 * Answers for the name, tag and transform by asking the owning game object, so gameObject_ must be
 * set before any of these calls.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

std::string Component::ToString() const {
    // Dereferencing `this` makes typeid give the concrete class rather than Component.
    return gameObject_->name() + " (" + TypeName(typeid(*this)) + ")";
}

}  // namespace engine
