#pragma once

#include <cstdint>

namespace engine {

// A count that moves on whenever the scene changes in a way that something keeping a copy of it may
// need to know: a transform moves, turns, scales, changes parent or its place among its siblings; an
// object is made, changes layer or goes active or inactive; a behaviour is enabled or disabled; a
// component is added or destroyed. Components may move it for settings of their own that such copies
// read (the colliders do for their outlines). Whatever remembers the count it last read the scene at
// is up to date while the count has not moved (the physics skips re-reading its colliders then).
// Setters that leave a value as it was do not move it.
class SceneEpoch {
public:
    static std::uint64_t current() { return count_; }
    static void Advance() { ++count_; }
    // Writes `value` into `field`, moving the count on when that changes it.
    template <class T>
    static void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Advance();
    }

private:
    static std::uint64_t count_;
};

}  // namespace engine
