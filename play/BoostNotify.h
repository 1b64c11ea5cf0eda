#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class GameObject;
}

// When play begins, the boosts chosen before the level show one after another: each icon grows in,
// then flies up to its place while it shrinks, and the play goes on after the last.
class BoostNotify : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 0.6f;
    static constexpr float kSmallScale = 0.3f;

    static inline engine::Ref<BoostNotify> instance;

    engine::Ref<engine::GameObject> boostSpriteMoves;
    engine::Ref<engine::GameObject> boostSpriteSwitch;
    engine::Ref<engine::GameObject> boostSpriteAim;
    // Where the icons fly to.
    engine::Ref<engine::GameObject> target;
    std::function<void()> Callback;
    std::vector<engine::Ref<engine::GameObject>> notifyObjects;

    // Queues the chosen boosts' icons and shows them; `callback` runs after the last (at once when no
    // boost was chosen).
    void ShowNotify(std::function<void()> callback);
    // Shows the first queued icon, or runs the continuation when none is left.
    void StarAnimation();

protected:
    void Awake() override;

private:
    void Queue(bool chosen, const engine::Ref<engine::GameObject>& icon);
    void FlyToTarget(engine::GameObject* icon);

    static inline engine::StaticReset reset_{[] { instance = nullptr; }};
};
