#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/render/Bounds.h"
#include "platform/levelmap/MapDirection.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The map's camera: one finger drags the map, a released drag glides on and slows down, and the view
// never leaves the map's `Bounds`. A finger that lands on the interface moves nothing.
class MapCamera : public engine::Behaviour {
public:
    // The glide slows by (1 - kGlideDamping × frame time) a frame and moves by deltaV / kGlideDivisor.
    static constexpr float kGlideDamping = 10.f;
    static constexpr float kGlideDivisor = 30.f;

    // False for a moment while a part of the map loads.
    static inline bool canMove = true;
    static inline MapDirection moveDirection = MapDirection::Down;

    engine::Ref<engine::Camera> Camera;
    engine::Bounds Bounds;
    glm::vec2 firstV{0.f};
    glm::vec2 deltaV{0.f};
    float currentTime = 0.f;
    float speed = 0.f;
    bool touched = false;

    // Puts the camera at `position`, kept so that the view stays inside `Bounds`.
    void SetPosition(glm::vec2 position);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void HandleTouch();
    void Glide();
    void MoveCamera(glm::vec2 from, glm::vec2 to);
    glm::vec2 Clamped(glm::vec2 position) const;
    static float ClampedAxis(float value, float low, float high);

    glm::vec2 _prevPosition{0.f};
    engine::Ref<engine::Transform> _transform;

    static inline engine::StaticReset reset_{[] {
        canMove = true;
        moveDirection = MapDirection::Down;
    }};
};
