#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Marks a button of the social network: whether it is meant for a logged-in player. It has no
// behaviour of its own.
class FBButton : public engine::Behaviour {
public:
    bool showIfLogged = false;
    engine::Ref<engine::GameObject> button;
};
