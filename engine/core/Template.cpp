/*
 * Builds an instance in a fixed order, all within one lifecycle build: the root's local values,
 * the parent, the world pose, then the builder function.
 */
#include "engine/core/Template.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Template::Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

GameObject* Template::Build(Transform* parent, const Pose* pose) const {
    detail::Lifecycle& lifecycle = detail::World::Get().lifecycle;
    lifecycle.BeginBuild();
    GameObject* root = GameObject::Create(name_ + "(Clone)");
    Transform* transform = root->transform();
    transform->SetLocalPosition(localPosition_);
    transform->SetLocalRotation(localRotation_);
    transform->SetLocalScale(localScale_);
    // Passing false keeps the template's values as local ones, now relative to the parent.
    if (parent) transform->SetParent(parent, false);
    // After parenting, because the world setters convert through the current parent. The pose
    // replaces the template's position and rotation but leaves its scale.
    if (pose) {
        transform->SetPosition(pose->position);
        transform->SetRotation(pose->rotation);
    }
    if (build_) GuardedAt("Building an instance of " + name_, [&] { build_(*root); });
    lifecycle.EndBuild();
    return root;
}

}  // namespace engine
