#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent, and its place among the
// parent's children. World values are worked out through the parents on demand.
class Transform : public Component {
public:
    ~Transform() override;

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) { Move(localPosition_, position); }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { Move(localScale_, scale); }

    // World space.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    // The world scale: the product of the local scales up to the root (rotation is not folded in).
    glm::vec3 lossyScale() const;
    void SetLossyScale(const glm::vec3& scale);

    // Degrees in [0, 360), applied about z, then x, then y.
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // The object's own axes in world space. Setting one turns the object the shortest way so that the
    // axis points along the given direction.
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;
    void SetRight(const glm::vec3& direction);
    void SetUp(const glm::vec3& direction);

    // A point from this transform's local space to world space, and back.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;

    Transform* parent() const { return parent_; }
    Transform* root();
    // Moves this object under `parent` (nullptr: to the root), at the end of its children. The world
    // position, rotation and scale stay as they were unless `worldPositionStays` is false, in which
    // case the local values stay. The object leaves its old parent's list at once.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for an index outside 0..childCount-1.
    Transform* GetChild(int index) const;
    // A descendant by relative path ("Image/Text"): each part is a direct child's name, the first
    // such child in sibling order. Inactive children are found too. nullptr when there is none.
    Transform* Find(std::string_view path) const;

    // The place among the parent's children (or among the roots of the scene).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The transforms whose own position, rotation or scale changed since the scene's layout last
    // changed (SceneEpoch::layout) or since ClearMoved, each once, in the order they first moved;
    // with them the transforms of objects that went active or inactive, had a behaviour enabled or
    // disabled, changed layer or were put under another parent, and the top objects of those being
    // destroyed (what such a change touches lies at and below the listed transform). A transform
    // destroyed since it was listed reads nullptr.
    static const std::vector<Transform*>& moved();
    static void ClearMoved();
    // Whether a listed transform was listed only for its own position, rotation or scale (nothing
    // below it went active or inactive, changed layer, parent or enabled behaviours through it).
    bool movedOnly() const;

protected:
    // For the interface's rectangles: changes below them concern the canvases (SceneEpoch::state).
    void MarkInterface() { laysOutInterface_ = true; }

private:
    friend class GameObject;
    friend class detail::DestroyQueue;
    friend class detail::Lifecycle;
    friend class detail::Registry;

    // This transform's own mapping from local to parent space, and its inverse.
    glm::vec3 ToParentSpace(const glm::vec3& point) const;
    glm::vec3 FromParentSpace(const glm::vec3& point) const;
    std::vector<Transform*>& Siblings() const;
    void Relink(Transform* parent);
    // Writes one of the local values, listing this transform among the moved ones when it changes.
    template <class T>
    void Move(T& field, const T& value) {
        if (field == value) return;
        field = value;
        List(false);
    }
    // Moves the scene epoch (not its layout) and lists this transform among the moved ones, for a
    // change of what lies below it other than its own move (see movedOnly).
    void NoteChanged() { List(true); }
    void List(bool changed);
    bool InInterface() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Whether this is an interface widget's rectangle (a RectTransform).
    bool laysOutInterface_ = false;
    // The round of the moved list this transform was last listed in, and its place there.
    std::uint64_t movedRound_ = 0;
    std::size_t movedSlot_ = 0;
    // The round of the moved list in which it was last listed for more than its own move.
    std::uint64_t changedRound_ = 0;
};

}  // namespace engine
