#pragma once

#include <cstdint>

namespace engine {

// A count that moves on whenever the scene changes in a way that something keeping a copy of it may
// need to know: a transform moves, turns, scales, changes parent or its place among its siblings; an
// object is made, changes layer or goes active or inactive; a behaviour is enabled or disabled; a
// component is added or destroyed. Components move it for settings of their own that such copies
// read (the colliders do for their outlines, and tell the physics which collider changed). Whatever
// remembers the count it last read the scene at is up to date while the count has not moved (the
// physics skips re-reading its colliders then). Setters that leave a value as it was do not move it.
//
// A second count, the hierarchy, moves when objects are made or destroyed, when a transform changes
// parent or its place among its siblings, and when a component is added or destroyed. These changes,
// and an object's new layer, list the transforms below which they change anything that a copy of the
// scene reads (a new parent's child, the objects being destroyed), the same way the transforms list
// their own moves (Transform::moved); a component that joins or leaves something keeping copies
// tells that itself (the physics hears of its colliders and rigid bodies).
//
// A third count, the interface state, moves with the hierarchy and whenever an object inside the
// interface (at or below a RectTransform) goes active or inactive, changes layer or has a behaviour
// enabled or disabled: which widgets a canvas draws holds while it stands (a canvas on an inactive
// object draws none).
//
// A fourth count, the layout, moves only when nothing of the above can say what changed (a fresh
// engine): while it stands still, whatever keeps a copy need only re-read the listed transforms and
// what hangs below them, and what it keeps by hierarchy (which object lies under which) holds while
// the hierarchy stands too.
class SceneEpoch {
public:
    static std::uint64_t current() { return count_; }
    static std::uint64_t hierarchy() { return hierarchy_; }
    static std::uint64_t interfaceState() { return interfaceState_; }
    static std::uint64_t layout() { return layout_; }
    static void Advance() {
        ++count_;
        ++hierarchy_;
        ++interfaceState_;
        ++layout_;
    }
    // A change of the hierarchy (see above).
    static void Reshape() {
        ++count_;
        ++hierarchy_;
        ++interfaceState_;
    }
    // A change of state that a transform lists (see above), inside the interface or not.
    static void Restate(bool inInterface) {
        ++count_;
        if (inInterface) ++interfaceState_;
    }
    // A change that a transform lists, or that whatever keeps copies reads straight from its source
    // (see above).
    static void AdvanceMove() { ++count_; }

private:
    static std::uint64_t count_;
    static std::uint64_t hierarchy_;
    static std::uint64_t interfaceState_;
    static std::uint64_t layout_;
};

}  // namespace engine
