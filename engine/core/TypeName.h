#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a C++ type for logs ("Ball"; the engine's own types without their namespace,
// "Transform").
std::string TypeName(const std::type_info& type);

}  // namespace engine
