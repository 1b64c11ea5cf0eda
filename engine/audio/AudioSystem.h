#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Once a frame, after Update and the animations: moves the sound backend's clock to real time (sounds
// do not follow the time scale), forgets the voices that ended and applies the sources' current volume,
// mute and mixer levels to what still plays.
class AudioSystem : public EngineSystem {
public:
    // After the animation system, so that sounds started by animation events are levelled in the same frame.
    static constexpr int kOrder = 200;

    void OnAnimate() override;
};

// Adds the audio system to the running engine (once).
void InstallAudio();

}  // namespace engine
