#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The title's play button: a new player goes straight into level 1, everybody else to the map.
class PlayButton : public engine::Behaviour {
public:
    static constexpr const char* kMapScene = "map";
    static constexpr const char* kGameScene = "game";

    // The loading screen shown while the next scene loads.
    engine::Ref<engine::GameObject> loading;

    void OnClickPlay();
};
