#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a C++ type ("Ball", "engine::Transform"), for logs.
std::string TypeName(const std::type_info& type);

}  // namespace engine
