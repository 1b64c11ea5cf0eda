#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Object;

namespace detail {

// The table behind every Ref: one slot per live object, with the serial of the object that holds it.
// A Ref remembers (slot, serial) and finds its object only while the serials still match, so a
// destroyed object reads as null even when its slot has been given to a newer object.
class ObjectTable {
public:
    static void Add(Object& object);
    // The object no longer answers to its Refs; its slot is free for reuse.
    static void Remove(Object& object);
    static bool Contains(const Object& object);

    static Object* Lookup(uint32_t index, uint32_t serial) {
        if (serial == 0 || index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.serial == serial ? slot.object : nullptr;
    }

    // Forgets every slot. Serials keep counting: they never repeat within a process, so a Ref kept from
    // an earlier engine can never find a newer object.
    static void Clear();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t serial = 0;
    };
    inline static std::vector<Slot> slots_;
    inline static std::vector<uint32_t> free_;
    inline static uint32_t lastSerial_ = 0;
};

}  // namespace detail
}  // namespace engine
