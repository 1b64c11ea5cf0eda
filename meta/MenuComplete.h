#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The win window: pays the level's gem reward each time it opens, then shows the stars one by one
// and counts the score up.
class MenuComplete : public engine::Behaviour {
public:
    // Set in the scene.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::Text> score;
    // "Image/CoinReward/Text".
    engine::Ref<engine::Text> reward;

    static constexpr float kStarSeconds = 0.5f;
    static constexpr float kCountDelay = 0.3f;
    // The count-up shows about this many values on its way to the score.
    static constexpr int32_t kCountSteps = 50;

    // Starts the star and score routines.
    void OnAnimationFinished();
    // Pays the level's reward and shows it ("+5").
    void SetReward();
    // The "Next" button; the window's close leaves for the map.
    void OnClickNext();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ShowStars();
    engine::Routine CountScore();
};
