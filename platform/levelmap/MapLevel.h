#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "platform/levelmap/MapTap.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One level's marker on the map: its number, its stars and, while the level is locked, a padlock in
// place of the marker's own picture. The path passes through its `PathPivot`. A tap on the marker goes
// to `Tapped` (set by the map's controller).
class MapLevel : public engine::Behaviour {
public:
    // How close to the marker (world units) a tap must land.
    static constexpr float kTapRadius = 0.9f;

    static inline std::function<void(int32_t number)> Tapped;

    int32_t Number = 1;
    bool IsLocked = false;
    int32_t StarsCount = 0;
    std::string SceneName;

    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::Transform> PathPivot;
    // The marker's own picture, hidden while locked.
    engine::Ref<engine::GameObject> picture;
    // The won stars and the outlines of the ones still to win, left to right.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    std::array<engine::Ref<engine::GameObject>, 3> starSlots;
    // The number's label (an interface widget, drawn over the map), kept on the marker.
    engine::Ref<engine::Transform> numberLabel;
    glm::vec3 numberOffset{0.f};

    // Stores the stars and shows them (none while locked); shows the lock exactly while locked.
    void UpdateState(int32_t starsCount, bool isLocked);
    // Where the path passes this level (the marker's own position without a pivot).
    glm::vec3 PathPosition() const;

protected:
    // After the camera has moved for the frame.
    int ExecutionOrder() const override { return 10; }
    void Update() override;
    void LateUpdate() override;

private:
    MapTap tap_;

    static inline engine::StaticReset reset_{[] { Tapped = nullptr; }};
};
