#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/MissingReference.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasSet);
}

// A weak handle to a game object or component. It tests false and yields nullptr once its object has
// been destroyed (when the destroy took effect, at the end of the frame), and reaching through it then
// throws MissingReference. Refs compare and hash by the identity of the object they were made from,
// dead or alive, so they work as keys of maps and sets whose entries may die.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            const Object& base = *object;
            index_ = base.index_;
            serial_ = base.serial_;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : index_(other.index_), serial_(other.serial_) {}

    // The object, or nullptr once it is gone.
    T* Get() const { return static_cast<T*>(detail::ObjectTable::Lookup(index_, serial_)); }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowMissingReference(typeid(T), serial_ != 0);
        return *object;
    }

    // Whether it was ever given an object (even one that is gone now).
    bool wasSet() const { return serial_ != 0; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return serial_ == other.serial_;
    }
    template <class U>
    std::strong_ordering operator<=>(const Ref<U>& other) const {
        return serial_ <=> other.serial_;
    }
    // A Ref equals nullptr when there is no live object behind it.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // Same object (by identity, so a dead Ref never equals a live pointer).
    bool operator==(const T* object) const { return *this == Ref(const_cast<T*>(object)); }

    size_t Hash() const { return std::hash<uint32_t>()(serial_); }

private:
    template <class>
    friend class Ref;

    uint32_t index_ = 0;
    uint32_t serial_ = 0;
};

template <class T>
void Object::Destroy(const Ref<T>& object, float delay) {
    Destroy(object.Get(), delay);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Hash(); }
};
