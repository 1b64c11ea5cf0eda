/*
 * Turns a type's mangled name into readable text through the C++ ABI's demangler.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer has to release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    constexpr std::string_view kEngine = "engine::";
    if (name.compare(0, kEngine.size(), kEngine) == 0) name.erase(0, kEngine.size());
    return name;
}

}  // namespace engine
