#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

// Clouds drifting across the map, each from one side to the other and back in again, for ever.
class MapCloudAnim : public engine::Behaviour {
public:
    static constexpr int kCloudCount = 30;
    static constexpr float kFirstDelay = 2.f;
    static constexpr float kNextCloudDelay = 0.2f;
    static constexpr float kSide = 12.f;
    static constexpr float kRowStep = 30.f;
    static constexpr float kRowStart = -8.f;

    std::vector<const engine::Template*> cloudTemplates;
    std::vector<engine::Ref<engine::GameObject>> clouds;

protected:
    void Start() override;

private:
    engine::Routine LaunchClouds();
    void MakeClouds();
    // Puts the cloud on a random side at height `y` and sends it across; it comes round again at the end.
    static void Drift(engine::GameObject* cloud, float y);
};
