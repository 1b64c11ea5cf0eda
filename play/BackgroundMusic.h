#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Starts a scene's music when the scene starts: the audio source it is given, else its own.
class BackgroundMusic : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;

protected:
    void Start() override;
};
