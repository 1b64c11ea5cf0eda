#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

// "engine::Transform" reads "Transform" in logs; game classes have no namespace.
std::string ShortTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    constexpr std::string_view kEngine = "engine::";
    if (name.compare(0, kEngine.size(), kEngine) == 0) name.erase(0, kEngine.size());
    return name;
}

}  // namespace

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
    return gameObject_->name() + " (" + ShortTypeName(typeid(*this)) + ")";
}

}  // namespace engine
