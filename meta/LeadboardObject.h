#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of a leaderboard: a player's picture, place, name and score.
class LeadboardObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> place;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> score;
};
