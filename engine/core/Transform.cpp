/*
 * Stores position, rotation and scale relative to the parent and derives world values at each read
 * by walking up the parents; the world setters convert back to local values. Hierarchy changes go
 * through Relink, which keeps the parent link and the sibling lists in step. Changes advance the
 * scene's counts and enter the transform in one shared list, where round numbers keep it from
 * being entered twice and tell a mere move from a change of state.
 */
#include "engine/core/Transform.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneEpoch.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Division that treats a zero scale as collapsing everything to zero instead of making infinities.
glm::vec3 DivideScale(const glm::vec3& value, const glm::vec3& scale) {
    // Worked per axis: (4, 6, 5) by (2, 0, 1) gives (2, 0, 5).
    glm::vec3 result(0.0f);
    for (int i = 0; i < 3; ++i)
        result[i] = scale[i] == 0.0f ? 0.0f : value[i] / scale[i];
    return result;
}

// Brings an angle into 0 up to but not including 360: -90 becomes 270, and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a value just below 0 can round back up to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation about z, then x, then y.
glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    float y = 0.0f, x = 0.0f, z = 0.0f;
    // Extracted in the order FromEuler composes, so the angles give the same orientation when set
    // again, though not always the numbers first set: -90 reads back as 270.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

// The moved list, the layout it belongs to and its round (a transform is listed once per round). A
// transform destroyed while listed leaves a null in its place.
struct MovedList {
    std::vector<Transform*> transforms;
    std::uint64_t layout = 0;
    std::uint64_t round = 1;

    void Clear() {
        transforms.clear();
        layout = SceneEpoch::layout();
        // A new round makes the stamps of all listed transforms stale at once, without visiting
        // them.
        ++round;
    }
};

// Never freed: transforms may still be destroyed while the program's statics are torn down.
MovedList& g_moved = *new MovedList;
StaticReset g_movedReset([] { g_moved.Clear(); });

}  // namespace

const std::vector<Transform*>& Transform::moved() {
    // A list from an earlier layout may still hold destroyed transforms, so it is dropped before
    // anyone can read it.
    if (g_moved.layout != SceneEpoch::layout()) g_moved.Clear();
    return g_moved.transforms;
}

void Transform::ClearMoved() {
    g_moved.Clear();
}

Transform::~Transform() {
    // A stale stamp or layout means the slot number no longer counts. The slot is nulled rather
    // than erased because the slots of later transforms would shift.
    if (movedRound_ != g_moved.round || g_moved.layout != SceneEpoch::layout()) return;
    if (movedSlot_ < g_moved.transforms.size() && g_moved.transforms[movedSlot_] == this)
        g_moved.transforms[movedSlot_] = nullptr;
}

// Also true for a transform that is not listed at all; it only says that no change of state was
// marked this round.
bool Transform::movedOnly() const {
    return changedRound_ != g_moved.round;
}

// Whether an interface rectangle holds this transform (or is it): a change of state there may change
// the widgets a canvas draws.
bool Transform::InInterface() const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t->laysOutInterface_) return true;
    }
    return false;
}

// Advances the counts and lists this transform, with `changed` telling a change of state from a
// move.
void Transform::List(bool changed) {
    if (changed) {
        SceneEpoch::Restate(InInterface());
    } else {
        SceneEpoch::AdvanceMove();
    }
    if (g_moved.layout != SceneEpoch::layout()) g_moved.Clear();
    // Marked before the early return: a transform listed for a move and then changed in the same
    // round gets the mark without a second entry.
    if (changed) changedRound_ = g_moved.round;
    if (movedRound_ == g_moved.round) return;
    movedRound_ = g_moved.round;
    movedSlot_ = g_moved.transforms.size();
    g_moved.transforms.push_back(this);
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // The product of a quaternion and a vector is a pure rotation only at unit length.
    Move(localRotation_, glm::normalize(rotation));
}

// Scale, then rotation, then offset: with position (1, 0, 0), scale 2 and no rotation, (3, 0, 0)
// becomes (7, 0, 0).
glm::vec3 Transform::ToParentSpace(const glm::vec3& point) const {
    return localPosition_ + localRotation_ * (localScale_ * point);
}

// Undoes ToParentSpace in reverse order: (7 - 1) / 2 gives 3 again. An axis of zero scale cannot
// be undone and gives 0.
glm::vec3 Transform::FromParentSpace(const glm::vec3& point) const {
    return DivideScale(glm::inverse(localRotation_) * (point - localPosition_), localScale_);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    glm::vec3 result = point;
    for (const Transform* t = this; t; t = t->parent_)
        result = t->ToParentSpace(result);
    return result;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    // The recursion reaches the root first, so the outermost transform is undone before the inner
    // ones.
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return FromParentSpace(inParent);
}

glm::vec3 Transform::position() const {
    // The local position is already in the parent's space, so the walk starts at the parent.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    Move(localPosition_, parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// A product per axis that ignores the rotations in between; the skew of a turned child under an
// uneven scale does not show in it.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetLossyScale(const glm::vec3& scale) {
    Move(localScale_, parent_ ? DivideScale(scale, parent_->lossyScale()) : scale);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

void Transform::SetRight(const glm::vec3& direction) {
    // A zero vector has no direction to normalise, so the rotation stays as it is. Otherwise the
    // shortest turn from the world axis is used, and any earlier roll about the direction is lost.
    if (glm::length(direction) > 0.0f)
        SetRotation(glm::rotation(glm::vec3(1, 0, 0), glm::normalize(direction)));
}

void Transform::SetUp(const glm::vec3& direction) {
    if (glm::length(direction) > 0.0f)
        SetRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(direction)));
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->parent_)
        top = top->parent_;
    return top;
}

// A transform counts as its own child here, which SetParent relies on to refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop of parents would keep every walk up the hierarchy from ending.
    if (parent && parent->IsChildOf(this)) {
        LogError("SetParent: " + parent->ToString() + " is " + ToString() + " or one of its children");
        return;
    }
    // Read before relinking, since these values come through the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Relink(parent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetLossyScale(worldScale);
    }
    // Whether it survives scene loads is its new root's business now.
    gameObject()->persistent_ = false;
    if (!gameObject()->destroying_) detail::World::Get().lifecycle.RefreshActiveState(*gameObject());
}

void Transform::Relink(Transform* parent) {
    // Siblings() follows parent_, so the transform must leave the old list before the link changes
    // and join the new one after. It joins as the last child.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    SceneEpoch::Reshape();
    // Below it lie the colliders that may now belong to another body, and everything that may have
    // gone active or inactive with the new parent.
    NoteChanged();
}

// Transforms without a parent are siblings in the world's list of roots.
std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : detail::World::Get().registry.roots();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("GetChild(" + std::to_string(index) + ") of " + ToString() + ", which has " +
                                std::to_string(childCount()) + " children");
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        // "Arm/Hand" looks for a child "Arm", then for "Hand" below it. The first child of a
        // matching name is taken without going back: if only a second "Arm" has a "Hand", the
        // result is null.
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& children = current->children_;
        auto child = std::find_if(children.begin(), children.end(),
                                  [part](const Transform* t) { return t->name() == part; });
        current = child == children.end() ? nullptr : *child;
    }
    // An empty path never leaves this transform and gives null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The place counts after removal: moving A to 1 in A, B, C gives B, A, C. Indices out of range
    // go to the nearest end.
    const auto place = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + place, this);
    SceneEpoch::Reshape();
}

void Transform::SetAsLastSibling() {
    // One more than the last place after removal, which the clamp brings back to the end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

}  // namespace engine
