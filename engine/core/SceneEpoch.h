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
//
// A second count, the layout, moves with every change except a transform's own move, turn or scale,
// an object going active or inactive and a behaviour being enabled or disabled (the transforms list
// those themselves, Transform::moved): while it stands still, whatever keeps a copy need only
// re-read the listed transforms and what hangs below them.
class SceneEpoch {
public:
    static std::uint64_t current() { return count_; }
    static std::uint64_t layout() { return layout_; }
    static void Advance() {
        ++count_;
        ++layout_;
    }
    // A change that a transform lists (see above).
    static void AdvanceMove() { ++count_; }
    // Writes `value` into `field`, moving the count on when that changes it.
    template <class T>
    static void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Advance();
    }

private:
    static std::uint64_t count_;
    static std::uint64_t layout_;
};

}  // namespace engine
