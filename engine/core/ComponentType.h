#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// Looks a component up by class without a dynamic_cast each time. Every concrete component class gets a
// number when its first instance is added to an object. For each class that look-ups ask for (a
// component class, a base of one, or an interface), a table keeps by that number where the part asked
// for lies inside such a component, or that it has none. The table learns each entry from dynamic_cast
// the first time, so a look-up finds exactly what dynamic_cast finds: a derived component under its
// base classes and the interfaces it implements.
class ComponentType {
public:
    // The number of the concrete class T (1, 2, … in the order the classes are first made).
    template <class T>
    static std::uint32_t Of() {
        static const std::uint32_t number = Next();
        return number;
    }

    // `component` as a T, or null when it is none (or null itself).
    template <class T, class C>
    static T* Cast(C* component);

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNone = kUnknown + 1;

    // Where a T lies inside a component of each class number, from the component's own address.
    template <class T>
    static inline std::vector<std::int32_t> offsets_;

    // Bytes of an object, const when it is.
    template <class Base>
    using Byte = std::conditional_t<std::is_const_v<Base>, const char, char>;

    static std::uint32_t Next();
    template <class T, class Base>
    static std::int32_t Learn(Base* base, std::uint32_t type);
};

template <class T, class C>
T* ComponentType::Cast(C* component) {
    using Base = std::conditional_t<std::is_const_v<C>, const Component, Component>;
    if (!component) return nullptr;
    // The offsets count from the object's Component part.
    Base* base = component;
    const std::uint32_t type = base->classNumber_;
    const std::vector<std::int32_t>& offsets = offsets_<std::remove_cv_t<T>>;
    std::int32_t offset = type < offsets.size() ? offsets[type] : kUnknown;
    if (offset == kUnknown) offset = Learn<T>(base, type);
    if (offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte<Base>*>(base) + offset);
}

template <class T, class Base>
std::int32_t ComponentType::Learn(Base* base, std::uint32_t type) {
    const auto* found = reinterpret_cast<const char*>(dynamic_cast<T*>(base));
    const auto* start = reinterpret_cast<const char*>(base);
    const std::int32_t offset = found ? static_cast<std::int32_t>(found - start) : kNone;
    std::vector<std::int32_t>& offsets = offsets_<std::remove_cv_t<T>>;
    if (offsets.size() <= type) offsets.resize(type + 1, kUnknown);
    offsets[type] = offset;
    return offset;
}

}  // namespace engine
