#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Advances the game's tweens (see Tweens) once a frame, in the OnAnimate turn: after Update and the
// routines that resume in the frame, before LateUpdate. Tweens on game time move by Time::deltaTime
// (so the time scale speeds them up or stops them), the others by Time::unscaledDeltaTime.
class TweenSystem : public EngineSystem {
public:
    // Its place among the systems installed by the engine; only the OnAnimate turn is used.
    static constexpr int kOrder = 100;

    void OnAnimate() override;
};

// Installs the tween system into the running engine at TweenSystem::kOrder, unless it is there
// already.
void InstallTweens();

}  // namespace engine
