#include "engine/core/ObjectTable.h"

#include "engine/core/Object.h"
#include "engine/core/SceneEpoch.h"

namespace engine::detail {

void ObjectTable::Add(Object& object) {
    uint32_t index;
    if (free_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    object.index_ = index;
    object.serial_ = ++lastSerial_;
    slots_[index] = {&object, object.serial_};
}

bool ObjectTable::Contains(const Object& object) {
    return Lookup(object.index_, object.serial_) == &object;
}

void ObjectTable::Remove(Object& object) {
    if (!Contains(object)) return;
    slots_[object.index_] = {};
    free_.push_back(object.index_);
    // Its Refs read null from now on: a component or object is gone from the scene.
    SceneEpoch::Reshape();
}

void ObjectTable::Clear() {
    slots_.clear();
    free_.clear();
}

}  // namespace engine::detail
