#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The loader of the first scene: a moment after the title shows, it makes the sound registry and the
// persistent "Init" object (the outside services' managers) beside itself. Both outlive the first scene.
class Init : public engine::Behaviour {
public:
    static constexpr float kDelaySeconds = 0.2f;
    static constexpr const char* kSoundBasePath = "SoundBase";
    static constexpr const char* kInitPath = "Init";

protected:
    void Start() override;

private:
    engine::Routine Load();
};
