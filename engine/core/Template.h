#pragma once

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

// An object template: a name, the root's local values and a function that builds the rest of the
// hierarchy on the root (adds components, children, wires fields). The root values are mutable, and
// every later instance takes them as they are then.
//
//     Template star("TargetStar", [](GameObject& root) { root.AddComponent<Star>(); });
//     star.SetLocalScale({0.5f, 0.5f, 1.0f});
//     GameObject* clone = Object::Instantiate(&star, position, glm::quat(1, 0, 0, 0));
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder build);

    const std::string& name() const { return name_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }

private:
    friend class Object;

    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    // A new instance named "<name>(Clone)", under `parent` (or a root), at the world `pose` when one is
    // given. The Awake and OnEnable of everything built wait until the build is over, then run in the
    // order the components were added.
    GameObject* Build(Transform* parent, const Pose* pose) const;

    std::string name_;
    Builder build_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
